// The least table screen until table play brings its own: it starts with
// a fade-in and shows the table's first background.
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "table/TGameScreen.h"

int TGameScreen::Load() { return 0; }

int TGameScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
    return 0;
}

int TGameScreen::Logic() { return 0; }
int TGameScreen::Draw() { return TScreen::Draw(); }
int TGameScreen::StartNewGame() { return 0; }
