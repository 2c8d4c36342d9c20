#pragma once
// The score card of the running game: the points of every seat in every
// category of both variants. A cell holds -1 while open and 0 or more once
// filled; only the table of the variant being played is ever filled.
#include <array>

#include "rules/Categories.h"
#include "rules/TPlayer.h"

class TScoreCard {
public:
    using TPointsNormal = std::array<std::array<int, numSeats>, numCategoriesNormal>;
    using TPointsBrenno = std::array<std::array<int, numSeats>, numCategoriesBrenno>;

    // Opens every cell, then marks the sum, bonus and total cells of the
    // seats in play filled (0) so that nothing offers them.
    void Clear();
    // 1 when the current seat's cell of the category, in the table of the
    // variant being played, is filled; else 0.
    int IsCategoryFilled(int category) const;

    // Indexed [category id][seat].
    TPointsNormal categoryPointsNormal{};
    TPointsBrenno categoryPointsBrenno{};
};
