// The application object's drawing that takes a sprite or a picture of the
// screen: the paused overlay and the screenshot.
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TSprite.h"

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    SpritePaused = TSprite::Create(image, 0.0f, 0.0f);
    SpritePaused->Centre();
    return 0;
}

int TGame::ShowPaused() {
    if ((Paused == 0 && Suspended == 0) || !SpritePaused) return 0;
    platform::Renderer& r = ccRenderer();
    r.SetBlend(blendAlpha);
    if (DimWhenPaused == 1) {
        r.SetColor(0, 0, 0);
        r.SetAlpha(0.5f);
        r.DrawRect(0.0f, 0.0f, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    }
    r.SetColor(255, 255, 255);
    r.SetAlpha(1.0f);
    SpritePaused->Draw();
    return 0;
}

int TGame::TakeScreenshot() {
    ccScreenShot(UseCorrectPath != 0 ? SubPath : String());
    FlushKeys();
    FixedRateLogic->Init();
    return 0;
}
