// The die on its own: its flights, its hold slot and its way back to the
// table, on the headless table.
#include "table/GameplayFixture.h"

namespace {

// These tests drive single dice by hand: Rest puts one on a table spot, ClickedOn, InitThrow or
// StartFlyOffScreen starts a flight, and Run calls the die's Logic once per tick while the rest of
// the table stands still. The dice share the hold slots in gameplay.holdPosition, where -1 is a
// free slot and another number is the index of the die in it. A flight changes the die's state one
// tick after its timer ends, which is why the tests run holdTicks + 1 before they expect a die to
// have arrived.
class Die : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        StartGame(TGamePlay::modeNormal);
    }
    TDie& At(int index) { return *gameplay.dice[index]; }
    // Lays die index at rest on table spot.
    void Rest(int index, int spot) {
        TDie& die = At(index);
        die.x = static_cast<float>(tableSpotX[spot]);
        die.y = static_cast<float>(tableSpotY[spot]);
        die.state = TDie::stateOnTable;
        // A throw would normally set the index. Without it the die could enter a wrong number in
        // the hold slot it takes.
        die.index = index;
    }
    static void Run(TDie& die, int ticks) {
        for (int i = 0; i < ticks; ++i) die.Logic();
    }
};

TEST_F(Die, BeforeItsFirstThrowADieHasNoFaceAndDrawsNothing) {
    EXPECT_EQ(At(0).number, 0);
    EXPECT_FALSE(At(0).image);
    EXPECT_EQ(At(0).currentHoldSpot, -1);
    // The cast holds only because these tests run on the headless display, whose renderer records
    // the draw calls.
    auto& gfx = static_cast<platform::HeadlessDisplay&>(platform::GetDisplay()).renderer;
    gfx.Clear();
    gameplay.DrawDice();
    EXPECT_TRUE(gfx.Calls().empty());
}

TEST_F(Die, EveryFlightIsAStraightLineThatEndsOneTickAfterItsTimer) {
    struct Case {
        const char* flight;
        int from;  // the state it starts in
        int ticks;
        int to;
    };
    const Case cases[] = {
        {"throw", TDie::stateNotInPlay, throwTicks, TDie::stateOnTable},
        {"into a slot", TDie::stateOnTable, holdTicks, TDie::stateHeld},
        {"back to the table", TDie::stateHeld, holdTicks, TDie::stateOnTable},
        {"off the screen", TDie::stateHeld, throwTicks, TDie::stateNotInPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flight);
        // The same die is used for each case and is reset below without giving its slot back, so
        // the slots are freed here.
        gameplay.holdPosition.fill(-1);
        TDie& die = At(0);
        die = TDie{};
        Rest(0, 4);
        // A held start is reached by a real click and a full flight, so that the die owns a slot
        // and remembers its table spot.
        if (c.from == TDie::stateHeld) {
            die.ClickedOn();
            Run(die, holdTicks + 1);
        }
        die.state = c.from;
        const float startX = die.x, startY = die.y;
        // The flight off the screen is picked by where it ends, because it starts from the held
        // state just like the flight back to the table.
        if (c.to == TDie::stateNotInPlay) {
            die.StartFlyOffScreen();
        } else if (c.from == TDie::stateNotInPlay) {
            // The goal is set before InitThrow, as the throw flies to a goal it is given.
            die.goalx = 611;
            die.goaly = 253;
            die.InitThrow(0);
        } else {
            die.ClickedOn();
        }
        // A throw starts from the fixed point startx, starty, wherever the die lay before.
        const float fromX = c.from == TDie::stateNotInPlay ? TDie::startx : startX;
        const float fromY = c.from == TDie::stateNotInPlay ? TDie::starty : startY;
        // Halfway in time must be halfway in space: from 300 to 500 the die would be at 400. The
        // tick counts have to be even, or two halves would fall one tick short of the flight.
        Run(die, c.ticks / 2);
        EXPECT_FLOAT_EQ(die.x, (fromX + die.goalx) / 2);
        EXPECT_FLOAT_EQ(die.y, (fromY + die.goaly) / 2);
        Run(die, c.ticks / 2);
        EXPECT_EQ(die.x, die.goalx);
        EXPECT_EQ(die.y, die.goaly);
        // The die is already at its goal but still counts as flying; only the next Logic call
        // settles it.
        EXPECT_NE(die.state, c.to);
        die.Logic();
        EXPECT_EQ(die.state, c.to);
    }
}

TEST_F(Die, AThrowGivesANewFaceUnlessTheDieIsHeldOrOnItsWay) {
    for (int state : {TDie::stateNotInPlay, TDie::stateOnTable, TDie::stateFlyOffScreen,
                      TDie::stateHeld, TDie::stateFlyToHeld}) {
        SCOPED_TRACE(state);
        TDie& die = At(2);
        // A new die has face 0, so a held one that still shows 0 further down was not thrown.
        die = TDie{};
        die.state = state;
        die.x = 100;
        die.goalx = 537;
        die.goaly = 409;
        die.InitThrow(2);
        const bool thrown = state != TDie::stateHeld && state != TDie::stateFlyToHeld;
        EXPECT_EQ(die.state, thrown ? TDie::stateInThrow : state);
        EXPECT_EQ(die.x, thrown ? TDie::startx : 100.0f);
        if (thrown) {
            ASSERT_TRUE(die.image);
            EXPECT_EQ(die.image, imagesDice->Find(u"die" + Digit(die.number)));
            EXPECT_EQ(die.index, 2);
        } else {
            EXPECT_EQ(die.number, 0);
        }
    }
}

TEST_F(Die, OnlyADieAtRestOrHeldAnswersAClick) {
    for (int state : {TDie::stateNotInPlay, TDie::stateInThrow, TDie::stateFlyOffScreen,
                      TDie::stateFlyToHeld}) {
        // The die is put back on its spot for each state, so that only the state set next can make
        // the click fail.
        Rest(1, 2);
        At(1).state = state;
        At(1).ClickedOn();
        EXPECT_EQ(At(1).state, state);
        EXPECT_EQ(gameplay.GetFreeHoldPosition(), 0);
    }
}

TEST_F(Die, HoldSlotsFillFromTheLeftAndNeverMoreThanSix) {
    gameplay.numDice = 6;
    for (int i = 0; i < 6; ++i) Rest(i, i);
    // Slot 1 is taken by number 7, which none of the six dice has. Die 0 gets slot 0, and die 1
    // has to pass over slot 1 and take slot 2.
    gameplay.holdPosition = {-1, 7, -1, -1, -1, -1};
    At(0).ClickedOn();
    At(1).ClickedOn();
    EXPECT_EQ(At(0).currentHoldSpot, 0);
    EXPECT_EQ(At(1).currentHoldSpot, 2);
    EXPECT_EQ(At(1).goalx, TDie::HoldSlotX(2));
    EXPECT_EQ(At(1).goaly, TDie::holdSlotY);
    // The spot a die leaves is remembered, so that it can fly back there later.
    EXPECT_EQ(At(1).boardPositionX, tableSpotX[1]);

    // Every slot taken: a click changes nothing.
    gameplay.holdPosition = {0, 7, 1, 7, 7, 7};
    At(2).ClickedOn();
    EXPECT_EQ(At(2).state, TDie::stateOnTable);
    EXPECT_EQ(At(2).currentHoldSpot, -1);
    EXPECT_EQ(gameplay.GetFreeHoldPosition(), -1);
}

TEST_F(Die, ADieComesBackToItsSpotOrToAFreeOne) {
    Rest(0, 3);
    At(0).ClickedOn();
    Run(At(0), holdTicks + 1);
    ASSERT_EQ(At(0).state, TDie::stateHeld);

    // Its spot is free: back to it.
    At(0).ClickedOn();
    EXPECT_EQ(At(0).goalx, tableSpotX[3]);
    EXPECT_EQ(gameplay.holdPosition[0], -1);
    Run(At(0), holdTicks + 1);
    ASSERT_EQ(At(0).state, TDie::stateOnTable);

    // Another die now rests there: a random free spot, which becomes its own.
    At(0).ClickedOn();
    Run(At(0), holdTicks + 1);
    Rest(1, 3);
    At(0).ClickedOn();
    // Only a match in both coordinates would be the old spot.
    EXPECT_FALSE(At(0).goalx == tableSpotX[3] && At(0).goaly == tableSpotY[3]);
    EXPECT_EQ(At(0).boardPositionX, At(0).goalx);
    EXPECT_EQ(At(0).boardPositionY, At(0).goaly);
    bool onASpot = false;
    for (int spot = 0; spot < numTableSpots; ++spot)
        onASpot |= At(0).goalx == tableSpotX[spot] && At(0).goaly == tableSpotY[spot];
    EXPECT_TRUE(onASpot);
    Run(At(0), holdTicks + 1);
    EXPECT_EQ(At(0).state, TDie::stateOnTable);

    // A die only flying towards the spot does not take it.
    At(0).ClickedOn();
    Run(At(0), holdTicks + 1);
    At(1).state = TDie::stateFlyToHeld;
    At(1).x = 300;
    At(1).goalx = At(0).boardPositionX;
    At(1).goaly = At(0).boardPositionY;
    // Saved before the click, because a die sent to another spot takes that one as its own and the
    // old value would be gone.
    const float own = At(0).boardPositionX;
    At(0).ClickedOn();
    EXPECT_EQ(At(0).goalx, own);
}

// A die sent off the table from its slot gives the slot back: the slots
// are not lost to dice that are gone.
TEST_F(Die, FlyingOffFreesTheSlotItHeld) {
    Rest(0, 0);
    Rest(1, 1);
    At(0).ClickedOn();
    At(1).ClickedOn();
    // Die 1 has landed in its slot while die 0 is still on its way there, so both cases of giving
    // a slot back are covered.
    Run(At(1), holdTicks + 1);
    At(0).StartFlyOffScreen();
    At(1).StartFlyOffScreen();
    EXPECT_EQ(gameplay.holdPosition[0], -1);
    EXPECT_EQ(gameplay.holdPosition[1], -1);
    EXPECT_EQ(At(1).goalx, ScreenWidth + 100);
    EXPECT_EQ(At(1).goaly, ScreenHeight2);
}

TEST_F(Die, DiceInAHoldFlightAreDrawnLast) {
    // With three dice in play just three are drawn, which the call count below depends on.
    gameplay.numDice = 3;
    for (int i = 0; i < 3; ++i) {
        Rest(i, i);
        At(i).image = imagesDice->Find(u"die" + Digit(i + 1));
    }
    // Die 0 would be drawn first by index; in flight it moves to the end, giving the order 1, 2,
    // 0.
    At(0).ClickedOn();
    auto& gfx = static_cast<platform::HeadlessDisplay&>(platform::GetDisplay()).renderer;
    gfx.Clear();
    gameplay.DrawDice();
    const auto& calls = gfx.Calls();
    // A fatal check, because the lines below index into the calls.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].image, At(1).image->image.get());
    EXPECT_EQ(calls[1].image, At(2).image->image.get());
    EXPECT_EQ(calls[2].image, At(0).image->image.get());
    EXPECT_EQ(calls[2].x, At(0).x);
}

}  // namespace
