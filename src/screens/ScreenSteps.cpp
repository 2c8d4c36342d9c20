#include "screens/ScreenSteps.h"

#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/DrawHelpers.h"
#include "graphics/DrawingLayer.h"
#include "graphics/Globals.h"
#include "graphics/ParticleEffects.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TextDrawing.h"
#include "platform/Image.h"
#include "resources/TGameText.h"
#include "widgets/TMenu.h"

void vqFadeOutTo(const std::shared_ptr<TScreen>& screen) {
    if (Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr) == 1) Game->DestinationTScreen = screen;
}

void vqFadeIn() {
    Game->GameFade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
    Game->Mouse->On();
    Game->FixedRateLogic->Init();
}

void vqPointerSparkles() {
    Game->Mouse->ParticleFunc = PointerParticles;
    PointerParticle = images->Find(u"particle1");
}

std::shared_ptr<TMenu> vqScreenMenu(int gap) { return TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, gap); }

void vqCentredBackground(TScreen& screen, const String& name) {
    auto background = images->Find(name);
    background->MidHandle(1);
    screen.Image = background->image;
}

void vqDrawCentredBackground(const TScreen& screen, float x, float y) {
    auto& gfx = ccRenderer();
    gfx.SetBlend(platform::SOLIDBLEND);
    if (screen.Image) {
        gfx.DrawImage(*screen.Image, static_cast<float>(ScreenWidth) / 2.0f + x,
                      static_cast<float>(ScreenHeight) / 2.0f + y, 0);
    }
    gfx.SetBlend(platform::ALPHABLEND);
}

void vqDrawInformation(const String& key, float textY) {
    if (auto panel = images->Find(u"textback")) ccDrawImage(*panel->image, 400.0f, 450.0f, nullptr);
    vqDrawMultiLineTextBitmapFont(ccGameText(key), static_cast<float>(ScreenWidth2), textY, BitMapFont20, 0, 0, 1, 1,
                                  0);
}
