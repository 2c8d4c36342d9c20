#include "core/TPlaceholderScreen.h"

#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "graphics/DrawingLayer.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "resources/LoadingLists.h"

int TPlaceholderScreen::Draw() {
    platform::Renderer& r = ccRenderer();
    if (!loaded_) {
        loaded_ = true;
        LoadSounds();
        LoadImages();
        LoadPak();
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
