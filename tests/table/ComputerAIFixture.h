#pragma once
// A computer seat at a bare table: one seat of the wanted level, the dice
// laid as the test says (some of them held in their slots), the card placed
// where the table puts it, no tutorial in the way. Decide runs one
// decision of the player and describes what it did, so that a position
// reads as one line of a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "resources/ConfigIni.h"
#include "table/TComputerAIBrenno.h"
#include "table/TComputerAINormal.h"
#include "table/TDie.h"
#include "table/TScoreCard.h"

class ComputerAIFixture : public TableFixture {
protected:
    static constexpr int levelEasy = 0;    // shown as "Normal"
    static constexpr int levelMedium = 1;  // shown as "Hard"

    void SetUp() override { SetUpSeat(TGamePlay::modeNormal, levelMedium); }

    void TearDown() override {
        ShowTutorial5 = savedTutorial5_;
        gameplay.numThrows = 0;
        gameplay.hasThrownThisRound = 0;
        gameplay.cannotThrow = 0;
        gameplay.playerMadeAThrow = 0;
        gameplay.holdPosition.fill(-1);
        gameplay.numDice = 5;
        for (auto& seat : gameplay.players)
            if (seat) *seat = TPlayer{};
        TableFixture::TearDown();
    }

    // One computer seat of the level, after its first throw of the turn.
    void SetUpSeat(int mode, int level) {
        SetUpTable(mode, 1);
        savedTutorial5_ = ShowTutorial5;
        ShowTutorial5 = 0;
        const bool brenno = mode == TGamePlay::modeBrenno;
        gameplay.numDice = brenno ? 6 : 5;
        gameplay.scorecard->posx = 5;
        gameplay.scorecard->posy = brenno ? 8 : 42;
        for (auto& seat : gameplay.players)
            if (!seat) seat = std::make_unique<TPlayer>();
        gameplay.players[0]->isHuman = 0;
        gameplay.players[0]->aiDifficulty = level;
        gameplay.state = TGamePlay::stateWaitForPlayer;
        gameplay.numThrows = 1;
        gameplay.hasThrownThisRound = 1;
        gameplay.cannotThrow = 0;
        gameplay.playerMadeAThrow = 0;
        gameplay.holdPosition.fill(-1);
        for (int i = 0; i < maxDice; ++i) {
            TDie& die = *gameplay.dice[i];
            die.index = i;
            die.x = die.goalx = static_cast<float>(tableSpotX[i]);
            die.y = die.goaly = static_cast<float>(tableSpotY[i]);
        }
    }

    // Lays the faces on the table; an 'h' in held puts that die in the next
    // free hold slot, as a finished hold flight leaves it.
    static void LayHeld(const char* faces, const char* held) {
        Lay(faces);
        for (int i = 0; held && held[i] && i < maxDice; ++i) {
            if (held[i] != 'h') continue;
            TDie& die = *gameplay.dice[i];
            const int slot = gameplay.GetFreeHoldPosition();
            gameplay.holdPosition[slot] = i;
            die.currentHoldSpot = slot;
            die.state = TDie::stateHeld;
        }
    }

    // The dice in play that are on their way into a hold slot, as digits.
    static std::string DiceSentToHold() {
        std::string sent;
        for (int i = 0; i < gameplay.numDice; ++i)
            if (gameplay.dice[i]->state == TDie::stateFlyToHeld) sent += static_cast<char>('0' + i);
        return sent;
    }

    // One decision on a ready table whose pause is over: "hold 013" (the
    // dice sent to the hold), "throw" (the throw request), "place 13" (the
    // category whose entry the next tick's click started), or "nothing".
    template <class TAI>
    static std::string Decide(TAI& ai) {
        ai.wasAvailableLastFrame = 1;
        ai.idleCounter.Clear();
        ai.Logic();
        std::string outcome;
        const auto add = [&](const std::string& part) {
            outcome += (outcome.empty() ? "" : "; ") + part;
        };
        const std::string sent = DiceSentToHold();
        if (!sent.empty()) add("hold " + sent);
        if (gameplay.playerMadeAThrow == 1) add("throw");
        if (ai.placePoints == 1) {
            if (!sent.empty()) {
                add("place after the hold");
            } else {
                ai.Logic();
                const TScoreCard& card = *gameplay.scorecard;
                add(card.isEnteringScore == 1 ? "place " + std::to_string(card.enterscoreNumber)
                                              : std::string("place refused"));
            }
        }
        return outcome.empty() ? "nothing" : outcome;
    }

private:
    int savedTutorial5_ = 0;
};
