#include "table/TGameScreen.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TParticleList.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "table/Globals.h"
#include "table/TGameGUI.h"
#include "table/TGamePlay.h"

namespace {

// The banner of a continued game is shorter than a new game's.
constexpr int continuedBannerLength = 1200;

}  // namespace

int TGameScreen::Load() {
    // The pointer leaves no sparkles on the table.
    Game->Mouse->ParticleList->Clear();
    Game->Mouse->ParticleFunc = nullptr;
    VictoryParticles = nullptr;
    Game->FadeMusic = 0;
    gameGUI = std::make_shared<TGameGUI>();
    gameGUI->Load();
    leaving_ = 0;
    return 0;
}

int TGameScreen::Start() {
    TScreen::Start();
    gameGUI->Start();
    // Until the fade-in has ended the core runs no logic of this screen, so
    // the opening's timers begin only then; the table is drawn throughout.
    Game->GameFade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
    Game->Mouse->On();
    // Escape belongs to the table, which asks whether to leave.
    Game->IgnoreEscapeKey = 1;
    ccFlushAll();
    StartNewGame();
    return 0;
}

int TGameScreen::StartNewGame() {
    if (LoadSaveProgress == 0) {
        gameplay.Init();
        return 0;
    }
    gameplay.Clear();
    gameplay.Init();
    if (currentProfile) currentProfile->Load();
    LoadSaveProgress = 0;
    if (gameplay.numPlayers < 1) {
        // Nothing could be read: back to the title, with nothing written
        // and without a table that has no seats.
        leaving_ = 1;
        Game->GameFade->Finish();
        Game->DestinationTScreen = TitleScreen;
        if (TitleScreen) Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
        return 0;
    }
    // Tutorials of the variant just read have been seen already.
    if (gameplay.IsBrenno() != 0) {
        ShowTutorial4 = 0;
    } else {
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial5 = 0;
    }
    if (gameplay.numPlayers > 1) {
        gameplay.switchedUserCounter.Clear();
        gameplay.switchedUserCounter.Init(continuedBannerLength, 0, 0, 0, 0);
        gameplay.switchedUserCounter.Start();
        gameplay.showSwitchUserMessage = 2;
    }
    return 0;
}

int TGameScreen::Logic() {
    if (leaving_ != 0) return 0;
    gameGUI->Logic();
    gameplay.Logic();
    return 0;
}

int TGameScreen::Draw() {
    auto& gfx = ccRenderer();
    gfx.SetClsColor(0, 0, 0);
    gfx.Cls();
    if (leaving_ != 0) return 0;
    gfx.SetBlend(blendAlpha);
    gameplay.Draw();
    gameGUI->Draw();
    return 0;
}
