/*
 * Takes the choice of variant and prepares the shared gameplay object for it. Logic polls the two
 * menus and passes a click on a variant to Choose, which starts the fade to the opponents screen
 * and resets the table. Only seat 0 is named here.
 */
#include "screens/TPlayScreen.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "screens/ScreenSteps.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TGameScreen.h"
#include "table/TPlayer.h"
#include "widgets/TMenu.h"

TPlayScreen::~TPlayScreen() = default;

int TPlayScreen::Load() {
    vqLoadChoiceScreen(*this, u"playoptionsheader", u"modenormal", u"modebrenno", MainMenu, GameMenu);
    return 0;
}

int TPlayScreen::Start() {
    TScreen::Start();
    vqFadeIn();
    Game->IgnoreEscapeKey = 0;
    // Both flags are zeroed on each entry, so a value left from an earlier visit does not carry
    // over into the next game.
    LoadSaveProgress = 0;
    ShouldLoadProgress = 0;
    return 0;
}

// Clear has to come before the mode and the name, so that the reset cannot undo them. Without a
// current profile, seat 0 gets an empty name.
void TPlayScreen::Choose(int mode) {
    vqFadeOutTo(OpponentScreen);
    gameplay.Clear();
    gameplay.currentMode = mode;
    gameplay.players[0]->name = currentProfile ? currentProfile->Name : String();
}

int TPlayScreen::Logic() {
    Header->ManageGlow();
    MainMenu->Manage(0.0f, 0.0f);
    GameMenu->Manage(0.0f, 0.0f);
    if (GameMenu->Clicked(u"modenormal") != 0) Choose(TGamePlay::modeNormal);
    if (GameMenu->Clicked(u"modebrenno") != 0) Choose(TGamePlay::modeBrenno);
    if (MainMenu->Clicked(u"back") != 0) vqFadeOutTo(TitleScreen);
    return 0;
}

int TPlayScreen::Draw() {
    vqDrawChoiceScreen(*this, x, y, *MainMenu, *GameMenu, {u"modenormal", u"Yatzy Information", 423.0f},
                       {u"modebrenno", u"Brenno Yatzy Information", 423.0f});
    return 0;
}

int TPlayScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}

int TPlayScreen::StartGame() {
    Game->Mouse->Off();
    vqFadeOutTo(GameScreen);
    return 0;
}
