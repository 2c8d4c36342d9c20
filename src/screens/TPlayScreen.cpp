#include "screens/TPlayScreen.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/TSprite.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "rules/TPlayer.h"
#include "screens/Globals.h"
#include "screens/ScreenSteps.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TGameScreen.h"
#include "widgets/TMenu.h"

TPlayScreen::~TPlayScreen() = default;

int TPlayScreen::Load() {
    vqCentredBackground(*this, u"playscreen");
    HeaderLoad(u"playoptionsheader", static_cast<float>(ScreenWidth) / 2.0f, 60.0f, 1);
    MainMenu = vqScreenMenu(0);
    GameMenu = vqScreenMenu(0);
    GameMenu->MakeRow(30);
    GameMenu->AddQuick(u"modenormal", String())->ScaleOnMOMax = 1.15f;
    GameMenu->AddQuick(u"modebrenno", String())->ScaleOnMOMax = 1.15f;
    MainMenu->AddQuick(u"backtiny", u"back")->ScaleOnMOMax = 1.15f;
    GameMenu->Gap = 30;
    GameMenu->SetY(215.0f);
    MainMenu->MakeRow(15);
    MainMenu->SetY(520.0f);
    vqPointerSparkles();
    Game->FadeMusic = 0;
    Header->SetGlow(3, 0.0f, 0.25f, 0.0f, 0.5f);
    platform::SeedRnd(platform::GetClock().Millisecs());
    return 0;
}

int TPlayScreen::Start() {
    TScreen::Start();
    vqFadeIn();
    Game->IgnoreEscapeKey = 0;
    LoadSaveProgress = 0;
    ShouldLoadProgress = 0;
    return 0;
}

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
    vqDrawCentredBackground(*this, x, y);
    Header->Draw();
    if (GameMenu->MouseOver(u"modenormal") != 0) vqDrawInformation(u"Yatzy Information", 423.0f);
    if (GameMenu->MouseOver(u"modebrenno") != 0) vqDrawInformation(u"Brenno Yatzy Information", 423.0f);
    MainMenu->Draw(0.0f, 0.0f);
    GameMenu->Draw(0.0f, 0.0f);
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
