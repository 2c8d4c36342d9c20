#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "table/TVeviduNormal.h"

namespace {

// The scoring ids of the five-dice card, in the column order of the cases.
constexpr std::array<int, 13> scoringIds = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

// The points the score card enters for an id.
int PointsOf(int id) {
    const TVeviduNormal& rules = *gameplay.vevidu;
    switch (id) {
        case 10: return rules.GetPointsXOfAKind(3);
        case 11: return rules.GetPointsXOfAKind(4);
        case 12: return rules.GetPointsFullHouse();
        case 13: return rules.GetPointsStraight(4);
        case 14: return rules.GetPointsStraight(5);
        case 15: return rules.GetPointsChance();
        case 16: return rules.GetPointsVevidu();
        default: return rules.GetPointsNumbers(id);
    }
}

class VeviduNormal : public TableFixture {};

TEST_F(VeviduNormal, ScoresEveryCategoryFromTheDice) {
    struct Case {
        const char* dice;
        int joker;
        //                     1s 2s 3s 4s 5s 6s  3K 4K FH SS LS  Ch  Y
        std::array<int, 13> points;
    };
    const Case cases[] = {
        {"66666", 0, {0, 0, 0, 0, 0, 30, 30, 30, 0, 0, 0, 30, 50}},
        {"66666", 1, {0, 0, 0, 0, 0, 30, 30, 30, 25, 30, 40, 30, 50}},
        {"33333", 1, {0, 0, 15, 0, 0, 0, 15, 15, 25, 30, 40, 15, 50}},
        // The joker fixes its three values whatever the dice show and
        // leaves every other category to the dice.
        {"12356", 1, {1, 2, 3, 0, 5, 6, 0, 0, 25, 30, 40, 17, 0}},
        {"12356", 0, {1, 2, 3, 0, 5, 6, 0, 0, 0, 0, 0, 17, 0}},
        // Straights: duplicates and order do not matter, a gap breaks the run.
        {"12344", 0, {1, 2, 3, 8, 0, 0, 0, 0, 0, 30, 0, 14, 0}},
        {"11234", 0, {2, 2, 3, 4, 0, 0, 0, 0, 0, 30, 0, 11, 0}},
        {"13456", 0, {1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 19, 0}},
        {"12345", 0, {1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 15, 0}},
        {"64532", 0, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 20, 0}},
        // Full house in any order and with the pair above the triple;
        // four of a kind plus one is none. The kinds score the total.
        {"22333", 0, {0, 4, 9, 0, 0, 0, 13, 0, 25, 0, 0, 13, 0}},
        {"32323", 0, {0, 4, 9, 0, 0, 0, 13, 0, 25, 0, 0, 13, 0}},
        {"55566", 0, {0, 0, 0, 0, 15, 12, 27, 0, 25, 0, 0, 27, 0}},
        {"44442", 0, {0, 2, 0, 16, 0, 0, 18, 18, 0, 0, 0, 18, 0}},
        {"11112", 0, {4, 2, 0, 0, 0, 0, 6, 6, 0, 0, 0, 6, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("dice ") + c.dice + (c.joker ? " joker" : ""));
        Lay(c.dice);
        gameplay.jokerEnabled = c.joker;
        for (size_t i = 0; i < scoringIds.size(); ++i)
            EXPECT_EQ(PointsOf(scoringIds[i]), c.points[i]) << "category " << scoringIds[i];
    }
}

TEST_F(VeviduNormal, ScoresNothingUnlessDieZeroLiesOnTheTableOrIsHeld) {
    struct Case { int dieZeroState; bool counts; };
    const Case cases[] = {
        {TDie::stateNotInPlay, false}, {TDie::stateInThrow, false},
        {TDie::stateOnTable, true},    {TDie::stateFlyToHeld, false},
        {TDie::stateHeld, true},       {TDie::stateFlyOffScreen, false},
    };
    // Five sixes under the joker: every category but Ones to Fives scores.
    const std::array<int, 13> onTable = {0, 0, 0, 0, 0, 30, 30, 30, 25, 30, 40, 30, 50};
    for (const auto& c : cases) {
        SCOPED_TRACE("die 0 in state " + std::to_string(c.dieZeroState));
        Lay("66666");
        // The other dice are still rolling: only die 0 is looked at.
        for (int i = 1; i < 5; ++i) gameplay.dice[i]->state = TDie::stateInThrow;
        gameplay.dice[0]->state = c.dieZeroState;
        gameplay.jokerEnabled = 1;
        for (size_t i = 0; i < scoringIds.size(); ++i)
            EXPECT_EQ(PointsOf(scoringIds[i]), c.counts ? onTable[i] : 0)
                << "category " << scoringIds[i];
        EXPECT_EQ(gameplay.vevidu->GetNumDice(6, 1), 5);
    }
}

TEST_F(VeviduNormal, CountsDiceLeavingHeldOnesOutOnRequest) {
    Lay("66626");
    gameplay.dice[1]->state = TDie::stateHeld;
    gameplay.dice[3]->state = TDie::stateHeld;      // a 2, never counted for 6
    gameplay.dice[2]->state = TDie::stateFlyToHeld;  // still counts as unheld
    const TVeviduNormal& rules = *gameplay.vevidu;
    EXPECT_EQ(rules.GetNumDice(6, 1), 4);
    EXPECT_EQ(rules.GetNumDice(6, 0), 3);
    EXPECT_EQ(rules.GetNumDice(2, 0), 0);
    EXPECT_EQ(rules.GetNumDice(2, 1), 1);
    // A sixth die lying about in the five-dice game is not one of the five.
    gameplay.dice[5]->number = 6;
    EXPECT_EQ(rules.GetNumDice(6, 1), 4);
    EXPECT_EQ(rules.GetPointsNumbers(6), 24);
    for (int n : {0, 7, -1}) EXPECT_EQ(rules.GetPointsNumbers(n), 0) << n;
}

TEST_F(VeviduNormal, BestCategoryRanksChanceAtSixAndSteersWeakLowerResults) {
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
    struct Case {
        const char* name;
        const char* dice;  // nullptr: before the first throw
        std::vector<int> filled;
        int joker;
        int expected;
    };
    const Case cases[] = {
        {"no dice yet, Chance ranks 6", nullptr, {}, 0, 15},
        {"Yatzy", "66666", {}, 0, 16},
        {"Large Straight", "12345", {}, 0, 14},
        {"Sixes ties Chance and comes first", "12356", {}, 0, 6},
        {"equal kinds, the lower id", "44442", {}, 0, 10},
        {"first of the sixes", "11112", {1, 3, 4, 5, 6, 12, 13, 14, 16}, 0, 10},
        {"nothing scores after Chance", "12456", {1, 2, 3, 4, 5, 6, 15}, 0, 10},
        {"kinds gone too", "12456", {1, 2, 3, 4, 5, 6, 15, 10, 11}, 0, 12},
        {"joker after a filled Yatzy", "66666", {6, 16}, 1, 14},
        {"card full", "66666", all, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpTable(TGamePlay::modeNormal, 1);
        Lay(c.dice);
        Fill(c.filled);
        gameplay.jokerEnabled = c.joker;
        EXPECT_EQ(gameplay.vevidu->GetBestCategory(), c.expected);
    }
}

TEST_F(VeviduNormal, BestCategoryReadsTheCurrentSeatsColumn) {
    SetUpTable(TGamePlay::modeNormal, 2);
    Lay("66666");
    Fill({1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16});  // seat 0's card is full
    gameplay.currentPlayer = 1;
    EXPECT_EQ(gameplay.vevidu->GetBestCategory(), 16);
    Fill({16});
    EXPECT_EQ(gameplay.vevidu->GetBestCategory(), 6);
}

}  // namespace
