#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "table/TVeviduBrenno.h"

namespace {

// The scoring ids of the six-dice card, in the column order of the cases.
constexpr std::array<int, 20> scoringIds = {1,  2,  3,  4,  5,  6,  20, 21, 22, 23,
                                            24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// The points the score card enters for an id.
int PointsOf(int id) {
    const TVeviduBrenno& rules = *gameplay.veviduBrenno;
    switch (id) {
        case 20: return rules.GetPoints1Pair();
        case 21: return rules.GetPoints2Pairs();
        case 22: return rules.GetPoints3Pairs();
        case 23: return rules.GetPointsXOfAKind(3);
        case 24: return rules.GetPointsXOfAKind(4);
        case 25: return rules.GetPointsXOfAKind(5);
        case 26: return rules.GetPointsSmallStraight();
        case 27: return rules.GetPointsLargeStraight();
        case 28: return rules.GetPointsFullStraight();
        case 29: return rules.GetPointsCabin();
        case 30: return rules.GetPointsHouse();
        case 31: return rules.GetPointsTower();
        case 32: return rules.GetPointsChance();
        case 33: return rules.GetPointsBrennoVevidu();
        default: return rules.GetPointsNumbers(id);
    }
}

class VeviduBrenno : public TableFixture {
protected:
    void SetUp() override { SetUpTable(TGamePlay::modeBrenno, 1); }
};

TEST_F(VeviduBrenno, ScoresEveryCategoryFromTheDice) {
    struct Case {
        const char* dice;
        int joker;
        //   1s 2s 3s 4s 5s 6s  1P 2P 3P  3K 4K 5K  SS LS FS  Cab Hou Tow  Ch  Y
        std::array<int, 20> points;
    };
    const Case cases[] = {
        {"444444", 0, {0, 0, 0, 24, 0, 0, 8, 0, 0, 12, 16, 20, 0, 0, 0, 0, 0, 0, 24, 100}},
        {"444444", 1, {0, 0, 0, 24, 0, 0, 8, 16, 24, 12, 16, 20, 15, 20, 21, 25, 33, 34, 24, 100}},
        // Under the joker the pairs take die 0's number, whatever the rest show.
        {"623451", 1, {1, 2, 3, 4, 5, 6, 0, 24, 36, 0, 0, 0, 15, 20, 21, 25, 33, 34, 21, 0}},
        {"123456", 0, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 15, 20, 21, 0, 0, 0, 21, 0}},
        // Straights with a duplicate.
        {"123455", 0, {1, 2, 3, 4, 10, 0, 10, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 20, 0}},
        {"234566", 0, {0, 2, 3, 4, 5, 12, 12, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 26, 0}},
        // Pairs: three pairs also give the two highest and the highest pair.
        {"112233", 0, {2, 4, 6, 0, 0, 0, 6, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0}},
        // Four plus two: a tower and a cabin, but no house and no three pairs.
        {"555522", 0, {0, 4, 0, 0, 20, 0, 10, 14, 0, 15, 20, 0, 0, 0, 0, 25, 0, 34, 24, 0}},
        {"222266", 0, {0, 8, 0, 0, 0, 12, 12, 16, 0, 6, 8, 0, 0, 0, 0, 25, 0, 34, 20, 0}},
        // Four of a number alone: no tower, no second pair.
        {"555512", 0, {1, 2, 0, 0, 20, 0, 10, 0, 0, 15, 20, 0, 0, 0, 0, 0, 0, 0, 23, 0}},
        // Three plus three: a house whichever die shows which number.
        {"333666", 0, {0, 0, 9, 0, 0, 18, 12, 18, 0, 18, 0, 0, 0, 0, 0, 25, 33, 0, 27, 0}},
        {"636363", 0, {0, 0, 9, 0, 0, 18, 12, 18, 0, 18, 0, 0, 0, 0, 0, 25, 33, 0, 27, 0}},
        // Five plus one: neither tower nor cabin.
        {"222225", 0, {0, 10, 0, 0, 5, 0, 4, 0, 0, 6, 8, 10, 0, 0, 0, 0, 0, 0, 15, 0}},
        {"111223", 0, {3, 4, 3, 0, 0, 0, 4, 6, 0, 3, 0, 0, 0, 0, 0, 25, 0, 0, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("dice ") + c.dice + (c.joker ? " joker" : ""));
        Lay(c.dice);
        gameplay.jokerEnabled = c.joker;
        for (size_t i = 0; i < scoringIds.size(); ++i)
            EXPECT_EQ(PointsOf(scoringIds[i]), c.points[i]) << "category " << scoringIds[i];
    }
}

TEST_F(VeviduBrenno, ScoresNothingUnlessDieZeroLiesOnTheTableOrIsHeld) {
    struct Case { int dieZeroState; bool counts; };
    const Case cases[] = {
        {TDie::stateNotInPlay, false}, {TDie::stateInThrow, false},
        {TDie::stateOnTable, true},    {TDie::stateFlyToHeld, false},
        {TDie::stateHeld, true},       {TDie::stateFlyOffScreen, false},
    };
    // Six fours under the joker.
    const std::array<int, 20> onTable = {0,  0,  0,  24, 0,  0,  8,  16, 24, 12,
                                         16, 20, 15, 20, 21, 25, 33, 34, 24, 100};
    for (const auto& c : cases) {
        SCOPED_TRACE("die 0 in state " + std::to_string(c.dieZeroState));
        Lay("444444");
        for (int i = 1; i < 6; ++i) gameplay.dice[i]->state = TDie::stateInThrow;
        gameplay.dice[0]->state = c.dieZeroState;
        gameplay.jokerEnabled = 1;
        for (size_t i = 0; i < scoringIds.size(); ++i)
            EXPECT_EQ(PointsOf(scoringIds[i]), c.counts ? onTable[i] : 0)
                << "category " << scoringIds[i];
        EXPECT_EQ(gameplay.veviduBrenno->GetNumDice(4, 1), 6);
    }
}

TEST_F(VeviduBrenno, CountsDiceLeavingHeldOnesOutOnRequest) {
    Lay("663666");
    gameplay.dice[0]->state = TDie::stateHeld;
    gameplay.dice[5]->state = TDie::stateHeld;
    gameplay.dice[4]->state = TDie::stateFlyToHeld;
    const TVeviduBrenno& rules = *gameplay.veviduBrenno;
    EXPECT_EQ(rules.GetNumDice(6, 1), 5);
    EXPECT_EQ(rules.GetNumDice(6, 0), 3);
    EXPECT_EQ(rules.GetNumDice(3, 0), 1);
    for (int n : {0, 7, -1}) EXPECT_EQ(rules.GetPointsNumbers(n), 0) << n;
}

TEST_F(VeviduBrenno, BestCategoryRanksChanceAtEightWithoutSteering) {
    const std::vector<int> all = {1,  2,  3,  4,  5,  6,  20, 21, 22, 23,
                                  24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    struct Case {
        const char* name;
        const char* dice;  // nullptr: before the first throw
        std::vector<int> filled;
        int joker;
        int expected;
    };
    const Case cases[] = {
        {"no dice yet, Chance ranks 8", nullptr, {}, 0, 32},
        {"six alike", "444444", {}, 0, 33},
        {"full straight", "123456", {}, 0, 28},
        {"a single six ranks below Chance", "123456",
         {1, 2, 3, 4, 5, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33}, 0, 32},
        {"tower", "555522", {}, 0, 31},
        {"cabin once the tower is gone", "555522", {31}, 0, 29},
        {"Fives ties Four of a Kind and comes first", "555522", {29, 31}, 0, 5},
        {"a weak pair stays a pair", "112345", {1, 2, 3, 4, 5, 6, 26, 32}, 0, 20},
        {"joker after a filled Yatzy", "444444", {4, 33}, 1, 31},
        // The rowless ids and the blank row look open all game.
        {"card full", "444444", all, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpTable(TGamePlay::modeBrenno, 1);
        Lay(c.dice);
        Fill(c.filled);
        gameplay.jokerEnabled = c.joker;
        EXPECT_EQ(gameplay.veviduBrenno->GetBestCategory(), c.expected);
    }
}

TEST_F(VeviduBrenno, BestCategoryReadsTheCurrentSeatsColumn) {
    SetUpTable(TGamePlay::modeBrenno, 3);
    Lay("444444");
    gameplay.currentPlayer = 1;
    Fill({33});
    gameplay.currentPlayer = 2;
    EXPECT_EQ(gameplay.veviduBrenno->GetBestCategory(), 33);
    Fill({33});
    EXPECT_EQ(gameplay.veviduBrenno->GetBestCategory(), 4);  // Fours 24 beats Five of a Kind 20
}

}  // namespace
