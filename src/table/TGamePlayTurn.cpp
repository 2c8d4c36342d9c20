// The turn cycle of the table: the per-tick dispatcher, the waiting state
// in which a seat throws, holds and scores, the throw with its landing
// spots and the six-dice game's saved throws, the extra Yatzy with its
// bonus and the joker, and the switch to the next seat.
#include <algorithm>

#include "core/Globals.h"
#include "core/Input.h"
#include "graphics/Globals.h"
#include "graphics/TParticleList.h"
#include "platform/Random.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TSaveData.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TState.h"
#include "table/TableSound.h"

namespace {

// A throw lands its dice on the first eight table spots only.
constexpr int throwSpots = 8;
// What an extra Yatzy adds to the Yatzy cell.
constexpr int extraYatzyNormal = 100;
constexpr int extraYatzyBrenno = 50;

}  // namespace

int TGamePlay::Logic() {
    if (IsTableLogicStopped() != 0) return 0;
    DoCrossFade();
    DoVictoryParticles();

    const TPlayer* seat = CurrentSeat();
    if (!seat || seat->isHuman != 0) {
        if (throwGlow) throwGlow->Logic();
        playerinput->Logic();
    } else {
        if (IsBrenno())
            computerAIBrenno->Logic();
        else
            computerAInormal->Logic();
        if (AIwaitCounter.GetRatio() > 0.0f) SwitchToNextPlayer();
    }

    if (showSwitchUserMessage != 0) {
        switchedUserCounter.Manage();
        if (switchedUserCounter.GetRatio() == 0.0f) showSwitchUserMessage = 0;
    }

    switch (state) {
        case stateStartShowUsers: LogicStartShowUsers(); break;
        case stateShowUsers: LogicShowUsers(); break;
        case stateStartGame: LogicStartGame(); break;
        case stateWaitForPlayer: LogicWaitForPlayer(); break;
        case stateThrowingDice: LogicThrowingDice(); break;
        case stateStartGameOver: LogicStartGameOver(); break;
        case stateShowGameFinishedMessage: LogicShowGameFinishedMessage(); break;
        default: break;
    }

    if (scorecard) {
        if (currentMode == modeNormal)
            scorecard->LogicNormal();
        else
            scorecard->LogicBrenno();
    }

    if (bonusCounter > 0.0f) {
        LogicBonusMessage();
    } else {
        if (waitWithSwitch != 0) SwitchToNextPlayer();
        if (states.showVictoryParticles != 0) states.showVictoryParticles = 0;
    }

    // Sparks of a burst that has ended fly on until none is left.
    if (VictoryParticles && states.showVictoryParticles == 0 && states.stateFinished == 0 &&
        VictoryParticles->Count() == 0)
        VictoryParticles.reset();

    if (KeyHit(27) == 1) EscapePressed();
    if (KeyHit(13) == 1) EnterPressed();
    return 0;
}

int TGamePlay::LogicWaitForPlayer() {
    if (LogicTutorial() == 1) return 0;
    const TPlayer* seat = CurrentSeat();
    const bool human = !seat || seat->isHuman != 0;
    if (numThrows == maxThrows) {
        ShowTutorial2 = 0;
        if (ShowTutorial3 != 0) ShowTutorialPage(3);
        if (human) MovePleaseEnter();
    } else if (numThrows == 1 && ShowTutorial2 != 0) {
        ShowTutorialPage(2);
    }

    // A request made while a bonus message runs is dropped, not kept; one
    // made while a die flies to or from its slot waits for no one either
    // (the seat's input refuses it already).
    if (playerMadeAThrow != 0 && bonusCounter == 0.0f && IsDieInFlight() == 0) {
        ShowTutorial1 = 0;
        StartThrow();
        playerMadeAThrow = 0;
        bool rolling = false;
        for (int i = 0; i < NumDiceInPlay(); ++i)
            if (dice[i] && dice[i]->state == TDie::stateInThrow) rolling = true;
        if (rolling) vqPlayTableSound(u"cast");
    }

    if (holdingDice >= 0) {
        // The index may come from a saved game: only a die in play is asked.
        if (holdingDice < NumDiceInPlay() && dice[holdingDice]) dice[holdingDice]->ClickedOn();
        holdingDice = -1;
    }

    for (int i = 0; i < NumDiceInPlay(); ++i)
        if (dice[i]) dice[i]->Logic();
    return 0;
}

int TGamePlay::MovePleaseEnter() {
    const float stop = static_cast<float>((scorecard ? scorecard->posx : 0) + TScoreCard::scoreAreaRight);
    if (!(pleaseEnterX > stop || pleaseEnterSpeed != 0.0f)) return 0;
    pleaseEnterSpeed += Delta * 0.015f;
    pleaseEnterX -= pleaseEnterSpeed;
    if (pleaseEnterX < stop) {
        pleaseEnterSpeed = -(pleaseEnterSpeed / 5.0f);
        pleaseEnterX = stop;
    }
    return 0;
}

int TGamePlay::StartThrow() {
    // A turn's first throw counts from 0 whatever a saved game said, so a
    // damaged count can neither take the turn's throws away (the seat
    // could then neither throw nor score) nor add to them.
    if (hasThrownThisRound == 0) numThrows = 0;
    numThrows = std::clamp(numThrows, 0, maxThrows);
    if (numThrows >= maxThrows) return 0;
    std::array<bool, throwSpots> taken{};
    for (int i = 0; i < maxDice; ++i) {
        TDie* die = dice[i].get();
        if (!die) continue;
        // Held dice, and dice on their way to or from a slot, stay put.
        if (die->state == TDie::stateHeld || die->state == TDie::stateFlyToHeld) continue;
        int spot = 0;
        do {
            spot = platform::Rand(0, throwSpots - 1);
        } while (taken[spot]);
        taken[spot] = true;
        die->goalx = static_cast<float>(tableSpotX[spot]);
        die->goaly = static_cast<float>(tableSpotY[spot]);
        die->InitThrow(i);
    }

    TPlayer* seat = CurrentSeat();
    if (IsBrenno() && seat && seat->extraThrows > 0)
        --seat->extraThrows;
    else
        ++numThrows;
    hasThrownThisRound = 1;
    // The joker belongs to the throw that showed the Yatzy; the landing of
    // this one decides afresh.
    jokerEnabled = 0;
    state = stateThrowingDice;
    return 0;
}

int TGamePlay::LogicThrowingDice() {
    bool rolling = false;
    for (int i = 0; i < NumDiceInPlay(); ++i) {
        if (!dice[i]) continue;
        dice[i]->Logic();
        if (dice[i]->state == TDie::stateInThrow) rolling = true;
    }
    if (!rolling) {
        state = stateWaitForPlayer;
        Check2ndYatzy();
    }
    return 0;
}

int* TGamePlay::CurrentYatzyCell() {
    if (!scorecard || currentPlayer < 0 || currentPlayer >= numSeats) return nullptr;
    if (IsBrenno()) return &scorecard->categoryPointsBrenno[categoryBrennoYatzy][currentPlayer];
    return &scorecard->categoryPointsNormal[categoryYatzy][currentPlayer];
}

int TGamePlay::Check2ndYatzy() {
    const int alike = IsBrenno() ? veviduBrenno->GetPointsBrennoVevidu() : vevidu->GetPointsVevidu();
    if (alike <= 0) return 0;
    int* yatzy = CurrentYatzyCell();
    if (!yatzy) return 0;

    if (*yatzy > 0) {
        const TPlayer* seat = CurrentSeat();
        if (seat && seat->isHuman != 0) {
            bonusfile = IsBrenno() ? u"bonusbrennoyatzybonus" : u"bonusyatzybonus";
            bonusCounter = BonusMessageStage1Time;
        }
        *yatzy += IsBrenno() ? extraYatzyBrenno : extraYatzyNormal;
        if (IsBrenno())
            scorecard->ReCalculateBrenno();
        else
            scorecard->ReCalculateNormal();
        cannotThrow = 1;
    }

    const int face = dice[0] ? dice[0]->number : 0;
    if (*yatzy >= 0 && face >= categoryOnes && face <= categorySixes) {
        const int upper = IsBrenno() ? scorecard->categoryPointsBrenno[face][currentPlayer]
                                     : scorecard->categoryPointsNormal[face][currentPlayer];
        if (upper >= 0) jokerEnabled = 1;
    }
    return 0;
}

int TGamePlay::SwitchToNextPlayer() {
    TPlayer* seat = CurrentSeat();
    if (seat && seat->isHuman == 0) {
        // The computer's score stays on show for a moment: the first call
        // starts the pause, Logic calls again every tick until it is over.
        if (!(AIwaitCounter.GetRatio() > 0.0f)) {
            AIwaitCounter.Clear();
            AIwaitCounter.Init(1500, 0, 0, 0, 0);
            AIwaitCounter.Start();
            return 0;
        }
        AIwaitCounter.Manage();
        if (AIwaitCounter.GetRatio() > 0.0f) return 0;
        AIwaitCounter.Clear();
    }

    if (IsBrenno() && seat) seat->extraThrows += maxThrows - std::clamp(numThrows, 0, maxThrows);
    numThrows = 0;
    for (int i = 0; i < NumDiceInPlay(); ++i)
        if (dice[i]) dice[i]->state = TDie::stateNotInPlay;
    hasThrownThisRound = 0;

    const int previous = currentPlayer;
    // A seat number from a saved game outside the seats in play starts the
    // round again at seat 0.
    const int next = currentPlayer + 1;
    currentPlayer = next >= 1 && next < std::clamp(numPlayers, 1, numSeats) ? next : 0;
    if (currentPlayer != previous) {
        switchedUserCounter.Clear();
        switchedUserCounter.Init(2000, 0, 0, 0, 0);
        switchedUserCounter.Start();
        showSwitchUserMessage = 1;
    }

    holdPosition.fill(-1);
    // Only a human seat's input rebuilds the card's hover every tick; the
    // next seat starts without the last one's preview or description.
    if (scorecard) {
        scorecard->showScore = 0;
        scorecard->showdescription = 0;
    }
    auto resetForTurn = [](auto& computer) {
        computer.hasPlaced = 0;
        computer.wasAvailableLastFrame = 0;
        computer.focusOnCategory = -1;
    };
    if (IsBrenno())
        resetForTurn(*computerAIBrenno);
    else
        resetForTurn(*computerAInormal);
    pleaseEnterX = static_cast<float>(ScreenWidth + 100);
    waitWithSwitch = 0;
    jokerEnabled = 0;
    cannotThrow = 0;

    // The saved game is the table at the start of seat 0's turn.
    if (currentPlayer == 0 && currentProfile && currentProfile->savedata) {
        currentProfile->savedata->hasSavedProgress = 1;
        currentProfile->Save();
    }

    for (int i = 0; i < NumDiceInPlay(); ++i)
        if (dice[i]) dice[i]->StartFlyOffScreen();
    return 0;
}
