// The table's timed moments around the turns: the opening's three stages,
// the bonus message that praises a good entry or an extra Yatzy, the end of
// the game with the ranking and the high-score lists, and playing again.
#include "core/Globals.h"
#include "graphics/Globals.h"
#include "graphics/TParticleList.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TSaveData.h"
#include "resources/TVeviduHighScoreList.h"
#include "table/Globals.h"
#include "table/QVEndLevelMenu.h"
#include "table/TGameGUI.h"
#include "table/TGameMenu.h"
#include "table/TGamePlay.h"
#include "table/TState.h"
#include "table/TableSound.h"
#include "widgets/TMenu.h"

namespace {

// The opening's stages and the pause after the last score, in ms.
constexpr int showUsersLength = 1600;
constexpr int startGameLength = 1300;
constexpr int gameOverPause = 2000;
constexpr int startingBannerLength = 2000;
// The bonus message's later stages, in ticks.
constexpr float bonusStage2Ticks = 250.0f;
constexpr float bonusStage3Ticks = 100.0f;

// Clears the timer and runs it once for the given length.
void Restart(TAnimation& timer, int milliseconds) {
    timer.Clear();
    timer.Init(milliseconds, 0, 0, 0, 0);
    timer.Start();
}

// One tick of a timed stage; true once its timer has run out.
bool StageOver(TAnimation& timer) {
    timer.Manage();
    return timer.GetRatio() == 0.0f;
}

}  // namespace

int TGamePlay::IsTableLogicStopped() const {
    if (!gameGUI) return 0;
    return (gameGUI->gameMenu && gameGUI->gameMenu->Active != 0) || gameGUI->DoNotProcessLogic() != 0 ? 1 : 0;
}

int TGamePlay::EscapePressed() {
    if (gameGUI) {
        gameGUI->ShowQuitInput = 1;
        gameGUI->ShowRestartInput = 0;
    }
    return 0;
}

int TGamePlay::EnterPressed() { return 0; }

int TGamePlay::PlayerPressedOKInput() {
    if (gameGUI && gameGUI->endLevelMenu) gameGUI->endLevelMenu->Init(-1, -1);
    states.disableButtons = 0;
    return 0;
}

int TGamePlay::LogicStartShowUsers() {
    if (!StageOver(generalCounter)) return 0;
    state = stateShowUsers;
    Restart(generalCounter, showUsersLength);
    return 0;
}

int TGamePlay::LogicShowUsers() {
    if (!StageOver(generalCounter)) return 0;
    state = stateStartGame;
    Restart(generalCounter, startGameLength);
    return 0;
}

int TGamePlay::LogicStartGame() {
    if (!StageOver(generalCounter)) return 0;
    vqPlayTableSound(u"startgame");
    state = stateWaitForPlayer;
    if (numPlayers > 1) {
        Restart(switchedUserCounter, startingBannerLength);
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
            // The picture grows and turns in at twice the pace.
            bonusCounter -= 2.0f * Delta;
            if (!(bonusCounter > 0.0f)) {
                bonusCounter = bonusStage2Ticks;
                bonusMessageStage = 2;
                if (bonusfile == u"bonusgreat") {
                    vqPlayTableSound(u"bonus");
                } else {
                    // Every Yatzy message gets applause and bursts until it ends.
                    vqPlayTableSound(u"applause2");
                    VictoryParticles = TParticleList::Create();
                    states.showVictoryParticles = 1;
                }
            }
            break;
        case 2:
            bonusCounter -= Delta;
            if (!(bonusCounter > 0.0f)) {
                bonusCounter = bonusStage3Ticks;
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
    Restart(generalCounter, gameOverPause);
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
    if (!StageOver(generalCounter)) return 0;
    state = stateShowGameFinishedMessage;
    if (gameGUI)
        gameGUI->InitFinishState();
    else
        states.StartFinished();
    return 0;
}

int TGamePlay::LogicShowGameFinishedMessage() {
    if (!GameOverMenu) return 0;
    GameOverMenu->Manage(0.0f, 0.0f);
    // Enter and Space press "playagain" too.
    if (GameOverMenu->Clicked(u"playagain") != 0) {
        VictoryParticles.reset();
        PlayAgain();
        return 0;
    }
    if (GameOverMenu->Clicked(u"selectopponents") != 0) {
        if (gameGUI) gameGUI->BackToSelectOpponent();
        VictoryParticles.reset();
    }
    if (GameOverMenu->Clicked(u"exittomenu") != 0) {
        if (gameGUI) gameGUI->BackToMenu();
        VictoryParticles.reset();
    }
    return 0;
}

int TGamePlay::PlayAgain() {
    const int seats = numPlayers;
    const int mode = currentMode;
    Clear();
    numPlayers = seats;
    currentMode = mode;
    Init();
    return 0;
}
