// Whole turns on the headless table: throws, holds, saved throws, the
// extra Yatzy and the joker, the timed entry, sums and bonus, the turn
// switch and the end of the game.
#include <algorithm>
#include <set>
#include <utility>

#include "GameplayFixture.h"

namespace {

class TurnCycle : public GameplayTest {};

TEST_F(TurnCycle, AThrowRollsInFromTheRightOntoDistinctSpots) {
    StartGame(TGamePlay::modeBrenno);
    PressT();
    ASSERT_EQ(gameplay.state, TGamePlay::stateThrowingDice);
    EXPECT_EQ(gameplay.numThrows, 1);
    EXPECT_EQ(gameplay.hasThrownThisRound, 1);

    std::set<std::pair<float, float>> goals;
    for (const auto& die : gameplay.dice) {
        EXPECT_EQ(die->state, TDie::stateInThrow);
        EXPECT_GE(die->number, 1);
        EXPECT_LE(die->number, 6);
        goals.insert({die->goalx, die->goaly});
        // Only the first eight spots take a throw.
        bool firstEight = false;
        for (int spot = 0; spot < 8; ++spot)
            firstEight |= die->goalx == tableSpotX[spot] && die->goaly == tableSpotY[spot];
        EXPECT_TRUE(firstEight) << die->goalx << ", " << die->goaly;
    }
    EXPECT_EQ(goals.size(), 6u) << "two dice were sent to one spot";

    // The throw tick moved the dice one tick already; halfway after 150 ms.
    Ticks(throwTicks / 2 - 1);
    const TDie& die = *gameplay.dice[0];
    EXPECT_FLOAT_EQ(die.x, (TDie::startx + die.goalx) / 2);
    EXPECT_FLOAT_EQ(die.y, (TDie::starty + die.goaly) / 2);

    Ticks(throwTicks / 2);
    EXPECT_EQ(die.x, die.goalx);
    EXPECT_EQ(die.state, TDie::stateInThrow) << "the state changes one tick after the timer";
    Tick();
    EXPECT_EQ(die.state, TDie::stateOnTable);
    EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
}

TEST_F(TurnCycle, HeldDiceKeepFaceAndPlaceThroughAThrow) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("12345");
    ClickDie(1);
    Ticks(holdTicks + 1);
    ClickDie(3);
    Ticks(holdTicks + 1);
    ASSERT_EQ(gameplay.dice[1]->state, TDie::stateHeld);
    ASSERT_EQ(gameplay.dice[3]->state, TDie::stateHeld);
    EXPECT_EQ(gameplay.holdPosition[0], 1);
    EXPECT_EQ(gameplay.holdPosition[1], 3);
    EXPECT_EQ(gameplay.dice[3]->x, TDie::HoldSlotX(1));
    EXPECT_EQ(gameplay.GetNumHeldDice(), 2);

    ThrowAndLand("6.6.6");
    EXPECT_EQ(gameplay.dice[1]->number, 2);
    EXPECT_EQ(gameplay.dice[3]->number, 4);
    EXPECT_EQ(gameplay.dice[1]->x, TDie::HoldSlotX(0));
    EXPECT_EQ(gameplay.dice[1]->state, TDie::stateHeld);
    EXPECT_EQ(gameplay.vevidu->GetPointsChance(), 6 + 2 + 6 + 4 + 6);

    // Released, die 1 frees the leftmost slot, which the next hold takes.
    ClickDie(1);
    EXPECT_EQ(gameplay.holdPosition[0], -1);
    Ticks(holdTicks + 1);
    EXPECT_EQ(gameplay.dice[1]->state, TDie::stateOnTable);
    ClickDie(0);
    EXPECT_EQ(gameplay.holdPosition[0], 0);
}

// A throw asked for while a die is on its way into or out of a slot would
// send that die to a new table spot: it would land there held, or with its
// slot freed twice. The throw waits until the die has arrived.
TEST_F(TurnCycle, NoThrowWhileADieFliesToOrFromItsSlot) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("12345");
    for (bool release : {false, true}) {
        ClickDie(2);
        ASSERT_EQ(gameplay.dice[2]->state, TDie::stateFlyToHeld);
        EXPECT_EQ(gameplay.AllowThrow(), 0);
        PressT();
        EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer) << "release " << release;
        zmouse->x = TPlayerInput::throwButtonX;
        zmouse->y = TPlayerInput::throwButtonY;
        zmouse->MBL = 1;
        Tick();
        EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer) << "release " << release;

        Ticks(holdTicks);
        const int expected = release ? TDie::stateOnTable : TDie::stateHeld;
        EXPECT_EQ(gameplay.dice[2]->state, expected);
        EXPECT_EQ(gameplay.dice[2]->number, 3);
        EXPECT_EQ(gameplay.holdPosition[0], release ? -1 : 2);
        EXPECT_EQ(gameplay.AllowThrow(), 1);
    }
}

// Before this was mended a click on the card during the 300 ms roll was
// taken, and with die 0 still rolling every category read 0.
TEST_F(TurnCycle, TheCardTakesAClickOnlyOnceTheDiceRest) {
    StartGame(TGamePlay::modeNormal);
    PressT();
    ClickCategory(categoryChance);
    EXPECT_EQ(gameplay.scorecard->isEnteringScore, 0);
    ASSERT_TRUE(TickUntil(Landed));

    // Nor while die 0 flies into its slot.
    ClickDie(0);
    ClickCategory(categoryChance);
    EXPECT_EQ(gameplay.scorecard->isEnteringScore, 0);
    Ticks(holdTicks + 1);

    const int chance = gameplay.vevidu->GetPointsChance();
    ASSERT_GT(chance, 0);
    ClickCategory(categoryChance);
    EXPECT_EQ(gameplay.scorecard->isEnteringScore, 1);
    EXPECT_EQ(gameplay.scorecard->enterscorePoints, chance);
}

TEST_F(TurnCycle, ADieClickedWhileRollingIsHeldOnceTheDiceLand) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("12345");
    PressT();
    Ticks(20);
    // Die 0 comes first where dice overlap on their way in.
    ClickDie(0);
    EXPECT_EQ(gameplay.holdingDice, 0);
    ASSERT_TRUE(TickUntil(Landed));
    EXPECT_EQ(gameplay.holdingDice, 0) << "kept until the table waits again";
    Tick();
    EXPECT_EQ(gameplay.holdingDice, -1);
    EXPECT_EQ(gameplay.dice[0]->state, TDie::stateFlyToHeld);
}

TEST_F(TurnCycle, AKeyPressThatCannotThrowIsUsedUp) {
    StartGame(TGamePlay::modeNormal);
    PressT();
    PressT();  // while the dice roll
    ASSERT_TRUE(TickUntil(Landed));
    Ticks(10);
    EXPECT_EQ(gameplay.numThrows, 1);
}

TEST_F(TurnCycle, ThreeThrowsATurnAndThenThePromptSlidesIn) {
    StartGame(TGamePlay::modeNormal);
    for (int i = 0; i < 3; ++i) ThrowAndLand("12345");
    EXPECT_EQ(gameplay.AllowThrow(), 0);
    PressT();
    EXPECT_EQ(gameplay.numThrows, 3);
    // From off screen it slides to the card's right edge and comes to rest
    // there after a few ever smaller bounces.
    const float stop = static_cast<float>(gameplay.scorecard->posx + TScoreCard::scoreAreaRight);
    float rightmostAfterArrival = 0.0f;
    ASSERT_TRUE(TickUntil([&] { return gameplay.pleaseEnterX == stop; }));
    for (int i = 0; i < 1000; ++i) {
        Tick();
        rightmostAfterArrival = std::max(rightmostAfterArrival, gameplay.pleaseEnterX);
    }
    EXPECT_GT(rightmostAfterArrival, stop) << "no bounce";
    EXPECT_NEAR(gameplay.pleaseEnterX, stop, 0.5f);
}

// Six-dice game: throws not used are saved for later turns and spent first.
TEST_F(TurnCycle, SixDiceSavedThrowsCarryIntoTheNextTurn) {
    StartGame(TGamePlay::modeBrenno);
    ThrowAndLand("123456");
    Score(categoryBrennoChance);
    EXPECT_EQ(gameplay.players[0]->extraThrows, 2);
    Ticks(throwTicks + 1);  // the fly-off

    int throws = 0;
    const int expectedCount[] = {0, 0, 1, 2, 3};
    while (gameplay.AllowThrow() == 1) {
        ThrowAndLand("112233");
        ASSERT_LT(throws, 5);
        EXPECT_EQ(gameplay.numThrows, expectedCount[throws]) << "throw " << throws + 1;
        ++throws;
    }
    EXPECT_EQ(throws, 5);
    EXPECT_EQ(gameplay.players[0]->extraThrows, 0);
    // A full turn saves nothing.
    Score(categoryBrennoThreePairs);
    EXPECT_EQ(gameplay.players[0]->extraThrows, 0);
}

TEST_F(TurnCycle, TheEntryWritesTheCellWhenItsTimeRunsOut) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("22346");
    ClickCategory(categoryTwos);
    ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1);
    // The click's tick counts as the entry's first.
    Ticks(entryTicks - 2);
    EXPECT_EQ(Cell(categoryTwos), -1);
    EXPECT_EQ(gameplay.hasThrownThisRound, 1);
    Tick();
    EXPECT_EQ(Cell(categoryTwos), 4);
    EXPECT_EQ(gameplay.players[0]->score, 4);
    // Solitaire: the same seat's next turn, no banner, the dice fly off.
    EXPECT_EQ(gameplay.currentPlayer, 0);
    EXPECT_EQ(gameplay.showSwitchUserMessage, 0);
    EXPECT_EQ(gameplay.hasThrownThisRound, 0);
    EXPECT_EQ(gameplay.numThrows, 0);
    EXPECT_EQ(gameplay.dice[0]->state, TDie::stateFlyOffScreen);
    Ticks(throwTicks + 1);
    EXPECT_EQ(gameplay.dice[0]->state, TDie::stateNotInPlay);
}

TEST_F(TurnCycle, NoThrowAndNoCardClickDuringTheEntry) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("22346");
    ClickCategory(categoryTwos);
    EXPECT_EQ(gameplay.AllowThrow(), 0);
    PressT();
    EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    ClickCategory(categoryChance);
    EXPECT_EQ(gameplay.scorecard->enterscoreNumber, categoryTwos);
    // While the entry runs the card shows no preview.
    PointAt(CellX(), CellY(categoryChance));
    Tick();
    EXPECT_EQ(gameplay.scorecard->showScore, 0);
}

// A praised entry starts the bonus message; the turn passes only when the
// message has run out.
TEST_F(TurnCycle, AnEntryDuringTheBonusMessageLeavesTheSwitchToTheTable) {
    StartGame(TGamePlay::modeNormal, {1, 1});
    ThrowAndLand("66666");
    ClickCategory(categoryChance);
    EXPECT_EQ(gameplay.bonusfile, u"bonusgreat");
    EXPECT_EQ(gameplay.bonusCounter, TGamePlay::BonusMessageStage1Time);
    ASSERT_TRUE(TickUntil([] { return gameplay.scorecard->isEnteringScore == 0; }));
    EXPECT_EQ(Cell(categoryChance, 0), 30);
    EXPECT_EQ(gameplay.waitWithSwitch, 1);
    EXPECT_EQ(gameplay.currentPlayer, 0);
    ASSERT_TRUE(TickUntil([] { return gameplay.bonusCounter == 0.0f; }));
    Tick();
    EXPECT_EQ(gameplay.currentPlayer, 1);
    EXPECT_EQ(gameplay.waitWithSwitch, 0);
    EXPECT_EQ(gameplay.showSwitchUserMessage, 1);
}

TEST_F(TurnCycle, AThrowRequestDuringTheBonusMessageIsLost) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("12345");
    gameplay.bonusCounter = TGamePlay::BonusMessageStage1Time;
    PressT();
    EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    ASSERT_TRUE(TickUntil([] { return gameplay.bonusCounter == 0.0f; }));
    Ticks(5);
    EXPECT_EQ(gameplay.numThrows, 1);
}

TEST_F(TurnCycle, SumsAndUpperBonusFollowEveryEntry) {
    struct Case {
        int mode;
        std::vector<int> upper;  // points already in the upper cells 1 to 5
        const char* faces;       // thrown for the Sixes
        int sum, bonus;
    };
    const Case cases[] = {
        {TGamePlay::modeNormal, {3, 6, 9, 12, 2}, "66666", 62, 0},
        {TGamePlay::modeNormal, {3, 6, 9, 12, 3}, "66666", 63, 35},
        {TGamePlay::modeBrenno, {4, 8, 12, 16, 7}, "666666", 83, 0},
        {TGamePlay::modeBrenno, {4, 8, 12, 16, 8}, "666666", 84, 100},
        // The bonus counts as soon as the sum is reached, open cells or not.
        {TGamePlay::modeNormal, {0, 0, 0, 60, -1}, "66666", 90, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        StartGame(c.mode);
        for (int id = 1; id <= 5; ++id) Cell(id) = c.upper[id - 1];
        Fill({gameplay.IsBrenno() ? categoryBrennoChance : categoryChance}, 20);
        ThrowAndLand(c.faces);
        Score(categorySixes);
        const bool brenno = gameplay.IsBrenno();
        const int bonusId = brenno ? categoryBrennoBonus : categoryBonus;
        const int lowerId = brenno ? categoryBrennoLowerSum : categoryLowerSum;
        const int totalId = brenno ? categoryBrennoTotal : categoryTotal;
        EXPECT_EQ(Cell(categoryUpperSum), c.sum);
        EXPECT_EQ(Cell(bonusId), c.bonus);
        EXPECT_EQ(Cell(lowerId), 20);
        EXPECT_EQ(Cell(totalId), c.sum + c.bonus + 20);
        EXPECT_EQ(gameplay.players[0]->score, Cell(totalId));
    }
}

// A Yatzy thrown onto a filled Yatzy cell: with points in it, the extra
// Yatzy adds its bonus and ends the throwing; with the matching upper cell
// filled too, the joker scores the fixed categories.
TEST_F(TurnCycle, ExtraYatzyBonusAndJoker) {
    struct Case {
        int mode;
        int yatzyCell;     // before the throw; -1 open
        bool upperFilled;  // the upper cell of the dice's number
        int cellAfter;
        int cannotThrow, joker;
    };
    const Case cases[] = {
        {TGamePlay::modeNormal, -1, true, -1, 0, 0},
        {TGamePlay::modeNormal, 0, false, 0, 0, 0},
        {TGamePlay::modeNormal, 0, true, 0, 0, 1},
        {TGamePlay::modeNormal, 50, false, 150, 1, 0},
        {TGamePlay::modeNormal, 150, true, 250, 1, 1},
        {TGamePlay::modeBrenno, -1, true, -1, 0, 0},
        {TGamePlay::modeBrenno, 0, true, 0, 0, 1},
        {TGamePlay::modeBrenno, 100, false, 150, 1, 0},
        {TGamePlay::modeBrenno, 150, true, 200, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " cell " << c.yatzyCell
                                        << " upper " << c.upperFilled);
        StartGame(c.mode);
        const bool brenno = gameplay.IsBrenno();
        const int yatzyId = brenno ? categoryBrennoYatzy : categoryYatzy;
        Cell(yatzyId) = c.yatzyCell;
        if (c.upperFilled) Cell(categoryFours) = 12;
        ThrowAndLand(brenno ? "444444" : "44444");
        EXPECT_EQ(Cell(yatzyId), c.cellAfter);
        EXPECT_EQ(gameplay.cannotThrow, c.cannotThrow);
        EXPECT_EQ(gameplay.AllowThrow(), c.cannotThrow ? 0 : 1);
        EXPECT_EQ(gameplay.jokerEnabled, c.joker);
        if (c.cannotThrow) {
            // The bonus reaches the total at once.
            const int totalId = brenno ? categoryBrennoTotal : categoryTotal;
            EXPECT_EQ(Cell(totalId), (c.upperFilled ? 12 : 0) + c.cellAfter);
            EXPECT_EQ(gameplay.bonusfile, brenno ? u"bonusbrennoyatzybonus" : u"bonusyatzybonus");
            EXPECT_EQ(gameplay.bonusCounter, TGamePlay::BonusMessageStage1Time);
        } else {
            EXPECT_EQ(gameplay.bonusCounter, 0.0f);
        }
        const int fullHouse = brenno ? gameplay.veviduBrenno->GetPointsCabin()
                                     : gameplay.vevidu->GetPointsFullHouse();
        EXPECT_EQ(fullHouse, c.joker ? 25 : 0);
    }
}

TEST_F(TurnCycle, AComputerSeatsExtraYatzyShowsNoMessage) {
    StartGame(TGamePlay::modeNormal, {1, 0});
    gameplay.currentPlayer = 1;
    Cell(categoryYatzy) = 50;
    ThrowAndLand("22222");
    EXPECT_EQ(Cell(categoryYatzy), 150);
    EXPECT_EQ(gameplay.bonusCounter, 0.0f);
}

// The joker belongs to the throw that showed the Yatzy. It used to stay on
// for the rest of the turn, so a later throw of nothing scored a full
// house or a straight.
TEST_F(TurnCycle, TheJokerEndsWithTheThrowThatShowedTheYatzy) {
    for (int mode : {TGamePlay::modeNormal, TGamePlay::modeBrenno}) {
        SCOPED_TRACE(mode);
        StartGame(mode);
        const bool brenno = gameplay.IsBrenno();
        Cell(brenno ? categoryBrennoYatzy : categoryYatzy) = 0;
        Cell(categoryThrees) = 9;
        ThrowAndLand(brenno ? "333333" : "33333");
        ASSERT_EQ(gameplay.jokerEnabled, 1);
        RequestThrow();
        EXPECT_EQ(gameplay.jokerEnabled, 0) << "while the dice roll";
        SetRollingFaces("121212");
        ASSERT_TRUE(TickUntil(Landed));
        EXPECT_EQ(gameplay.jokerEnabled, 0);
        if (brenno) {
            EXPECT_EQ(gameplay.veviduBrenno->GetPointsSmallStraight(), 0);
            EXPECT_EQ(gameplay.veviduBrenno->GetPointsHouse(), 33);  // 1-2-1-2-1-2
        } else {
            EXPECT_EQ(gameplay.vevidu->GetPointsFullHouse(), 25);  // 1-2-1-2-1
            EXPECT_EQ(gameplay.vevidu->GetPointsStraight(5), 0);
        }
    }
}

TEST_F(TurnCycle, TheTurnPassesToTheNextSeatWithItsBanner) {
    StartGame(TGamePlay::modeNormal, {1, 1, 1});
    EXPECT_EQ(gameplay.showSwitchUserMessage, 2) << "the starting player is announced";
    for (int seat : {1, 2, 0}) {
        ThrowAndLand("12345");
        ClickDie(0);
        Ticks(holdTicks + 1);
        Score(categoryLargeStraight);
        EXPECT_EQ(gameplay.currentPlayer, seat);
        EXPECT_EQ(gameplay.showSwitchUserMessage, 1);
        for (int slot : gameplay.holdPosition) EXPECT_EQ(slot, -1);
        EXPECT_EQ(gameplay.holdingDice, -1);
        EXPECT_EQ(gameplay.jokerEnabled, 0);
        Ticks(throwTicks + 1);
    }
    // Three seats scored their straight in their own columns.
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(Cell(categoryLargeStraight, seat), 40);
    Ticks(400);
    EXPECT_EQ(gameplay.showSwitchUserMessage, 0);
}

TEST_F(TurnCycle, AComputerSeatsTurnEndsAfterAPause) {
    StartGame(TGamePlay::modeNormal, {1, 0});
    gameplay.currentPlayer = 1;
    ThrowAndLand("12345");
    gameplay.scorecard->PlayerClickedMouse(CellX(), CellY(categoryLargeStraight));
    ASSERT_TRUE(TickUntil([] { return gameplay.scorecard->isEnteringScore == 0; }));
    // The dice stay on show for 1500 ms.
    Ticks(298);
    EXPECT_EQ(gameplay.currentPlayer, 1);
    EXPECT_EQ(gameplay.dice[0]->state, TDie::stateOnTable);
    Ticks(2);
    EXPECT_EQ(gameplay.currentPlayer, 0);
    EXPECT_EQ(gameplay.dice[0]->state, TDie::stateFlyOffScreen);
    EXPECT_EQ(gameplay.AIwaitCounter.GetRatio(), 0.0f);
}

TEST_F(TurnCycle, TheGameEndsWhenTheLastSeatFillsItsCard) {
    StartGame(TGamePlay::modeNormal, {1, 1});
    // Both seats have everything but Chance; seat 1 has more points.
    for (int seat = 0; seat < 2; ++seat)
        for (int id : ScoringIds())
            if (id != categoryChance) Cell(id, seat) = id == categoryYatzy ? 50 * seat : 1;
    ThrowAndLand("12345");
    Score(categoryChance);
    EXPECT_EQ(gameplay.currentPlayer, 1) << "seat 0's full card does not end the game";
    EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    Ticks(throwTicks + 1);

    ThrowAndLand("11112");
    Score(categoryChance);
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartGameOver);
    EXPECT_EQ(gameplay.currentPlayer, 1) << "the turn is not switched at the end";
    EXPECT_EQ(gameplay.players[0]->score, 11 + 15);
    EXPECT_EQ(gameplay.players[1]->score, 11 + 50 + 6);
    EXPECT_EQ(gameplay.p1, 1);
    EXPECT_EQ(gameplay.p2, 0);
    Ticks(400);
    EXPECT_EQ(gameplay.state, TGamePlay::stateShowGameFinishedMessage);
    EXPECT_EQ(states.stateFinished, 1);
}

TEST_F(TurnCycle, PlayingAgainStartsCleanWithTheSameSeats) {
    StartGame(TGamePlay::modeBrenno, {1, 0});
    gameplay.players[1]->aiDifficulty = 0;
    ThrowAndLand("111111");
    gameplay.cannotThrow = 1;
    gameplay.jokerEnabled = 1;
    gameplay.waitWithSwitch = 1;
    gameplay.players[0]->extraThrows = 4;
    gameplay.PlayAgain();
    EXPECT_EQ(gameplay.currentMode, TGamePlay::modeBrenno);
    EXPECT_EQ(gameplay.numPlayers, 2);
    EXPECT_EQ(gameplay.numDice, 6);
    EXPECT_EQ(gameplay.players[1]->name, u"Seat1");
    EXPECT_EQ(gameplay.players[1]->aiDifficulty, 0);
    EXPECT_EQ(gameplay.players[0]->extraThrows, 0);
    EXPECT_EQ(gameplay.hasThrownThisRound, 0);
    EXPECT_EQ(gameplay.cannotThrow, 0);
    EXPECT_EQ(gameplay.jokerEnabled, 0);
    EXPECT_EQ(gameplay.waitWithSwitch, 0);
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
    EXPECT_EQ(Cell(categoryBrennoTotal, 0), 0);
    EXPECT_EQ(Cell(categoryBrennoChance, 0), -1);
}

}  // namespace
