// The table's moments around the turns, in the least form that lets a game
// run from its opening to its end on a bare table: the opening's three
// timed stages, the bonus message's stages, the end of the game with the
// ranking and the high-score lists, and playing again. The tutorial pages,
// the backgrounds, the victory bursts, the overlay and the game-over menu
// are not there yet, so their steps do nothing here. The table screen's
// issue replaces this file.
#include "core/Globals.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TVeviduHighScoreList.h"
#include "screens/TSaveData.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TState.h"
#include "table/TableSound.h"

namespace {

// Clears the timer and runs it once for the given length.
void Restart(TAnimation& timer, int milliseconds) {
    timer.Clear();
    timer.Init(milliseconds, 0, 0, 0, 0);
    timer.Start();
}

}  // namespace

int TGamePlay::InitBackground() { return 0; }

int TGamePlay::InitTutorials() { return 0; }

int TGamePlay::ShowTutorialPage(int page) {
    (void)page;
    return 0;
}

int TGamePlay::LogicTutorial() { return 0; }

int TGamePlay::IsTableLogicStopped() const { return 0; }

int TGamePlay::DoCrossFade() { return 0; }

int TGamePlay::DoVictoryParticles() { return 0; }

int TGamePlay::EscapePressed() { return 0; }

int TGamePlay::EnterPressed() { return 0; }

int TGamePlay::LogicStartShowUsers() {
    generalCounter.Manage();
    if (generalCounter.GetRatio() == 0.0f) {
        state = stateShowUsers;
        Restart(generalCounter, 1600);
    }
    return 0;
}

int TGamePlay::LogicShowUsers() {
    generalCounter.Manage();
    if (generalCounter.GetRatio() == 0.0f) {
        state = stateStartGame;
        Restart(generalCounter, 1300);
    }
    return 0;
}

int TGamePlay::LogicStartGame() {
    generalCounter.Manage();
    if (generalCounter.GetRatio() != 0.0f) return 0;
    vqPlayTableSound(u"startgame");
    state = stateWaitForPlayer;
    if (numPlayers > 1) {
        Restart(switchedUserCounter, 2000);
        showSwitchUserMessage = 2;
    }
    return 0;
}

int TGamePlay::LogicBonusMessage() {
    switch (bonusMessageStage) {
        case 0:
            bonusMessageStage = 1;
            break;
        case 1:
            bonusCounter -= 2.0f * Delta;
            if (!(bonusCounter > 0.0f)) {
                bonusCounter = 250.0f;
                bonusMessageStage = 2;
                if (bonusfile == u"bonusgreat") {
                    vqPlayTableSound(u"bonus");
                } else {
                    vqPlayTableSound(u"applause2");
                    states.showVictoryParticles = 1;
                }
            }
            break;
        case 2:
            bonusCounter -= Delta;
            if (!(bonusCounter > 0.0f)) {
                bonusCounter = 100.0f;
                bonusMessageStage = 3;
            }
            break;
        default:
            bonusCounter -= Delta;
            if (!(bonusCounter > 0.0f)) {
                bonusCounter = 0.0f;
                bonusMessageStage = 0;
            }
            break;
    }
    return 0;
}

int TGamePlay::StartGameOverState() {
    // The game is over: the profile keeps no saved game of it.
    if (currentProfile && currentProfile->savedata) {
        currentProfile->savedata->hasSavedProgress = 0;
        currentProfile->Save();
    }
    state = stateStartGameOver;
    Restart(generalCounter, 2000);
    if (scorecard) scorecard->GetIndexOfPositions(p1, p2, p3, p4);
    DoHighscoreCheck();
    return 0;
}

int TGamePlay::DoHighscoreCheck() {
    const auto& list = IsBrenno() ? HighscoreListBrenno : HighscoreListNormal;
    if (!list) return 0;
    // In seat order, so of two equal scores the lower seat ranks first.
    for (int seat = 0; seat < numPlayers && seat < numSeats; ++seat) {
        const TPlayer* player = players[seat].get();
        if (!player || player->isHuman == 0) continue;
        if (list->GetPosition(player->score) > 0) {
            list->Insert(player->name, player->score);
            list->Save();
        }
    }
    return 0;
}

int TGamePlay::LogicStartGameOver() {
    generalCounter.Manage();
    if (generalCounter.GetRatio() == 0.0f) {
        state = stateShowGameFinishedMessage;
        states.StartFinished();
    }
    return 0;
}

int TGamePlay::LogicShowGameFinishedMessage() { return 0; }

int TGamePlay::PlayAgain() {
    const int seats = numPlayers;
    const int mode = currentMode;
    Clear();
    numPlayers = seats;
    currentMode = mode;
    Init();
    return 0;
}
