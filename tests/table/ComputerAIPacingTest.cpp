// The computer players' pacing, tick by tick, on a small stand-in for the
// table's turn cycle: it serves the throw request with 300 ms throws whose
// faces the test may script, runs the real dice through their hold
// flights, scores an extra Yatzy, and runs the 700 ms score entry and the
// table's 1500 ms pause after it.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <string>

#include "ComputerAIFixture.h"
#include "table/Categories.h"
#include "table/ComputerPlayerSteps.h"
#include "table/TComputerAIBrenno.h"
#include "table/TComputerAINormal.h"
#include "table/TDie.h"
#include "table/TScoreCard.h"

namespace {

constexpr int E = 0;  // the weaker level, shown as "Normal"
constexpr int M = 1;  // the stronger level, shown as "Hard"
constexpr int normal = TGamePlay::modeNormal;
constexpr int brenno = TGamePlay::modeBrenno;

// Lengths in 5 ms logic ticks.
constexpr int idleTicks = computerIdleMilliseconds / 5;
constexpr int holdTicks = TDie::holdLength / 5;
constexpr int entryTicks = TScoreCard::entryLength / 5;
constexpr int switchWaitTicks = 1500 / 5;
// Far more than any turn needs: a turn that takes longer has stalled.
constexpr int turnLimit = 20000;

class ComputerAIPacing : public ComputerAIFixture {
protected:
    // The first turn of a new game of one computer seat: nothing thrown,
    // the dice off the table, the player as a new game leaves it.
    void StartGame(int mode, int level) {
        SetUpSeat(mode, level);
        gameplay.numThrows = 0;
        gameplay.hasThrownThisRound = 0;
        for (auto& die : gameplay.dice) die->state = TDie::stateNotInPlay;
        script.clear();
        normalAI.ResetForNewGame();
        brennoAI.ResetForNewGame();
        throwsThisTurn = 0;
        entries = 0;
        lastEntry = 0;
        switchWait = -1;
    }

    // One logic tick in the table's order: the computer seat first, then
    // the waiting or throwing state with the dice, then the score entry,
    // then the pause before the turn switch.
    void Tick() {
        if (gameplay.players[gameplay.currentPlayer]->isHuman == 0) {
            if (gameplay.IsBrenno())
                brennoAI.Logic();
            else
                normalAI.Logic();
        }
        if (gameplay.state == TGamePlay::stateWaitForPlayer) {
            if (gameplay.playerMadeAThrow == 1) {
                StartThrow();
                gameplay.playerMadeAThrow = 0;
            }
            RunDice();
        } else if (gameplay.state == TGamePlay::stateThrowingDice) {
            RunDice();
            if (!AnyDieIn(TDie::stateInThrow)) {
                gameplay.state = TGamePlay::stateWaitForPlayer;
                Check2ndYatzy();
            }
        }
        RunEntry();
        if (switchWait > 0) --switchWait;
    }

    // Ticks until the condition holds; the ticks it took, or -1 when it
    // never did within the limit.
    int TickUntil(const std::function<bool()>& done, int limit = turnLimit) {
        for (int ticks = 0; ticks <= limit; ++ticks) {
            if (done()) return ticks;
            Tick();
        }
        return -1;
    }

    static int& Cell(int category, int seat) {
        auto& card = *gameplay.scorecard;
        return gameplay.IsBrenno() ? card.categoryPointsBrenno[category][seat]
                                   : card.categoryPointsNormal[category][seat];
    }

    static bool AnyDieIn(int state) {
        for (int i = 0; i < gameplay.numDice; ++i)
            if (gameplay.dice[i]->state == state) return true;
        return false;
    }

    TComputerAINormal normalAI;
    TComputerAIBrenno brennoAI;
    // Faces of the coming throws, one digit per thrown die in index order;
    // random faces once the script has run out.
    std::deque<std::string> script;
    std::mt19937 faces{20261218};
    int throwsThisTurn = 0;
    int entries = 0;
    int lastEntry = 0;
    // Ticks left of the table's pause after an entry; -1 before one.
    int switchWait = -1;

private:
    void StartThrow() {
        if (gameplay.numThrows >= 3) return;
        std::string scripted;
        if (!script.empty()) {
            scripted = script.front();
            script.pop_front();
        }
        std::uniform_int_distribution<int> face(1, 6);
        std::size_t next = 0;
        for (int i = 0; i < gameplay.numDice; ++i) {
            TDie& die = *gameplay.dice[i];
            if (die.state == TDie::stateHeld || die.state == TDie::stateFlyToHeld) continue;
            die.number = next < scripted.size() ? scripted[next++] - '0' : face(faces);
            die.x = TDie::startx;
            die.y = TDie::starty;
            die.goalx = static_cast<float>(tableSpotX[i]);
            die.goaly = static_cast<float>(tableSpotY[i]);
            die.distx = die.x - die.goalx;
            die.disty = die.y - die.goaly;
            die.moveProgress.Clear();
            die.moveProgress.Init(TDie::throwLength, 1, 0, 0, 0);
            die.moveProgress.Start();
            die.index = i;
            die.state = TDie::stateInThrow;
        }
        TPlayer& seat = *gameplay.players[gameplay.currentPlayer];
        if (gameplay.IsBrenno() && seat.extraThrows > 0)
            --seat.extraThrows;
        else
            ++gameplay.numThrows;
        gameplay.jokerEnabled = 0;
        gameplay.hasThrownThisRound = 1;
        gameplay.state = TGamePlay::stateThrowingDice;
        ++throwsThisTurn;
    }

    static void RunDice() {
        for (int i = 0; i < gameplay.numDice; ++i) gameplay.dice[i]->Logic();
    }

    static void Recalculate() {
        if (gameplay.IsBrenno())
            gameplay.scorecard->ReCalculateBrenno();
        else
            gameplay.scorecard->ReCalculateNormal();
    }

    static void Check2ndYatzy() {
        const bool six = gameplay.IsBrenno() == 1;
        const int yatzy = six ? gameplay.veviduBrenno->GetPointsBrennoVevidu()
                              : gameplay.vevidu->GetPointsVevidu();
        if (yatzy <= 0) return;
        const int seat = gameplay.currentPlayer;
        int& cell = Cell(six ? categoryBrennoYatzy : categoryYatzy, seat);
        if (cell > 0) {
            cell += six ? 50 : 100;
            Recalculate();
            gameplay.cannotThrow = 1;
        }
        if (cell >= 0 && Cell(gameplay.dice[0]->number, seat) >= 0) gameplay.jokerEnabled = 1;
    }

    void RunEntry() {
        TScoreCard& card = *gameplay.scorecard;
        if (card.isEnteringScore == 0) return;
        card.enterscore.Manage();
        if (card.enterscore.GetRatio() != 0.0f) return;
        Cell(card.enterscoreNumber, card.enterscorePlayer) = card.enterscorePoints;
        card.enterscore.Clear();
        card.isEnteringScore = 0;
        Recalculate();
        ++entries;
        lastEntry = card.enterscoreNumber;
        switchWait = switchWaitTicks;
    }
};

TEST_F(ComputerAIPacing, FirstActionIsTheThrowRequestAfterThePause) {
    for (int mode : {normal, brenno}) {
        for (int level : {E, M}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", level " + std::to_string(level));
            StartGame(mode, level);
            EXPECT_EQ(TickUntil([&] { return throwsThisTurn == 1; }), idleTicks);
        }
    }
}

TEST_F(ComputerAIPacing, PlacementWithoutAHoldIsEnteredOnTheNextTick) {
    struct Case {
        int mode;
        const char* throwFaces;
        int category;
    };
    const Case cases[] = {{normal, "44444", categoryYatzy}, {brenno, "444444", categoryBrennoYatzy}};
    for (const auto& c : cases) {
        for (int level : {E, M}) {
            SCOPED_TRACE(std::string(c.throwFaces) + ", level " + std::to_string(level));
            StartGame(c.mode, level);
            script = {c.throwFaces};
            ASSERT_GE(TickUntil([&] { return throwsThisTurn == 1; }), 0);
            ASSERT_GE(TickUntil([] { return gameplay.IsGameReadyForComputer() == 1; }), 0);
            // The pause runs from the tick after the dice landed.
            const auto decided = [&] {
                return (c.mode == brenno ? brennoAI.placePoints : normalAI.placePoints) == 1;
            };
            EXPECT_EQ(TickUntil(decided), idleTicks);
            EXPECT_EQ(gameplay.scorecard->isEnteringScore, 0);
            Tick();
            ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1);
            EXPECT_EQ(gameplay.scorecard->enterscoreNumber, c.category);
            // Silent through the entry and the pause before the turn passes.
            for (int t = 0; !(entries == 1 && switchWait == 0); ++t) {
                ASSERT_LT(t, entryTicks + switchWaitTicks);
                Tick();
                ASSERT_EQ(throwsThisTurn, 1);
            }
            EXPECT_EQ(entries, 1);
            EXPECT_EQ(lastEntry, c.category);
        }
    }
}

TEST_F(ComputerAIPacing, HoldWaitsForTheFlightThenPausesAgain) {
    struct Case {
        int mode;
        const char* throwFaces;
        const char* held;
    };
    const Case cases[] = {{normal, "66123", "01"}, {brenno, "612346", "05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throwFaces);
        StartGame(c.mode, E);
        script = {c.throwFaces};
        ASSERT_GE(TickUntil([] { return !DiceSentToHold().empty(); }), 0);
        EXPECT_EQ(DiceSentToHold(), c.held);
        // The next decision (no more sixes to add: throw again) comes once
        // the dice sit in their slots and a fresh pause has run.
        EXPECT_EQ(TickUntil([&] { return throwsThisTurn == 2; }), holdTicks + idleTicks);
    }
}

TEST_F(ComputerAIPacing, ExtraYatzyEndsTheTurnAfterTheHoldsAndAPause) {
    struct Case {
        int mode;
        const char* throwFaces;
        int yatzyCategory;
        int yatzyPoints;
        int category;
    };
    const Case cases[] = {
        {normal, "55555", categoryYatzy, 50, categoryFives},
        {brenno, "333333", categoryBrennoYatzy, 100, categoryThrees},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throwFaces);
        StartGame(c.mode, E);
        Cell(c.yatzyCategory, 0) = c.yatzyPoints;
        script = {c.throwFaces};
        // The level still holds its dice although no throw may follow.
        ASSERT_GE(TickUntil([] { return !DiceSentToHold().empty(); }), 0);
        EXPECT_EQ(gameplay.cannotThrow, 1);
        EXPECT_EQ(TickUntil([] { return gameplay.scorecard->isEnteringScore == 1; }),
                  holdTicks + idleTicks);
        EXPECT_EQ(gameplay.scorecard->enterscoreNumber, c.category);
        EXPECT_EQ(throwsThisTurn, 1);
    }
}

TEST_F(ComputerAIPacing, SavedThrowsAreSpentBeforeTheTurnIsPlaced) {
    StartGame(brenno, E);
    gameplay.players[0]->extraThrows = 2;
    // The sixes are held after the first throw; nothing else ever comes.
    script = {"123466", "1234", "1234", "1234", "1234"};
    ASSERT_GE(TickUntil([] { return gameplay.scorecard->isEnteringScore == 1; }), 0);
    EXPECT_EQ(throwsThisTurn, 5);
    EXPECT_EQ(gameplay.numThrows, 3);
    EXPECT_EQ(gameplay.players[0]->extraThrows, 0);
    EXPECT_EQ(gameplay.scorecard->enterscoreNumber, categorySixes);
}

// A placement decided on the tick before the game was left must neither be
// entered before the next game's first throw nor silence the seat.
TEST_F(ComputerAIPacing, PlacementPendingFromAnAbandonedGameNeverStallsTheNext) {
    for (bool newGameReset : {true, false}) {
        SCOPED_TRACE(newGameReset ? "cleared by the new game" : "still pending at the turn");
        StartGame(normal, M);
        normalAI.placePoints = 1;
        normalAI.putPointsIn = categorySmallStraight;
        if (newGameReset) normalAI.ResetForNewGame();
        // Either way the first thing the seat does is throw: at once after
        // the pause, or one tick later when the stale click was refused.
        EXPECT_EQ(TickUntil([&] { return throwsThisTurn == 1; }),
                  newGameReset ? idleTicks : idleTicks + 1);
        EXPECT_EQ(gameplay.scorecard->isEnteringScore, 0);
        EXPECT_EQ(normalAI.hasPlaced, 0);
        EXPECT_EQ(normalAI.placePoints, 0);
        ASSERT_GE(TickUntil([&] { return entries == 1; }), 0) << "the turn never ended";
    }
}

TEST_F(ComputerAIPacing, HoldThatFindsNoFreeSlotDoesNotStallTheTurn) {
    for (int mode : {normal, brenno}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        StartGame(mode, E);
        // Slots left taken by dice that are not there (a damaged saved game).
        gameplay.holdPosition.fill(0);
        // A pair of sixes every time, which the weaker level wants to hold.
        const char* pair = mode == brenno ? "661234" : "66123";
        script = {pair, pair, pair};
        ASSERT_GE(TickUntil([&] { return entries == 1; }), 0) << "the turn never ended";
        EXPECT_EQ(throwsThisTurn, 3);
        EXPECT_FALSE(AnyDieIn(TDie::stateHeld));
    }
}

}  // namespace
