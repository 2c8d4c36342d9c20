// A saved game puts its values back into the table as they were stored; a
// damaged or hand-edited file can carry any number. Every index the table,
// the dice and the card take from those values is checked before use, so
// such a game plays on instead of reading or writing outside its arrays
// (the address sanitizer build catches any that slip through) or stalling.
#include <functional>

#include "GameplayFixture.h"

namespace {

class RestoredValues : public GameplayTest {};

TEST_F(RestoredValues, OutOfRangeValuesAreIgnoredOrBroughtBack) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a clicked die beyond the dice in play",
         [] { gameplay.holdingDice = 5; },
         [] {
             EXPECT_EQ(gameplay.holdingDice, -1);
             EXPECT_EQ(gameplay.dice[5]->state, TDie::stateNotInPlay);
         }},
        {"a clicked die beyond the array", [] { gameplay.holdingDice = 40; },
         [] { EXPECT_EQ(gameplay.holdingDice, -1); }},
        {"more dice than the table has",
         [] { gameplay.numDice = 9; },
         [] { EXPECT_EQ(gameplay.NumDiceInPlay(), 6); }},
        {"fewer dice than none",
         [] { gameplay.numDice = -2; },
         [] { EXPECT_EQ(gameplay.GetNumHeldDice(), 0); }},
        {"a seat beyond the seats in play",
         [] { gameplay.currentPlayer = 7; },
         [] {
             gameplay.SwitchToNextPlayer();
             EXPECT_EQ(gameplay.currentPlayer, 0);
         }},
        {"no seats in play",
         [] { gameplay.numPlayers = 0; },
         [] {
             gameplay.SwitchToNextPlayer();
             EXPECT_EQ(gameplay.currentPlayer, 0);
             gameplay.scorecard->ReCalculateNormal();
         }},
        {"more seats than the card has",
         [] { gameplay.numPlayers = 9; },
         [] {
             gameplay.scorecard->ReCalculateNormal();
             int p[4];
             gameplay.scorecard->GetIndexOfPositions(p[0], p[1], p[2], p[3]);
             EXPECT_EQ(p[3], 3);
         }},
        {"an entry into a category and seat that do not exist",
         [] {
             gameplay.scorecard->isEnteringScore = 1;
             gameplay.scorecard->enterscoreNumber = 60;
             gameplay.scorecard->enterscorePlayer = -3;
         },
         [] { EXPECT_EQ(gameplay.scorecard->isEnteringScore, 0); }},
        {"a held die whose slot number is beyond the slots",
         [] {
             TDie& die = *gameplay.dice[1];
             die.state = TDie::stateHeld;
             die.image = imagesDice->Find(u"die3");
             die.currentHoldSpot = 11;
             gameplay.holdingDice = 1;
         },
         [] {
             EXPECT_EQ(gameplay.dice[1]->state, TDie::stateFlyToHeld);
             for (int slot : gameplay.holdPosition) EXPECT_EQ(slot, -1);
         }},
        {"a turn that has used up its throws before its first",
         [] { gameplay.numThrows = 3; },
         [] {
             EXPECT_EQ(gameplay.AllowThrow(), 1);
             RequestThrow();
             EXPECT_EQ(gameplay.state, TGamePlay::stateThrowingDice);
             EXPECT_EQ(gameplay.numThrows, 1);
         }},
        {"a throw count below none",
         [] { gameplay.numThrows = -4; },
         [] {
             RequestThrow();
             EXPECT_EQ(gameplay.numThrows, 1);
         }},
        {"faces outside 1 to 6 showing all alike",
         [] {
             for (auto& die : gameplay.dice) {
                 die->number = 9;
                 die->state = TDie::stateOnTable;
             }
             gameplay.scorecard->categoryPointsNormal[categoryYatzy][0] = 0;
             gameplay.Check2ndYatzy();
         },
         [] { EXPECT_EQ(gameplay.jokerEnabled, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartGame(TGamePlay::modeNormal);
        c.damage();
        Ticks(2);
        c.check();
    }
}

// A die stored in mid-flight comes back with its timer cleared; it used to
// wait for a timer that never ran, and with it the whole table.
TEST_F(RestoredValues, ADieRestoredInMidFlightLandsAtOnce) {
    for (int state : {TDie::stateInThrow, TDie::stateFlyToHeld, TDie::stateFlyOffScreen}) {
        SCOPED_TRACE(state);
        StartGame(TGamePlay::modeNormal);
        TDie& die = *gameplay.dice[0];
        die.state = state;
        die.goalx = 511;
        die.goaly = 236;
        die.boardPositionY = 236;
        die.moveProgress.Clear();
        if (state == TDie::stateInThrow) gameplay.state = TGamePlay::stateThrowingDice;
        Tick();
        EXPECT_EQ(die.x, 511);
        EXPECT_NE(die.state, state);
        EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    }
}

// A held die whose recorded slot now belongs to another die must not free
// that die's slot when it is released: the slot would be handed out twice.
TEST_F(RestoredValues, ReleasingADieNeverFreesAnotherDiesSlot) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("12345");
    ClickDie(0);
    Ticks(holdTicks + 1);
    TDie& stray = *gameplay.dice[3];
    stray.state = TDie::stateHeld;
    stray.currentHoldSpot = 0;
    stray.x = TDie::HoldSlotX(4);
    stray.y = TDie::holdSlotY;
    ClickDie(3);
    EXPECT_EQ(gameplay.holdPosition[0], 0);
    ClickDie(1);
    EXPECT_EQ(gameplay.dice[1]->currentHoldSpot, 1);
}

}  // namespace
