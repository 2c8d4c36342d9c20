#include "screens/TLoadScreen.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "graphics/DrawHelpers.h"
#include "platform/Image.h"
#include "platform/System.h"
#include "resources/FileHelpers.h"
#include "widgets/Globals.h"
#include "widgets/QVLoadingScreen.h"
#include "widgets/TLoadingBar.h"

int TLoadScreen::Load() { return 0; }
int TLoadScreen::Start() { return 0; }
int TLoadScreen::Logic() { return 0; }

int TLoadScreen::Draw() {
    ccClsVSync(0, 0, 0);
    LoadingScreen->SpecialLoad(String(), u"loadingbar.png", u"loading.png");
    LoadingScreen->LoadingBar->Centre(ScreenHeight - 175);
    // The bar is drawn over its empty picture, so that picture must be
    // there: a missing one stops the start-up like the bar's own.
    LoadingScreen->LoadingBar->Mode = 1;
    if (!LoadingScreen->LoadingBar->EmptyImage) ccLoadBitmap(Game->ImagePath + u"loadingbarempty.png", -1);
    LoadingScreen->SetSteps(15);
    LoadingScreen->CustomDrawFunction = nullptr;
    platform::AutoMidHandle(true);
    LoadingScreen->Draw();
    LoadingScreen->MoveBar();
    if (LoadBehindBar) LoadBehindBar(vqMoveLoadingBar);
    LoadingScreen->MoveBar();
    // The title sees its first arrival from the load screen still being
    // current; its Start then makes it current.
    TitleScreen->Load();
    TitleScreen->Start();
    Game->CurrentTScreen = TitleScreen;
    LoadingScreen->MoveBar();
    LoadingScreen->MoveBar();
    // Every picture and sound was decoded once to be checked: the freed
    // buffers of that lie between what is kept.
    platform::ReturnFreedMemory();
    // The title's fade-in is dropped: the title shows at full brightness.
    Game->GameFade->Active = 0;
    Game->GameFade->Counter = 0.0f;
    return 0;
}
