// The table's set-up and its small queries.
#include "GameplayFixture.h"

namespace {

class TablePlay : public GameplayTest {};

TEST_F(TablePlay, ClearKeepsTheSeatRecordsAndInitStartsTheOpening) {
    gameplay.Clear();
    // The pointer is kept across the next Clear, so the test can tell a seat record that was left
    // alone from one replaced by an equal copy.
    TPlayer* first = gameplay.players[0].get();
    ASSERT_NE(first, nullptr);
    // These values differ from a new seat's empty name, human flag 1 and difficulty 1, so a record
    // reset by Clear would show up.
    first->name = u"Ada";
    first->isHuman = 0;
    gameplay.players[3]->aiDifficulty = 0;
    gameplay.Clear();
    EXPECT_EQ(gameplay.players[0].get(), first);
    EXPECT_EQ(first->name, u"Ada");
    EXPECT_EQ(gameplay.players[3]->aiDifficulty, 0);
    EXPECT_FALSE(gameplay.scorecard);
    EXPECT_EQ(gameplay.AllowThrow(), 0) << "no card, no game";

    // Any mode other than the five-dice game plays six dice.
    gameplay.currentMode = 7;
    gameplay.numPlayers = 1;
    gameplay.Init();
    EXPECT_EQ(gameplay.numDice, 6);
    EXPECT_EQ(gameplay.IsBrenno(), 0);
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
    for (int slot : gameplay.holdPosition) EXPECT_EQ(slot, -1);
    for (const auto& die : gameplay.dice) EXPECT_EQ(die->state, TDie::stateNotInPlay);
}

TEST_F(TablePlay, TheOpeningTakesItsThreeStages) {
    for (int seats : {1, 2}) {
        gameplay.Clear();
        gameplay.numPlayers = seats;
        gameplay.Init();
        Ticks(199);
        EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
        Tick();
        EXPECT_EQ(gameplay.state, TGamePlay::stateShowUsers);
        // This stage is checked only at its end, but the next one pins its length: if it ended a
        // tick early, the 259 ticks below would already reach stateWaitForPlayer.
        Ticks(320);
        EXPECT_EQ(gameplay.state, TGamePlay::stateStartGame);
        Ticks(259);
        EXPECT_EQ(gameplay.state, TGamePlay::stateStartGame);
        Tick();
        EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
        EXPECT_EQ(gameplay.showSwitchUserMessage, seats > 1 ? 2 : 0);
    }
}

TEST_F(TablePlay, HeldDiceAndTheComputersReadiness) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("12345");
    EXPECT_EQ(gameplay.IsGameReadyForComputer(), 1);
    ClickDie(0);
    // Flying into its slot, and again flying back, the die counts as held
    // and the computer waits.
    EXPECT_EQ(gameplay.GetNumHeldDice(), 1);
    EXPECT_EQ(gameplay.IsGameReadyForComputer(), 0);
    Ticks(holdTicks + 1);
    ClickDie(0);
    EXPECT_EQ(gameplay.GetNumHeldDice(), 1);
    EXPECT_EQ(gameplay.IsGameReadyForComputer(), 0);
    Ticks(holdTicks + 1);
    EXPECT_EQ(gameplay.GetNumHeldDice(), 0);

    ShowTutorial5 = 1;
    EXPECT_EQ(gameplay.IsGameReadyForComputer(), 0);
    // The flag must be 0 again, or the last expectation would hold because of the tutorial and say
    // nothing about the running entry.
    ShowTutorial5 = 0;
    ClickCategory(categoryChance);
    EXPECT_EQ(gameplay.IsGameReadyForComputer(), 0) << "during the entry";
}

TEST_F(TablePlay, TheFirstFreeHoldSlot) {
    // The result is the index of the lowest slot holding -1, not the slot's content: slot 0 holds
    // 3, so slot 1 is the answer. With no slot free the answer is -1, which must not be used as an
    // index.
    gameplay.holdPosition = {3, -1, 0, -1, -1, -1};
    EXPECT_EQ(gameplay.GetFreeHoldPosition(), 1);
    gameplay.holdPosition = {3, 1, 0, 2, 4, 5};
    EXPECT_EQ(gameplay.GetFreeHoldPosition(), -1);
}

}  // namespace
