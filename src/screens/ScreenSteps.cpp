/*
 * Holds the steps that menu screens share: fading between screens, placing and drawing the
 * background, and the whole load and frame of a screen with two choices. A screen first runs
 * vqLoadChoiceScreen, which sets its image, heading and both menus, because vqDrawChoiceScreen
 * uses the heading and menus without asking whether they exist. Leaving goes through vqFadeOutTo,
 * where the destination changes only when the fade reports that it started.
 */
#include "screens/ScreenSteps.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/ParticleEffects.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TSprite.h"
#include "graphics/TextDrawing.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"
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
    // The drawing step places the picture at the middle of the screen, and it is centred there
    // because its handle is moved to its own middle here. The name must be one the image bank
    // holds.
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
    // Set even when there was no picture, since the heading, panels and buttons that follow are
    // drawn with this blend.
    gfx.SetBlend(platform::ALPHABLEND);
}

void vqDrawInformation(const String& key, float textY) {
    // The panel is optional: without its picture the text is still drawn, at the same place.
    if (auto panel = images->Find(u"textback")) ccDrawImage(*panel->image, 400.0f, 450.0f, nullptr);
    vqDrawMultiLineTextBitmapFont(ccGameText(key), static_cast<float>(ScreenWidth2), textY, BitMapFont20, 0, 0, 1, 1,
                                  0);
}

void vqLoadChoiceScreen(TScreen& screen, const String& heading, const String& first, const String& second,
                        std::shared_ptr<TMenu>& mainMenu, std::shared_ptr<TMenu>& gameMenu) {
    vqCentredBackground(screen, u"playscreen");
    screen.HeaderLoad(heading, static_cast<float>(ScreenWidth) / 2.0f, 60.0f, 1);
    mainMenu = vqScreenMenu(0);
    gameMenu = vqScreenMenu(0);
    // Laid out as a row while empty, then filled with the gap 0: the two
    // choices stand one under the other, touching.
    gameMenu->MakeRow(30);
    // At 1.15 a choice grows by at most 15 percent.
    gameMenu->AddQuick(first, String())->ScaleOnMOMax = 1.15f;
    gameMenu->AddQuick(second, String())->ScaleOnMOMax = 1.15f;
    mainMenu->AddQuick(u"backtiny", u"back")->ScaleOnMOMax = 1.15f;
    // Changed only after both buttons are in, so that it has no part in how they were placed.
    gameMenu->Gap = 30;
    gameMenu->SetY(215.0f);
    mainMenu->MakeRow(15);
    mainMenu->SetY(520.0f);
    vqPointerSparkles();
    Game->FadeMusic = 0;
    screen.Header->SetGlow(3, 0.0f, 0.25f, 0.0f, 0.5f);
    // Seeding from the clock gives each visit its own random sequence.
    platform::SeedRnd(platform::GetClock().Millisecs());
}

void vqDrawChoiceScreen(const TScreen& screen, float x, float y, TMenu& mainMenu, TMenu& gameMenu,
                        const TChoiceNote& first, const TChoiceNote& second) {
    vqDrawCentredBackground(screen, x, y);
    screen.Header->Draw();
    // The notes come before the menus, so a button that overlaps the panel stays visible on top of
    // it.
    for (const TChoiceNote* note : {&first, &second})
        if (gameMenu.MouseOver(note->choice) != 0) vqDrawInformation(note->key, note->textY);
    mainMenu.Draw(0.0f, 0.0f);
    gameMenu.Draw(0.0f, 0.0f);
}
