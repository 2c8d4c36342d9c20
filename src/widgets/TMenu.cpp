/*
 * Builds a group of buttons and turns their state on each tick into two recorded names. Init comes
 * first, because buttons added later take their position, gap and sounds from it. The adders place
 * a button at NextY, and IncreaseHeight then moves NextY down for the next one. Manage rewrites
 * the recorded names, and Clicked and MouseOver only compare against them, so the owner asks after
 * Manage.
 */
#include "widgets/TMenu.h"

#include "audio/TGameSound.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"
#include "widgets/TLabel.h"

const String TMenu::SoundExt = u".wav";

std::shared_ptr<TMenu> TMenu::Create(const String& soundMouseOver, const String& soundClick, float px, float py,
                                     int gap) {
    auto menu = std::make_shared<TMenu>();
    menu->Init(soundMouseOver, soundClick, px, py, gap);
    return menu;
}

int TMenu::Init(const String& soundMouseOver, const String& soundClick, float px, float py, int gap) {
    // Buttons already in the list are dropped, not killed.
    Clear();
    x = px;
    y = py;
    Gap = gap;
    // The first button added must count without a gap, so this starts at 0 and IncreaseHeight
    // switches it on.
    AddGap = 0;
    h = 0;
    NextY = static_cast<int>(py);
    MouseOverName.clear();
    ClickedName.clear();
    // On a menu that is set up again, an empty name keeps the sound of the earlier Init.
    if (!soundMouseOver.empty()) SoundMouseOver = TGameSound::Create(Game->SoundPath + soundMouseOver + SoundExt, 0);
    if (!soundClick.empty()) SoundClick = TGameSound::Create(Game->SoundPath + soundClick + SoundExt, 0);
    return 0;
}

int TMenu::Kill() {
    // Buttons are shared, so one that is still held elsewhere outlives the list, but it has been
    // killed all the same.
    ForEach([](const Item& button) { button->Kill(); });
    Clear();
    return 0;
}

// --- Shadow, alpha and captions ---

int TMenu::SetButtonCaptionRoundCoords(int round, int roundX, int roundY) {
    ForEach([&](const Item& button) {
        if (!button->Caption) return;
        button->Caption->RoundCoords = round;
        button->Caption->RoundXCoord = roundX;
        button->Caption->RoundYCoord = roundY;
    });
    return 0;
}

int TMenu::SetShadow(int on, float shadowX, float shadowY, float alpha) {
    Shadow = on;
    ShadowX = shadowX;
    ShadowY = shadowY;
    ShadowAlpha = alpha;
    return 0;
}

int TMenu::ChangeShadow(int on, float shadowX, float shadowY, float alpha) {
    // Covers both groups: this call changes the buttons already there, the next one the settings
    // for buttons still to come.
    ResetShadow(on, shadowX, shadowY, alpha);
    return SetShadow(on, shadowX, shadowY, alpha);
}

int TMenu::SetAlpha(float alpha) {
    ForEach([&](const Item& button) { button->Alpha = alpha; });
    return 0;
}

int TMenu::ResetShadow(int on, float shadowX, float shadowY, float alpha) {
    ForEach([&](const Item& button) { button->SetShadow(on, shadowX, shadowY, alpha); });
    return 0;
}

// --- Adding buttons ---

std::shared_ptr<TButton> TMenu::DoAddNew(const String& image, const String& imageMouseOver, const String& name,
                                         int cellWidth, int cellHeight, int frames) {
    // Nothing in here moves NextY, so two calls in a row give two buttons at the same height.
    // AddPair relies on that; AddNew takes the step down itself.
    auto button = std::make_shared<TButton>();
    // Set before Load, so that it is in force when the pictures are looked up.
    button->UseMenuPath = 1;
    // No sound names are passed, because all buttons share the menu's two sound objects, assigned
    // below.
    button->Load(image, imageMouseOver, String(), String(), cellWidth, cellHeight, frames);
    button->CentreX(NextY);
    button->SoundMouseOver = SoundMouseOver;
    button->SoundClick = SoundClick;
    button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    // Upper-cased because the lookups convert only the name they are asked for, not the stored
    // one.
    if (!name.empty()) button->name = ccUpper(name);
    AddLast(button);
    return button;
}

int TMenu::IncreaseHeight(const TButton& button) {
    // NextY includes a gap after the last button, while h counts only the gaps between buttons.
    // With Gap 10 and a start at 100, buttons 40 and 30 high take NextY to 150 and then 190, and h
    // to 40 and then 80.
    NextY += button.h + Gap;
    h += button.h;
    if (AddGap == 1) {
        h += Gap;
    } else {
        AddGap = 1;
    }
    return 0;
}

std::shared_ptr<TButton> TMenu::AddNew(const String& image, const String& imageMouseOver, const String& name,
                                       int cellWidth, int cellHeight, int frames) {
    auto button = DoAddNew(image, imageMouseOver, name, cellWidth, cellHeight, frames);
    IncreaseHeight(*button);
    return button;
}

std::shared_ptr<TButton> TMenu::AddQuick(const String& image, const String& name) {
    return AddNew(image, image + u"MO", name, 0, 0, 1);
}

std::shared_ptr<TButton> TMenu::AddQuickAuto(const String& image, const String& name) {
    auto button = AddQuick(image, name);
    const String folder = button->GetPath();
    // Tested first, so a button without this picture simply goes without the state. The same holds
    // for the "_down" picture.
    if (ccFileExists(ccLowerDataPath(folder + image + u"_disabled" + TButton::Ext)) != 0)
        button->LoadDisabled(image + u"_disabled");
    if (ccFileExists(ccLowerDataPath(folder + image + u"_down" + TButton::Ext)) != 0)
        button->LoadMouseClick(image + u"_down", 200);
    return button;
}

int TMenu::AddPair(const String& first, const String& second, int gap, const String& prefix) {
    auto left = DoAddNew(first, first + u"MO", String(), 0, 0, 1);
    auto right = DoAddNew(second, second + u"MO", String(), 0, 0, 1);
    if (!prefix.empty()) {
        left->name = ccUpper(prefix) + left->name;
        right->name = ccUpper(prefix) + right->name;
    }
    // The left button stays where centring put it and only the right one moves. A left button at
    // 300, 120 wide, with a gap of 10 puts the right one at 430.
    right->x = left->x + static_cast<float>(left->w + gap);
    // The row counts once, with its taller button.
    IncreaseHeight(left->h > right->h ? *left : *right);
    return 0;
}

std::shared_ptr<TButton> TMenu::FindButton(std::u16string_view name) const {
    std::shared_ptr<TButton> found;
    // Walked in place and compared without a copy: dialogs look their
    // buttons up every tick. Button names are stored upper-cased.
    const_cast<TMenu&>(*this).ForEach([&](const Item& button) {
        // The walk goes on after a hit, so the test of found is what makes the first of several
        // equal names win.
        if (!found && ccEqualsUpper(name, button->name)) found = button;
    });
    return found;
}

// --- Queries and states ---

// Screens ask by name every tick, so the recorded (upper-cased) name is
// compared in place rather than against an upper-cased copy.
int TMenu::Clicked(std::u16string_view name) {
    if (!ccEqualsUpper(name, ClickedName)) return 0;
    // Manage can return before it clears the names, so without this one click could be answered
    // again on later ticks. With ClearClickedName at 0 the click stays until Manage next runs the
    // buttons.
    if (ClearClickedName != 0) ClickedName.clear();
    return 1;
}

int TMenu::MouseOver(std::u16string_view name) {
    if (!ccEqualsUpper(name, MouseOverName)) return 0;
    // Off by default, so the hover can be asked for repeatedly within a tick.
    if (ClearMouseOverName != 0) MouseOverName.clear();
    return 1;
}

int TMenu::ClearStates() {
    ClearGlow();
    ClearMouseClick();
    ClearMouseOver();
    return ClearScale();
}

int TMenu::ClearScale() {
    ForEach([](const Item& button) { button->ScaleOnMO = 1.0f; });
    return 0;
}

int TMenu::ClearGlow() {
    ForEach([](const Item& button) { button->Glow = 0.0f; });
    return 0;
}

int TMenu::ClearMouseClick() {
    ForEach([](const Item& button) {
        button->Clicked = 0;
        button->MouseClickCounter = 0.0f;
    });
    return 0;
}

int TMenu::ClearMouseOver() {
    ForEach([](const Item& button) { button->MouseOver = 0; });
    return 0;
}

// --- Per tick and per frame ---

int TMenu::Manage(float offsetX, float offsetY) {
    // Both early returns come before the names are cleared, so a click not yet asked for survives
    // a fade. During the fade only buttons with a fixed glow go on changing.
    if (Game->GameFade->Active != 0 || AcceptInput == 0) {
        ManageFixedGlowOnly();
        return 0;
    }
    if (Game->Mouse->Active == 0) return 0;
    MouseOverName.clear();
    ClickedName.clear();
    ForEach([&](const Item& button) {
        // Draw hands out its offset in the same way. The pointer test and the picture agree only
        // if the owner passes both the same values.
        button->offx = offsetX;
        button->offy = offsetY;
        if (NoSound == 1) {
            button->ManageNoSound();
        } else {
            button->Manage();
        }
        // Where buttons overlap, a later one overwrites the name of an earlier one. Draw walks the
        // same order, so the name belongs to the button on top.
        if (button->MouseOver != 0) MouseOverName = button->name;
        if (button->Clicked != 0) ClickedName = button->name;
    });
    return 1;
}

int TMenu::ManageNoSound(float offsetX, float offsetY) {
    NoSound = 1;
    Manage(offsetX, offsetY);
    // Goes to 0 whatever it was before, so a NoSound set by the owner does not outlast this call.
    // The result of Manage is dropped as well.
    NoSound = 0;
    return 0;
}

int TMenu::ManageFixedGlowOnly() {
    ForEach([](const Item& button) {
        if (button->FixedGlowOnMO == 1) button->ManageGlow();
    });
    return 0;
}

int TMenu::ManageScaleOnMO() {
    ForEach([](const Item& button) { button->ManageScaleOnMO(); });
    return 0;
}

int TMenu::Precache() {
    ForEach([](const Item& button) { button->Precache(); });
    return 0;
}

int TMenu::Draw(float offsetX, float offsetY) {
    // Unlike Manage this has no conditions, so the buttons stay visible during a fade and while
    // input is off.
    ForEach([&](const Item& button) {
        button->offx = offsetX;
        button->offy = offsetY;
        button->Draw();
    });
    return 0;
}
