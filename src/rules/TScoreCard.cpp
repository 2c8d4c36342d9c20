/*
 * Resets the score cells and tells whether the current seat's cell is taken. Both methods take
 * seats and variant data from the global gameplay, so numPlayers must be set before Clear runs.
 */
#include "rules/TScoreCard.h"

#include <algorithm>

#include "table/Globals.h"
#include "table/TGamePlay.h"

void TScoreCard::Clear() {
    for (auto& row : categoryPointsNormal) row.fill(-1);
    for (auto& row : categoryPointsBrenno) row.fill(-1);
    // Keeps the seat index inside the tables; seats beyond the players in play keep -1 even in
    // their sum cells.
    const int seats = std::clamp(gameplay.numPlayers, 0, numSeats);
    for (int seat = 0; seat < seats; ++seat) {
        for (int id : {categoryUpperSum, categoryBonus, categoryLowerSum, categoryTotal})
            categoryPointsNormal[id][seat] = 0;
        for (int id : {categoryUpperSum, categoryBrennoBonus, categoryBrennoLowerSum,
                       categoryBrennoTotal})
            categoryPointsBrenno[id][seat] = 0;
    }
}

int TScoreCard::IsCategoryFilled(int category) const {
    const int seat = gameplay.currentPlayer;
    if (seat < 0 || seat >= numSeats || category < 0) return 0;
    if (gameplay.IsBrenno()) {
        if (category >= numCategoriesBrenno) return 0;
        return categoryPointsBrenno[category][seat] >= 0 ? 1 : 0;
    }
    if (category >= numCategoriesNormal) return 0;
    return categoryPointsNormal[category][seat] >= 0 ? 1 : 0;
}
