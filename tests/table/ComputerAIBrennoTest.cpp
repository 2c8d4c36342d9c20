// Positions of the six-dice computer player: the dice (some held), the
// categories already filled, the throw count and the focus the stronger
// level works towards give one deterministic decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputerAIFixture.h"
#include "table/Categories.h"
#include "table/ComputerPlayerSteps.h"
#include "table/TComputerAIBrenno.h"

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

class ComputerAIBrenno : public ComputerAIFixture {
protected:
    void SetUpBrenno(int level) { SetUpSeat(TGamePlay::modeBrenno, level); }

    void Check(const Position& p) {
        SCOPED_TRACE(std::string(p.what) + " (" + (p.level == E ? "easy" : "medium") + ", dice " +
                     p.dice + ")");
        SetUpBrenno(p.level);
        LayHeld(p.dice, p.held);
        Fill(p.filled);
        gameplay.numThrows = p.numThrows;
        TComputerAIBrenno ai;
        ai.focusOnCategory = p.focusBefore;
        EXPECT_EQ(Decide(ai), p.expected);
        EXPECT_EQ(ai.focusOnCategory, p.focusAfter);
    }
};

TEST_F(ComputerAIBrenno, PlacesFinishedCombinationsAtOnce) {
    const Position positions[] = {
        {"six alike", E, "333333", "", {}, 1, -1, "place 33", -1},
        {"six alike", M, "333333", "", {}, 1, -1, "place 33", -1},
        {"cabin", E, "666224", "", {}, 1, -1, "place 29", -1},
        {"cabin", M, "666224", "", {}, 1, -1, "place 29", -1},
        {"tower", E, "333355", "", {}, 1, -1, "place 31", -1},
        {"tower", M, "333355", "", {}, 2, -1, "place 31", -1},
        // Full Straight comes before House for the weaker level only.
        {"full straight", E, "123456", "", {}, 1, -1, "place 28", -1},
        {"full straight", M, "654321", "", {}, 1, -1, "place 28", -1},
        {"house", M, "363636", "", {}, 1, -1, "place 30", -1},
        {"small straight", E, "123455", "", {}, 1, -1, "place 26", -1},
        {"small straight, last throw", M, "123455", "", {}, 3, -1, "place 26", -1},
        {"large straight", E, "234566", "", {}, 1, -1, "place 27", -1},
        {"large straight, Full Straight filled", M, "234566", "", {28}, 1, -1, "place 27", -1},
        {"small straight, Full Straight filled", M, "123455", "", {28}, 2, -1, "place 26", -1},
        // Only the stronger level knows Three Pairs; the weaker holds sixes.
        {"three pairs", M, "114466", "", {}, 1, -1, "place 22", -1},
        {"three pairs", E, "114466", "", {}, 1, -1, "hold 45", -1},
        // With a throw left and Full Straight open, a straight is chased:
        // one die of each value 1 to 5 (the first 5) is held.
        {"chases from Small Straight", M, "123455", "", {}, 1, -1, "hold 01234", 28},
        {"chases from Large Straight", M, "234566", "", {}, 2, -1, "hold 01234", 28},
        // The chase replaces an earlier focus.
        {"chase replaces the focus", M, "123455", "", {}, 1, 6, "hold 01234", 28},
    };
    for (const auto& p : positions) Check(p);
}

TEST_F(ComputerAIBrenno, WeakerLevelHoldsItsHighestPair) {
    const Position positions[] = {
        {"pair on the last two dice", E, "123566", "", {}, 1, -1, "hold 45", -1},
        {"highest pair", E, "441126", "", {}, 1, -1, "hold 01", -1},
        {"adds a die to the held value", E, "661563", "hh....", {}, 2, -1, "hold 4", -1},
        {"held value not showing", E, "661155", "hh....", {}, 2, -1, "throw", -1},
        {"last throw", E, "661155", "hh....", {}, 3, -1, "place 22", -1},
        {"last throw, six showing twice", E, "661234", "hh....", {}, 3, -1, "place 6", -1},
    };
    for (const auto& p : positions) Check(p);
}

TEST_F(ComputerAIBrenno, StrongerLevelWorksTowardsItsFocus) {
    const Position positions[] = {
        {"focus from the best category", M, "661123", "", {}, 1, -1, "hold 01", 21},
        {"full straight, 3 already held", M, "123455", "..h...", {}, 1, -1, "hold 0134", 28},
        {"full straight, values missing", M, "113456", "", {}, 1, 28, "hold 02345", 28},
        {"full straight, last throw", M, "113456", "h.hhhh", {}, 3, 28, "place 32", 28},
        // Focus Cabin without a cabin showing: nothing held, all thrown.
        {"cabin focus, no cabin", M, "112356", "", {}, 1, 29, "throw", 29},
        {"cabin focus, last throw", M, "112356", "", {}, 3, 29, "place 32", 29},
        // Focus Brenno Yatzy: the most frequent number (ties to the higher)
        // is held and becomes the focus.
        {"Yatzy focus, tie", M, "552233", "", {22}, 1, 33, "hold 01", 5},
        {"Yatzy focus", M, "261656", "", {}, 1, 33, "hold 135", 6},
        {"Yatzy focus, value held", M, "224235", "hh....", {}, 2, 33, "hold 3", 33},
        {"focus on a number", M, "646125", "", {}, 2, 6, "hold 02", 6},
    };
    for (const auto& p : positions) Check(p);
}

// Under the joker six alike, Brenno Yatzy filled, go to the fixed-value
// categories: each level tries them in the order of its own test.
TEST_F(ComputerAIBrenno, JokerSixAlikeTakesTheFixedCategoriesInOrder) {
    struct Case {
        int level;
        std::vector<int> order;
    };
    const Case cases[] = {
        {E, {31, 28, 30, 29, 27, 26}},
        {M, {31, 30, 29, 28, 22, 27, 26}},
    };
    for (const auto& c : cases) {
        std::vector<int> filled = {categoryBrennoYatzy, categoryFours};
        for (int expected : c.order) {
            SCOPED_TRACE("level " + std::to_string(c.level) + ", expecting " +
                         std::to_string(expected));
            SetUpBrenno(c.level);
            LayHeld("444444", "");
            Fill(filled);
            gameplay.jokerEnabled = 1;
            TComputerAIBrenno ai;
            EXPECT_EQ(Decide(ai), "place " + std::to_string(expected));
            filled.push_back(expected);
        }
    }
}

TEST_F(ComputerAIBrenno, CabinHoldTakesTheTripleAndThePair) {
    struct Case {
        const char* dice;
        const char* held;
        const char* sent;
    };
    const Case cases[] = {
        {"666224", "", "01234"},
        {"242666", "", "02345"},
        // Four of a kind counts as the triple: three of them go.
        {"555522", "", "01245"},
        // Two triples and no pair make no cabin.
        {"222666", "", ""},
        {"112356", "", ""},
        // Once a die is held the cabin hold does nothing.
        {"666224", ".....h", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("dice ") + c.dice);
        SetUpBrenno(M);
        LayHeld(c.dice, c.held);
        TComputerAIBrenno ai;
        EXPECT_EQ(ai.HoldCabin(), 0);
        EXPECT_EQ(DiceSentToHold(), c.sent);
    }
}

TEST_F(ComputerAIBrenno, ClicksEveryScoringRowOfTheCard) {
    for (int posy : {8, 0, 51}) {
        for (int id = categoryOnes; id <= categoryBrennoYatzy; ++id) {
            if (id >= categoryUpperSum && id <= categoryBrennoBlank) continue;
            SCOPED_TRACE("posy " + std::to_string(posy) + ", category " + std::to_string(id));
            SetUpBrenno(E);
            gameplay.scorecard->posy = posy;
            LayHeld("123566", "");
            TComputerAIBrenno ai;
            ai.placePoints = 1;
            ai.putPointsIn = id;
            ai.Logic();
            EXPECT_EQ(gameplay.scorecard->isEnteringScore, 1);
            EXPECT_EQ(gameplay.scorecard->enterscoreNumber, id);
            EXPECT_EQ(ai.hasPlaced, 1);
        }
    }
    TComputerAIBrenno ai;
    for (int id : {0, 7, 8, 12, 17, 18, 19, 34, 35})
        EXPECT_EQ(ai.GetYvalueForCategory(id), computerNoRow) << "category " << id;
}

}  // namespace
