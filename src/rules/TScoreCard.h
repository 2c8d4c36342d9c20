#pragma once
// The score card of the running game: the points of every seat in every
// category of both variants, the sums, bonus and totals, the hover state
// the card shows, and the timed entry of a score. A cell holds -1 while
// open and 0 or more once filled; only the table of the variant being
// played is ever filled.
#include <array>

#include "graphics/TAnimation.h"
#include "rules/Categories.h"
#include "rules/TPlayer.h"

class TScoreCard {
public:
    using TPointsNormal = std::array<std::array<int, numSeats>, numCategoriesNormal>;
    using TPointsBrenno = std::array<std::array<int, numSeats>, numCategoriesBrenno>;

    // The card's geometry, in pixels from (posx, posy). Every bound is
    // exclusive: a position exactly on one lies outside.
    static constexpr int lineHeight = 22;         // pitch of the rows
    static constexpr int firstRowTop = 25;
    static constexpr int rowsBottomNormal = 427;
    static constexpr int rowsBottomBrenno = 610;
    static constexpr int nameColumnRight = 157;   // category names from posx
    static constexpr int scoreAreaRight = 290;    // seat columns from nameColumnRight
    // The whole card as the pointer sees it.
    static constexpr int cardWidth = 292;
    static constexpr int cardHeightNormal = 430;
    static constexpr int cardHeightBrenno = 584;
    // Length of a score entry, from the click to the written cell.
    static constexpr int entryLength = 700;  // ms

    // Opens every cell, then marks the sum, bonus and total cells of the
    // seats in play filled (0) so that nothing offers them.
    void Clear();
    // 1 when the current seat's cell of the category, in the table of the
    // variant being played, is filled; else 0.
    int IsCategoryFilled(int category) const;
    // The seats from first to fourth place: highest score first, equal
    // scores in seat order; places beyond the seats in play hold seat 0.
    void GetIndexOfPositions(int& first, int& second, int& third, int& fourth) const;
    // Once per logic tick: runs the score entry and, when it ends, writes
    // the cell and hands the turn on (or ends the game).
    int LogicNormal();
    int LogicBrenno();
    static int FixSum(int value) { return value >= 0 ? value : 0; }
    // Sums, bonus and total of every seat in play; each seat's score
    // becomes its total.
    int ReCalculateNormal();
    int ReCalculateBrenno();
    // 1 when every scoring cell of the seat is filled.
    int IsBoardFilledOut(int seat) const;
    int IsUpperSectionComplete() const;

    // Hover and click, at screen positions.
    int CheckMouseAboveCategtory();
    int CheckMouseAboveScore(int x, int y);
    int DoMouseAbove(int x, int y);
    int PlayerClickedMouse(int x, int y);
    int FillInScoreNormal(int category);
    int FillInScoreBrenno(int category);

    // The row (0 from the top) under the screen y, or -1 outside the rows
    // of the variant being played.
    int RowAt(int y) const;
    // The category a row stands for: the five-dice card shows ids 1 to 18
    // from the top, the six-dice card ids 1 to 7 and then 18 to 35. Rows
    // past the card's ids give what the arithmetic gives; callers filter.
    static int RowToCategory(int row, int brenno);
    // Whether the screen x lies in the category-name column or in the
    // seats' score area.
    bool InNameColumn(int x) const { return x > posx && x < posx + nameColumnRight; }
    bool InScoreArea(int x) const {
        return x > posx + nameColumnRight && x < posx + scoreAreaRight;
    }

    int posx = 100;
    int posy = 20;
    // From posx to the first seat's score column.
    int txtmodx = 175;
    // Category whose description the pointer asks for; 0 for none.
    int showdescription = 0;
    // Open category of the current seat under the pointer: the preview
    // shown and the cell a click fills; 0 for none.
    int showScore = 0;
    // Indexed [category id][seat].
    TPointsNormal categoryPointsNormal{};
    TPointsBrenno categoryPointsBrenno{};
    TAnimation enterscore;
    int isEnteringScore = 0;
    int enterscoreNumber = 0;
    int enterscorePlayer = 0;
    int enterscorePoints = 0;

private:
    // The commit of both variants; cells is the table being played.
    template <typename Table>
    int LogicEntry(Table& cells, int (TScoreCard::*recalculate)());
};
