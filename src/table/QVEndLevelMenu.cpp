/*
 * Shows a panel with a small button menu and turns a click into a choice that lasts one tick. Init
 * must run first; then Logic sets Selected and Draw paints the panel beneath the buttons. The same
 * three names add, test and remove the buttons, so they have to agree.
 */
#include "table/QVEndLevelMenu.h"

#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TImageBank.h"
#include "widgets/TMenu.h"

namespace {

const char16_t* const kNext = u"nextpuzzle";
const char16_t* const kRestart = u"restartpuzzle";
const char16_t* const kBack = u"backtomenu";

}  // namespace

int QVEndLevelMenu::Init(int x, int y) {
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    for (const char16_t* button : {kNext, kRestart, kBack}) Menu->AddQuick(button, button);
    orgX = x;
    orgY = y;
    PositionMenu();
    images->Load(u"endlevelback", u"", -1, 1);
    Show = 1;
    return 0;
}

int QVEndLevelMenu::PositionMenu() {
    if (!Menu) return 0;
    // A centred menu keeps its panel in the middle of the screen.
    if (orgX <= -1) {
        // Returns before X and Y are written, so the panel keeps whatever centre they already
        // hold.
        Menu->Centre();
        return 0;
    }
    X = orgX;
    Y = orgY;
    Menu->SetX(static_cast<float>(X));
    Menu->SetY(static_cast<float>(Y));
    return 0;
}

int QVEndLevelMenu::Logic(int next, int restart, int back) {
    // Cleared ahead of the early return, so a hidden menu leaves no old choice behind.
    Selected = 0;
    if (Show == 0 || !Menu) return 0;
    Menu->Manage(0.0f, 0.0f);
    if (next == 1 && Menu->Clicked(kNext) != 0) Selected = selectedNext;
    if (restart == 1 && Menu->Clicked(kRestart) != 0) Selected = selectedRestart;
    if (back == 1 && Menu->Clicked(kBack) != 0) Selected = selectedBack;
    return 0;
}

int QVEndLevelMenu::Draw(int next, int restart, int back) {
    if (Show == 0 || !Menu) return 0;
    if (const auto panel = images->Find(u"endlevelback"))
        ccDrawImage(*panel->image, static_cast<float>(X), static_cast<float>(Y));
    // A button left out goes for good, and the rest close up.
    const std::pair<int, const char16_t*> offered[] = {{next, kNext}, {restart, kRestart}, {back, kBack}};
    for (const auto& [flag, name] : offered) {
        if (flag != 0) continue;
        // Removal happens only while drawing, which is why Logic checks its own flags as well. The
        // menu is placed again because its set of buttons has changed.
        if (const auto button = Menu->FindButton(name)) {
            Menu->Remove(button.get());
            PositionMenu();
        }
    }
    Menu->Draw(0.0f, 0.0f);
    return 0;
}
