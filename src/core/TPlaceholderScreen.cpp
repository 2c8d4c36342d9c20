#include "core/TPlaceholderScreen.h"

#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/DrawingLayer.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "platform/Image.h"
#include "resources/LoadingLists.h"
#include "widgets/Globals.h"
#include "widgets/QVLoadingScreen.h"
#include "widgets/TLoadingBar.h"

namespace {

// The loading display as the load screen sets it up: the bar 175 pixels
// above the bottom of the screen over its empty picture, fifteen steps,
// and every step of the loading lists a frame of it.
void ShowLoadingDisplay() {
    ccClsVSync(0, 0, 0);
    LoadingScreen->SpecialLoad(String(), u"loadingbar.png", u"loading.png");
    LoadingScreen->LoadingBar->Centre(ScreenHeight - 175);
    LoadingScreen->LoadingBar->Mode = 1;
    LoadingScreen->SetSteps(15);
    LoadingScreen->CustomDrawFunction = nullptr;
    platform::AutoMidHandle(true);
    LoadingScreen->Draw();
    LoadingBarHook = vqMoveLoadingBar;
}

}  // namespace

int TPlaceholderScreen::Draw() {
    platform::Renderer& r = ccRenderer();
    if (!loaded_) {
        loaded_ = true;
        ShowLoadingDisplay();
        LoadingBarStep();
        LoadSounds();
        LoadImages();
        LoadPak();
        LoadingBarStep();
        // Where the title screen will load its music.
        LoadingBarStep();
        LoadingBarStep();
        LoadingBarStep();
        // Loading blocked for a while; that time must not come back as a
        // burst of catch-up ticks.
        if (Game && Game->FixedRateLogic) Game->FixedRateLogic->Init();
    }
    // The start-up's first images always hold the title picture.
    r.SetBlend(platform::SOLIDBLEND);
    r.SetColor(255, 255, 255);
    r.SetAlpha(1.0f);
    images->Find(u"titlescreen")->Draw(0, 0);
    r.SetBlend(platform::ALPHABLEND);
    return 0;
}
