/*
 * Holds the points of both card variants, enters a pending score once its timer has run out,
 * derives the sums and ranks the seats. Cells are indexed by category, then seat; -1 marks an open
 * cell, and 0 is a real entry. On each table tick LogicNormal or LogicBrenno runs the entry: write
 * the cell, recalculate, then end the game or the turn. Recalculation also copies each total into
 * the seat's player, and the ranking reads that copy, so a cell changed elsewhere needs a
 * recalculation first.
 */
#include "table/TScoreCard.h"

#include <algorithm>

#include "table/Globals.h"
#include "table/TGamePlay.h"

namespace {

bool ValidSeat(int seat) { return seat >= 0 && seat < numSeats; }

void SetScore(int seat, int total) {
    if (auto& player = gameplay.players[seat]) player->score = total;
}

int ScoreOf(int seat) {
    const auto& player = gameplay.players[seat];
    return player ? player->score : 0;
}

}  // namespace

int TScoreCard::SeatsInPlay() { return std::clamp(gameplay.numPlayers, 0, numSeats); }

// Opens every cell with -1, then sets the sum rows to 0 for the seats in play, so numPlayers must
// hold its value by then; the sum rows of other seats stay at -1.
void TScoreCard::Clear() {
    for (auto& row : categoryPointsNormal) row.fill(-1);
    for (auto& row : categoryPointsBrenno) row.fill(-1);
    for (int seat = 0; seat < SeatsInPlay(); ++seat) {
        for (int id : {categoryUpperSum, categoryBonus, categoryLowerSum, categoryTotal})
            categoryPointsNormal[id][seat] = 0;
        for (int id : {categoryUpperSum, categoryBrennoBonus, categoryBrennoLowerSum,
                       categoryBrennoTotal})
            categoryPointsBrenno[id][seat] = 0;
    }
    showScore = 0;
    showdescription = 0;
    enterscore.Clear();
}

int TScoreCard::IsCategoryFilled(int category) const {
    const int seat = gameplay.currentPlayer;
    if (!ValidSeat(seat) || category < 0) return 0;
    if (gameplay.IsBrenno()) {
        if (category >= numCategoriesBrenno) return 0;
        return categoryPointsBrenno[category][seat] >= 0 ? 1 : 0;
    }
    if (category >= numCategoriesNormal) return 0;
    return categoryPointsNormal[category][seat] >= 0 ? 1 : 0;
}

// Scores of 120, 200 and 120 give the order 1, 0, 2. Places beyond the seats in play stay 0, which
// also means seat 0, so a caller must go by the number of players.
void TScoreCard::GetIndexOfPositions(int& first, int& second, int& third, int& fourth) const {
    // Every seat in play gets a place, a seat with no points too: a stable
    // insertion sort by score, highest first, so equal scores keep seat
    // order. At most four seats, and nothing is allocated.
    std::array<int, numSeats> order = {0, 0, 0, 0};
    const int seats = SeatsInPlay();
    for (int seat = 0; seat < seats; ++seat) {
        int place = seat;
        while (place > 0 && ScoreOf(order[place - 1]) < ScoreOf(seat)) {
            order[place] = order[place - 1];
            --place;
        }
        order[place] = seat;
    }
    first = order[0];
    second = order[1];
    third = order[2];
    fourth = order[3];
}

// Shared by both variants: the caller passes its own table and the recalculation that fits it.
template <typename Table>
int TScoreCard::LogicEntry(Table& cells, int (TScoreCard::*recalculate)()) {
    if (isEnteringScore == 0) return 0;
    enterscore.Manage();
    if (enterscore.GetRatio() != 0.0f) return 0;
    // The entry's category and seat came from the card's own hit test, but
    // a saved game could carry anything: write only a cell that exists.
    const int id = enterscoreNumber;
    const int seat = enterscorePlayer;
    if (id >= 0 && id < static_cast<int>(cells.size()) && ValidSeat(seat))
        cells[id][seat] = enterscorePoints;
    // Ending the entry here keeps the next tick from writing the cell and passing the turn a
    // second time.
    enterscore.Clear();
    isEnteringScore = 0;
    (this->*recalculate)();

    // Seats play in order, so the game ends when the last seat's card is full. The recalculation
    // has to come before this, because the ranking and the high-score check read the players'
    // scores. While a bonus message runs, the switch is left to TGamePlay::Logic.
    const int current = gameplay.currentPlayer;
    if (IsBoardFilledOut(current) == 1 && current == gameplay.numPlayers - 1)
        gameplay.StartGameOverState();
    else if (gameplay.bonusCounter == 0.0f)
        gameplay.SwitchToNextPlayer();
    else
        gameplay.waitWithSwitch = 1;
    return 0;
}

int TScoreCard::LogicNormal() { return LogicEntry(categoryPointsNormal, &TScoreCard::ReCalculateNormal); }

int TScoreCard::LogicBrenno() { return LogicEntry(categoryPointsBrenno, &TScoreCard::ReCalculateBrenno); }

int TScoreCard::ReCalculateNormal() {
    auto& cells = categoryPointsNormal;
    for (int seat = 0; seat < SeatsInPlay(); ++seat) {
        int upper = 0;
        for (int id = categoryOnes; id <= categorySixes; ++id) upper += FixSum(cells[id][seat]);
        cells[categoryUpperSum][seat] = upper;
        // Three of each face reach the limit exactly: 3 * (1+2+3+4+5+6) = 63. With 150 below, the
        // total is 63 + 35 + 150 = 248.
        cells[categoryBonus][seat] = upper >= 63 ? 35 : 0;
        int lower = 0;
        for (int id = categoryThreeOfAKind; id <= categoryYatzy; ++id) lower += FixSum(cells[id][seat]);
        cells[categoryLowerSum][seat] = lower;
        cells[categoryTotal][seat] = upper + cells[categoryBonus][seat] + lower;
        SetScore(seat, cells[categoryTotal][seat]);
    }
    return 0;
}

int TScoreCard::ReCalculateBrenno() {
    auto& cells = categoryPointsBrenno;
    for (int seat = 0; seat < SeatsInPlay(); ++seat) {
        int upper = 0;
        for (int id = categoryOnes; id <= categorySixes; ++id) upper += FixSum(cells[id][seat]);
        cells[categoryUpperSum][seat] = upper;
        // Here the limit is four of each face, 4 * 21 = 84; an upper sum of 83 earns nothing.
        cells[categoryBrennoBonus][seat] = upper >= 84 ? 100 : 0;
        int lower = 0;
        for (int id = categoryBrennoOnePair; id <= categoryBrennoYatzy; ++id)
            lower += FixSum(cells[id][seat]);
        cells[categoryBrennoLowerSum][seat] = lower;
        cells[categoryBrennoTotal][seat] = upper + cells[categoryBrennoBonus][seat] + lower;
        SetScore(seat, cells[categoryBrennoTotal][seat]);
    }
    return 0;
}

int TScoreCard::IsBoardFilledOut(int seat) const {
    return IsBoardFilledOut(categoryPointsNormal, categoryPointsBrenno, gameplay.IsBrenno(), seat);
}

// Works on the tables it is given and tests only the playable categories, skipping the sum rows.
// An invalid seat counts as not filled out.
int TScoreCard::IsBoardFilledOut(const TPointsNormal& normal, const TPointsBrenno& brenno, int isBrenno,
                                 int seat) {
    if (!ValidSeat(seat)) return 0;
    auto open = [seat](const auto& cells, int from, int to) {
        for (int id = from; id <= to; ++id)
            if (cells[id][seat] == -1) return true;
        return false;
    };
    if (isBrenno != 0)
        return open(brenno, categoryOnes, categorySixes) || open(brenno, categoryBrennoOnePair, categoryBrennoYatzy)
                   ? 0
                   : 1;
    return open(normal, categoryOnes, categorySixes) || open(normal, categoryThreeOfAKind, categoryYatzy) ? 0 : 1;
}

// A category entered with 0 points counts as done; only an open cell makes the section incomplete.
int TScoreCard::IsUpperSectionComplete() const {
    const int seat = gameplay.currentPlayer;
    if (!ValidSeat(seat)) return 0;
    for (int id = categoryOnes; id <= categorySixes; ++id)
        if (categoryPointsNormal[id][seat] < 0) return 0;
    return 1;
}
