// The score card's bookkeeping: cells, sums and totals, a full card, and
// the ranking at the end of a game.
#include <algorithm>
#include <array>

#include "table/GameplayFixture.h"

namespace {

class ScoreCard : public GameplayTest {
protected:
    TScoreCard& Card() { return *gameplay.scorecard; }
};

TEST_F(ScoreCard, ANewCardHasOpenCellsAndZeroSumsForTheSeatsInPlay) {
    StartGame(TGamePlay::modeNormal, {1, 1});
    const TScoreCard& card = Card();
    EXPECT_EQ(card.posx, 5);
    EXPECT_EQ(card.posy, 42);
    for (int seat = 0; seat < numSeats; ++seat) {
        const int sum = seat < 2 ? 0 : -1;
        for (int id = 0; id < numCategoriesNormal; ++id) {
            const bool isSum = id == 7 || id == 8 || id == 17 || id == 18;
            EXPECT_EQ(card.categoryPointsNormal[id][seat], isSum ? sum : -1) << id << " " << seat;
        }
        for (int id = 0; id < numCategoriesBrenno; ++id) {
            const bool isSum = id == 7 || id == 18 || id == 34 || id == 35;
            EXPECT_EQ(card.categoryPointsBrenno[id][seat], isSum ? sum : -1) << id << " " << seat;
        }
    }
    StartGame(TGamePlay::modeBrenno);
    EXPECT_EQ(Card().posy, 8);
}

TEST_F(ScoreCard, RecalculationSumsEverySeatAndCountsOpenCellsAsZero) {
    StartGame(TGamePlay::modeNormal, {1, 1, 1});
    Fill({1, 2, 3}, 3, 0);
    Fill({10, 16}, 50, 1);
    Fill({categoryChance}, 0, 2);
    // Cells that never hold points stay out of every sum.
    Cell(categoryBlank, 0) = 999;
    Card().ReCalculateNormal();
    EXPECT_EQ(Cell(categoryUpperSum, 0), 9);
    EXPECT_EQ(Cell(categoryTotal, 0), 9);
    EXPECT_EQ(Cell(categoryLowerSum, 1), 100);
    EXPECT_EQ(Cell(categoryTotal, 1), 100);
    EXPECT_EQ(gameplay.players[1]->score, 100);
    EXPECT_EQ(Cell(categoryTotal, 2), 0);
    EXPECT_EQ(Cell(categoryTotal, 3), -1) << "a seat not in play stays open";

    StartGame(TGamePlay::modeBrenno);
    Fill({categoryBrennoOnePair, categoryBrennoYatzy}, 12);
    for (int id = 8; id <= 17; ++id) Cell(id) = 999;
    Cell(categoryBrennoBlank) = 999;
    Card().ReCalculateBrenno();
    EXPECT_EQ(Cell(categoryBrennoLowerSum), 24);
    EXPECT_EQ(Cell(categoryBrennoTotal), 24);
}

TEST_F(ScoreCard, ACardIsFullWhenEveryScoringCellIsFilledEvenWithZero) {
    for (int mode : {TGamePlay::modeNormal, TGamePlay::modeBrenno}) {
        StartGame(mode);
        for (int id : ScoringIds()) {
            EXPECT_EQ(Card().IsBoardFilledOut(0), 0) << id;
            Cell(id) = 0;
        }
        EXPECT_EQ(Card().IsBoardFilledOut(0), 1);
        EXPECT_EQ(Card().IsCategoryFilled(categoryOnes), 1);
        EXPECT_EQ(Card().IsBoardFilledOut(1), 0);
        EXPECT_EQ(Card().IsBoardFilledOut(9), 0);
    }
}

// Every seat in play gets a place, in descending score, equal scores in seat
// order. A seat with no points used to be left out of the ranking, so a
// game of two seats on 0 put seat 0 in both places.
TEST_F(ScoreCard, RankingIsByScoreWithTiesToTheLowerSeat) {
    struct Case {
        std::vector<int> scores;
        std::array<int, 4> places;
    };
    const Case cases[] = {
        {{120, 95, 120}, {0, 2, 1, 0}},
        {{50, 80}, {1, 0, 0, 0}},
        {{0, 0}, {0, 1, 0, 0}},
        {{0, 10, 0, 5}, {1, 3, 0, 2}},
        {{7, 7, 7, 7}, {0, 1, 2, 3}},
        {{3}, {0, 0, 0, 0}},
        {{10, 20, 30, 40}, {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scores.size() << " seats, first " << c.scores[0]);
        std::vector<int> humans = c.scores;
        std::fill(humans.begin(), humans.end(), 1);
        StartGame(TGamePlay::modeNormal, humans);
        for (std::size_t seat = 0; seat < c.scores.size(); ++seat)
            gameplay.players[seat]->score = c.scores[seat];
        std::array<int, 4> places = {-1, -1, -1, -1};
        Card().GetIndexOfPositions(places[0], places[1], places[2], places[3]);
        EXPECT_EQ(places, c.places);
    }
}

}  // namespace
