// Positions of the five-dice computer player: the dice (some held), the
// categories already filled, the throw count and the focus the stronger
// level works towards give one deterministic decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputerAIFixture.h"
#include "table/Categories.h"
#include "table/ComputerPlayerSteps.h"
#include "table/TComputerAINormal.h"

namespace {

struct Position {
    const char* what;
    int level;
    const char* dice;
    const char* held;
    std::vector<int> filled;
    int numThrows;
    int focusBefore;
    const char* expected;
    int focusAfter;
};

constexpr int E = 0;  // the weaker level, shown as "Normal"
constexpr int M = 1;  // the stronger level, shown as "Hard"

class ComputerAINormal : public ComputerAIFixture {
protected:
    void Check(const Position& p) {
        SCOPED_TRACE(std::string(p.what) + " (" + (p.level == E ? "easy" : "medium") + ", dice " +
                     p.dice + ")");
        SetUpSeat(TGamePlay::modeNormal, p.level);
        LayHeld(p.dice, p.held);
        Fill(p.filled);
        gameplay.numThrows = p.numThrows;
        TComputerAINormal ai;
        ai.focusOnCategory = p.focusBefore;
        EXPECT_EQ(Decide(ai), p.expected);
        EXPECT_EQ(ai.focusOnCategory, p.focusAfter);
    }
};

TEST_F(ComputerAINormal, PlacesFinishedCombinationsAtOnce) {
    const Position positions[] = {
        {"Yatzy open", E, "44444", "", {}, 1, -1, "place 16", -1},
        {"Yatzy open", M, "44444", "", {}, 1, -1, "place 16", -1},
        {"large straight", E, "12345", "", {}, 1, -1, "place 14", -1},
        {"large straight", M, "23456", "", {}, 2, -1, "place 14", -1},
        {"small straight", E, "23455", "", {}, 1, -1, "place 13", -1},
        {"small straight, last throw", M, "23455", "", {}, 3, -1, "place 13", -1},
        {"small straight, Large Straight filled", M, "23455", "", {14}, 1, -1, "place 13", -1},
        {"full house", E, "22333", "", {}, 1, -1, "place 12", -1},
        {"full house", M, "33222", "", {}, 2, -1, "place 12", -1},
        {"four of a kind is no full house", E, "44442", "", {}, 1, -1, "hold 0123", -1},
    };
    for (const auto& p : positions) Check(p);
}

TEST_F(ComputerAINormal, WeakerLevelHoldsItsHighestPair) {
    const Position positions[] = {
        {"both sixes", E, "66113", "", {}, 1, -1, "hold 01", -1},
        {"no pair", E, "12356", "", {}, 1, -1, "throw", -1},
        {"adds a die to the held value", E, "66642", "hh...", {}, 2, -1, "hold 2", -1},
        // While a value is held no other is taken up, not even a new pair.
        {"held value not showing", E, "66442", "hh...", {}, 2, -1, "throw", -1},
        // The sixth die is thrown in the five-dice game too, but never counts.
        {"sixth die out of play", E, "123566", "", {}, 1, -1, "throw", -1},
        // At the last throw the wish to throw becomes the best category.
        {"last throw", E, "12356", "", {}, 3, -1, "place 6", -1},
        {"last throw, pair held", E, "66442", "hh...", {}, 3, -1, "place 6", -1},
    };
    for (const auto& p : positions) Check(p);
}

TEST_F(ComputerAINormal, StrongerLevelWorksTowardsItsFocus) {
    const Position positions[] = {
        // A small straight is chased into a large one while a throw is
        // left: the run 2-3-4-5 (the first 5) is held, the other 5 thrown.
        {"chases Large Straight", M, "23455", "", {}, 1, -1, "hold 0123", 14},
        {"chases with Small Straight filled", M, "23455", "", {13}, 1, -1, "hold 0123", 14},
        {"run held, last throw", M, "23455", "hhhh.", {13}, 3, 14, "place 5", 14},
        // The run takes the first die of each value by index, held or not.
        {"first die of each value", M, "53452", "", {}, 1, -1, "hold 0124", 14},
        {"run through a held die", M, "52345", "h....", {}, 2, 14, "hold 123", 14},
        {"both straights filled", M, "23455", "", {13, 14}, 1, -1, "throw", -1},
        {"focus on a number", M, "66125", "", {}, 1, -1, "hold 01", 6},
        {"focus on a number keeps", M, "61625", "h....", {}, 2, 6, "hold 2", 6},
        {"focus on three of a kind", M, "55531", "", {}, 1, -1, "hold 012", 10},
        // Chance, Full House and Small Straight keep nothing.
        {"focus on chance", M, "11235", "", {}, 1, -1, "throw", 15},
        {"focus on full house", M, "66135", "", {}, 1, 12, "throw", 12},
        {"focus on chance, last throw", M, "11235", "", {}, 3, -1, "place 15", 15},
        // Aiming at Yatzy: the most frequent number (ties to the higher)
        // is held and becomes the focus.
        {"Yatzy focus, tie", M, "55331", "", {}, 1, 16, "hold 01", 5},
        {"Yatzy focus", M, "22666", "", {12}, 1, 16, "hold 234", 6},
        {"Yatzy focus, value held", M, "55153", "hh...", {}, 2, 16, "hold 3", 16},
    };
    for (const auto& p : positions) Check(p);
}

// Under the joker a Yatzy, its own category filled, goes to the first open
// one of Large Straight, Small Straight and Full House, at both levels.
TEST_F(ComputerAINormal, JokerYatzyTakesTheFixedCategoriesInOrder) {
    const std::vector<int> order = {categoryLargeStraight, categorySmallStraight, categoryFullHouse};
    for (int level : {E, M}) {
        std::vector<int> filled = {categoryYatzy, categoryThrees};
        for (int expected : order) {
            SCOPED_TRACE("level " + std::to_string(level) + ", expecting " + std::to_string(expected));
            SetUpSeat(TGamePlay::modeNormal, level);
            LayHeld("33333", "");
            Fill(filled);
            gameplay.jokerEnabled = 1;
            TComputerAINormal ai;
            EXPECT_EQ(Decide(ai), "place " + std::to_string(expected));
            filled.push_back(expected);
        }
    }
}

TEST_F(ComputerAINormal, ClicksEveryScoringRowOfTheCard) {
    // The click for each scoring category lands in that category's row, on
    // the card wherever the table has put it.
    for (int posy : {42, 0, 137}) {
        for (int id = categoryOnes; id <= categoryYatzy; ++id) {
            if (id >= categoryUpperSum && id <= categoryBlank) continue;
            SCOPED_TRACE("posy " + std::to_string(posy) + ", category " + std::to_string(id));
            SetUpSeat(TGamePlay::modeNormal, E);
            gameplay.scorecard->posy = posy;
            LayHeld("12356", "");
            TComputerAINormal ai;
            ai.placePoints = 1;
            ai.putPointsIn = id;
            ai.Logic();
            EXPECT_EQ(gameplay.scorecard->isEnteringScore, 1);
            EXPECT_EQ(gameplay.scorecard->enterscoreNumber, id);
            EXPECT_EQ(ai.hasPlaced, 1);
        }
    }
    TComputerAINormal ai;
    for (int id : {0, 7, 8, 9, 17, 18, 20})
        EXPECT_EQ(ai.GetYvalueForCategory(id), computerNoRow) << "category " << id;
}

}  // namespace
