/*
 * Lets the player change the volumes, the full-screen state and the tutorial pages, and keeps each
 * control showing the value it stands for. The settings live in Game and the ShowTutorial globals,
 * and the screen holds only the widgets. Load creates those widgets from the current settings, so
 * it must run before Logic and Draw. Logic then polls them, writes each change straight back and
 * reloads a check button after its setting has changed.
 */
#include "screens/TOptionsScreen.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TSprite.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "resources/ConfigIni.h"
#include "screens/ScreenSteps.h"
#include "widgets/TMenu.h"
#include "widgets/TSlider.h"

namespace {

// One page still on counts as on. With flags 1, 0, 0, 0, 0 the button shows a check, and the first
// click turns all five off, the next one all five on.
int AnyTutorialOn() {
    return ShowTutorial1 != 0 || ShowTutorial2 != 0 || ShowTutorial3 != 0 || ShowTutorial4 != 0 || ShowTutorial5 != 0
               ? 1
               : 0;
}

void SetAllTutorials(int on) {
    for (int* flag : {&ShowTutorial1, &ShowTutorial2, &ShowTutorial3, &ShowTutorial4, &ShowTutorial5}) *flag = on;
}

void DrawLabel(const String& name, float px, float py) {
    if (auto picture = images->Find(name)) ccDrawImage(*picture->image, px, py, nullptr);
}

}  // namespace

TOptionsScreen::~TOptionsScreen() = default;

int TOptionsScreen::Load() {
    vqCentredBackground(*this, u"titlescreen");
    HeaderLoad(u"optionsheader", static_cast<float>(ScreenWidth) / 2.0f, 60.0f, 1);
    Menu = vqScreenMenu(10);
    auto ok = Menu->AddNew(u"oksmall", u"oksmallMO", u"ok", 0, 0, 1);
    ok->OKButton = 1;
    ok->ScaleOnMOMax = 1.15f;
    Menu->Centre();
    Menu->CalcTop();
    Menu->SetY(Menu->y + 260.0f);
    OptionsMenu = vqScreenMenu(10);
    vqAddCheckButton(*OptionsMenu, Game->FullScreen, u"fullscreen");
    vqAddCheckButton(*OptionsMenu, AnyTutorialOn(), u"showtutorial");
    OptionsMenu->CentreHoriz();
    OptionsMenu->SetY(265.0f);
    MusicSlider = TSlider::CreateSpecial(u"slider", u"marker", 346, 163, 22, u"musicslider", 0);
    SoundSlider = TSlider::CreateSpecial(u"slider", u"marker", 346, 219, 22, u"soundslider", 0);
    // Without these two calls the markers would not reflect the volumes in force when the screen
    // opens.
    MusicSlider->SetValue(Game->MusicVolume);
    SoundSlider->SetValue(Game->SoundVolume);
    vqPointerSparkles();
    Game->FadeMusic = 0;
    Header->SetGlow(3, 0.0f, 0.25f, 0.0f, 0.5f);
    return 0;
}

int TOptionsScreen::Start() {
    TScreen::Start();
    vqFadeIn();
    Game->IgnoreEscapeKey = 0;
    return 0;
}

int TOptionsScreen::Logic() {
    TScreen::Logic();
    Header->ManageGlow();
    OptionsMenu->Manage(0.0f, 0.0f);
    if (Menu->Clicked(u"ok") != 0) {
        ConfigIniUpdate();
        Game->IniUpdate(1);
        vqFadeOutTo(TitleScreen);
    }
    if (MusicSlider->Manage() != 0) {
        Game->MusicSetVolume(MusicSlider->Value, 0);
        // Tests the volume after it was set: a slider moved to 0 changes the volume but does not
        // call MusicOn.
        if (Game->MusicVolume > 0) Game->MusicOn();
    }
    if (SoundSlider->Manage() != 0) {
        Game->SoundSetVolume(SoundSlider->Value, 0);
        if (Game->SoundVolume > 0) Game->SoundOn();
        // The player hears the new volume, at most four times a second.
        const int now = platform::GetClock().Millisecs();
        // A change at 1000 ms clicks, one at 1100 is silent and one at 1250 clicks again. A silent
        // change is not made up for later. The volume is set before this point, so the click is
        // heard at the new level.
        if (now - LastClickTime >= 250) {
            LastClickTime = now;
            ClickSound();
        }
    }
    if (OptionsMenu->Clicked(u"showtutorial") != 0) {
        SetAllTutorials(AnyTutorialOn() != 0 ? 0 : 1);
        vqReloadCheckButton(*OptionsMenu, *OptionsMenu->FindButton(u"showtutorial"), AnyTutorialOn());
    }
    if (OptionsMenu->Clicked(u"fullscreen") != 0) {
        Game->ToggleFullScreen();
        // Reads FullScreen again after the toggle, so the button shows the state that resulted and
        // not an assumed flip.
        vqReloadCheckButton(*OptionsMenu, *OptionsMenu->FindButton(u"fullscreen"), Game->FullScreen);
    }
    return 0;
}

int TOptionsScreen::ClickSound() {
    if (auto ok = Menu->FindButton(u"ok")) ok->PlayClick();
    return 0;
}

// The "blackback" picture comes before the labels and sliders, which would otherwise be covered by
// it.
int TOptionsScreen::Draw() {
    vqDrawCentredBackground(*this, x, y);
    DrawLabel(u"blackback", 400.0f, 300.0f);
    DrawLabel(u"music", 242.0f, 176.0f);
    DrawLabel(u"sound", 242.0f, 232.0f);
    MusicSlider->Draw();
    SoundSlider->Draw();
    Header->Draw();
    Menu->Draw(0.0f, 0.0f);
    OptionsMenu->Draw(0.0f, 0.0f);
    return 0;
}

int TOptionsScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}
