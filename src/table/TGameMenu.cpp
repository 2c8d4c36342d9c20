/*
 * Runs the pause menu from its two fade timers and one column of buttons. Show sets Active and
 * starts the fade-in; Logic advances the timers and lets ProcessMenu act on clicks; Hide starts
 * the fade-out, and Active drops only when Logic sees that fade end. Draw derives the veil and the
 * button alpha from the same timers. Settings are changed here directly, while the two questions
 * are left to TGameGUI, which is reached through ShowRestartInput and Selected.
 */
#include "table/TGameMenu.h"

#include <cmath>

#include "audio/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TSoundBank.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TextDrawing.h"
#include "platform/Random.h"
#include "resources/ConfigIni.h"
#include "resources/StringHelpers.h"
#include "table/Globals.h"
#include "table/TGameGUI.h"
#include "table/TGamePlay.h"
#include "table/TableBackgrounds.h"
#include "widgets/TMenu.h"

namespace {

constexpr int fadeLength = 200;  // ms, in and out
constexpr float veilAlpha = 0.7f;
constexpr float degrees = 3.14159265358979323846f / 180.0f;

// Each entry is both the button's first picture and the fixed name ProcessMenu asks for. The order
// here is the order in the column.
const char16_t* const kButtons[] = {u"resume",  u"restart", u"backgroundcycle",
                                    u"musicon", u"soundon", u"backtomenu"};

// The tick clock restarts after a settings file was written.
void SettingsSaved() {
    // Without this, the time spent writing would come back as a burst of catch-up ticks.
    if (Game && Game->FixedRateLogic) Game->FixedRateLogic->Init();
}

}  // namespace

int TGameMenu::Load() {
    ActivateSound = sounds->Find(u"buttonclick");
    FadeIn = TAnimation::Create(fadeLength, 0, 0, 0, 0);
    FadeOut = TAnimation::Create(fadeLength, 0, 0, 0, 0);
    Active = 0;
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    for (const char16_t* button : kButtons) Menu->AddQuick(button, button);
    // A negative orgX makes PositionMenu centre the column, so a fixed place has to be set after
    // Load and followed by another PositionMenu call.
    orgX = -1;
    orgY = -1;
    PositionMenu();
    const int background = vqBackgroundSetting();
    // Setting 0 means cycling and keeps the first picture; setting 3 would show background3.
    if (background > 0) ShowPicture(u"backgroundcycle", u"background" + ccIntToString(background));
    if (Game->Music == 0) ShowPicture(u"musicon", u"musicoff");
    if (Game->Sound == 0) ShowPicture(u"soundon", u"soundoff");
    Menu->Precache();
    return 0;
}

// The timers are gone after this, and Show, Hide and Logic use them without a null check, so Load
// has to run again first.
int TGameMenu::Kill() {
    TScreen::Kill();
    ActivateSound.reset();
    DeactivateSound.reset();
    FadeIn.reset();
    FadeOut.reset();
    return 0;
}

int TGameMenu::ShowPicture(const String& button, const String& picture) {
    const auto found = Menu ? Menu->FindButton(button) : nullptr;
    if (!found) return 0;
    found->Load(picture, picture + u"MO", String(), String(), 0, 0, 1);
    // Set after loading, so lookups by the fixed name work whatever picture is shown: musicon
    // showing musicoff is still named MUSICON.
    found->name = ccUpper(button);
    found->SoundMouseOver = Menu->SoundMouseOver;
    found->SoundClick = Menu->SoundClick;
    return 0;
}

int TGameMenu::PositionMenu() {
    if (!Menu) return 0;
    // Only orgX decides; orgY is then used as it stands. When centring, X and Y keep their old
    // values.
    if (orgX < 0) {
        Menu->Centre();
        return 0;
    }
    X = orgX;
    Y = orgY;
    Menu->SetY(static_cast<float>(Y));
    Menu->SetX(static_cast<float>(X));
    return 0;
}

int TGameMenu::Show(int withSound) {
    Active = 1;
    // A button already under the pointer shows its hover picture at once.
    if (Menu) Menu->ManageNoSound(0.0f, 0.0f);
    // Read before the pointer is switched on, so that Hide can put back the earlier state.
    MouseState = Game->Mouse->Active;
    Game->Mouse->On();
    if (withSound == 1 && ActivateSound && Game->Channels)
        Game->Channels->PlayGameSound(ActivateSound, nullptr, 1.0f, 0.0f);
    FadeIn->Reset();
    // Drops the input that opened the menu, so that it does not also act inside it.
    ccFlushAll();
    return 0;
}

int TGameMenu::Hide() {
    if (MouseState == 0) Game->Mouse->Off();
    if (DeactivateSound && Game->Channels) Game->Channels->PlayGameSound(DeactivateSound, nullptr, 1.0f, 0.0f);
    // The fade-out takes as long as the fade-in had run, so it goes back
    // from the very veil and alpha the fade-in had reached.
    const float ranIn = FadeIn->Active != 0 ? FadeIn->Length[0] - FadeIn->Counter : FadeIn->Length[0];
    // Counter counts down, so a menu hidden with 150 of 200 ms left has run 50 ms. The fade-out
    // then starts at 50, a quarter of its length, just where the fade-in stood. Counter is set
    // after Reset, which would otherwise leave the full length.
    FadeOut->Reset();
    FadeOut->Counter = ranIn;
    // Stopped only after its progress was read above. It must stop, because Draw looks at FadeIn
    // first for the veil.
    FadeIn->Stop();
    ccFlushAll();
    return 0;
}

int TGameMenu::Restart() {
    // The question opens while the menu is still fading; TGameGUI::LogicMenu goes on running the
    // fade beneath it.
    if (gameGUI) gameGUI->ShowRestartInput = 1;
    Hide();
    return 0;
}

int TGameMenu::Logic() {
    if (Active != 0) {
        FadeIn->Manage();
        if (FadeOut->Manage() == 1) {
            Active = 0;
            return 0;
        }
        // Its buttons do nothing while the quit question stands over it.
        const bool questioned = gameGUI && gameGUI->QuitInput;
        // Buttons are not managed during the fade-out, so a closing menu takes no new clicks.
        if (FadeOut->Active == 0 && !questioned) TScreen::Logic();
    }
    if (FadeOut->Active != 0) return 0;
    if (Active != 0) ProcessMenu();
    return 1;
}

int TGameMenu::ProcessMenu() {
    // Cleared on each run, so a choice has to be read right after Logic, as TGameGUI::LogicMenu
    // does.
    Selected = selectedNone;
    if (!Menu) return 0;
    if (Menu->Clicked(u"resume") != 0) Hide();
    if (Menu->Clicked(u"restart") != 0) Restart();
    if (Menu->Clicked(u"backgroundcycle") != 0) {
        Selected = selectedBackground;
        const int current = vqBackgroundSetting();
        // Each click goes one step on: 0 to 1, up to numBackgrounds, and from there back to 0,
        // which is cycling.
        if (current < numBackgrounds) {
            const int next = current + 1;
            ShowPicture(u"backgroundcycle", u"background" + ccIntToString(next));
            gameplay.Image = vqTableBackground(next);
            gameplay.LastImage = next;
            // Drops a cross-fade still running, so that the chosen picture stands alone at once.
            gameplay.CrossFade.reset();
            CurrentBackground = next;
        } else {
            // Back to cycling, from a picture chosen at random.
            ShowPicture(u"backgroundcycle", u"backgroundcycle");
            const int picture = platform::Rand(1, numBackgrounds);
            gameplay.Image = vqTableBackground(picture);
            gameplay.LastImage = picture;
            // The setting is 0 although a definite picture is shown; LastImage remembers which
            // one.
            CurrentBackground = 0;
        }
        ConfigIniUpdate();
        SettingsSaved();
    }
    if (Menu->Clicked(u"musicon") != 0) {
        Selected = selectedMusic;
        // The button shows the state after the click, as in Load: music that was on goes off and
        // shows musicoff. The switch comes before the saving, so the new state is what gets
        // written.
        if (Game->Music != 0) {
            ShowPicture(u"musicon", u"musicoff");
            Game->MusicOff();
        } else {
            ShowPicture(u"musicon", u"musicon");
            Game->MusicOn();
        }
        Game->IniUpdate(1);
        ConfigIniUpdate();
        SettingsSaved();
    }
    if (Menu->Clicked(u"soundon") != 0) {
        Selected = selectedSound;
        if (Game->Sound != 0) {
            ShowPicture(u"soundon", u"soundoff");
            Game->SoundOff();
        } else {
            ShowPicture(u"soundon", u"soundon");
            Game->SoundOn();
        }
        Game->IniUpdate(1);
        ConfigIniUpdate();
        SettingsSaved();
    }
    // The menu is not hidden here; it stays beneath the quit question and is still there after a
    // No.
    if (Menu->Clicked(u"backtomenu") != 0) Selected = selectedBackToMenu;
    return 0;
}

int TGameMenu::Draw() {
    if (Active == 0) return 0;
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendAlpha);
    // The veil eases in and out with a quarter sine.
    float veil = veilAlpha;
    // The ratio falls from 1 to 0 as a timer runs. Halfway through a fade the veil is 0.7 times
    // the sine of 45 degrees, about 0.49, while the buttons, which fade linearly, are at 0.5.
    if (FadeIn->Active != 0)
        veil = veilAlpha * std::sin(90.0f * degrees * (1.0f - FadeIn->GetRatio()));
    else if (FadeOut->Active != 0)
        veil = veilAlpha * std::sin(90.0f * degrees * FadeOut->GetRatio());
    gfx.SetAlpha(veil);
    gfx.SetColor(0, 0, 0);
    gfx.DrawRect(0.0f, 0.0f, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    // Back to opaque white, or the buttons would be drawn with the veil's black and alpha.
    gfx.SetAlpha(1.0f);
    gfx.SetColor(255, 255, 255);

    float alpha = 1.0f;
    if (FadeOut->Active != 0)
        alpha = FadeOut->GetRatio();
    else if (FadeIn->Active != 0)
        alpha = 1.0f - FadeIn->GetRatio();
    const bool fading = alpha != 1.0f;
    if (fading) {
        gfx.SetAlpha(alpha);
        if (Menu) Menu->SetAlpha(alpha);
        ccTextAlpha = alpha;
    }
    ccShadowTextSet(3.0f, 3.0f, 0.4f);
    if (Menu) Menu->Draw(0.0f, 0.0f);
    // Text alpha is global and the menu keeps its own, so both are put back, or later drawing
    // would stay faded.
    if (fading) {
        gfx.SetAlpha(1.0f);
        if (Menu) Menu->SetAlpha(1.0f);
        ccTextAlpha = 1.0f;
    }
    return 1;
}
