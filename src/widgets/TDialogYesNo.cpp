/*
 * Asks a question with two buttons and turns a key press or button click into one result, 1 for
 * yes and -1 for no. Create fills in the dialog and may build its menu, whose buttons are later
 * found again by their names. Manage lets the base dialog run first, then tests keys, then
 * buttons, and ends in YesClick or NoClick, which call the owner's function and close.
 */
#include "widgets/TDialogYesNo.h"

#include "core/Input.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const String& caption, std::shared_ptr<platform::Image> background,
                                                   int width, int height, int px, int makeMenu, int buttonGap) {
    auto dialog = std::make_shared<TDialogYesNo>();
    dialog->Init(caption, std::move(background), width, height, px, 0);
    dialog->ButtonGap = buttonGap;
    if (makeMenu != 0) dialog->MenuCreate(dialog->ButtonGap);
    return dialog;
}

int TDialogYesNo::MenuCreate(int gap) {
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    Menu->AddPair(yesName_, noName_, gap, String());
    Menu->FindButton(yesName_)->OKButton = 1;
    return MenuPosition();
}

int TDialogYesNo::CalcSize() {
    TDialog::CalcSize();
    if (Background) return 0;
    // Only a dialog without a background picture takes its height from caption and menu; with one,
    // the base class's size stands.
    h = CaptionOverMenuHeight(Gap);
    return 0;
}

int TDialogYesNo::MenuPosition() {
    CalcAll();
    return PlaceMenu();
}

int TDialogYesNo::Manage() {
    if (TDialog::Manage() == 0) return 0;
    if (CloseResult != 0) return CloseResult;
    if (Transitioning != 0) return 0;
    // Keys before buttons, No before Yes: one answer per tick.
    if (KeyHit(27) != 0 || KeyHit(78) != 0) {
        if (auto no = Menu->FindButton(noName_)) no->SimulateClick();
        return NoClick();
    }
    if (KeyHit(89) != 0) {
        if (auto yes = Menu->FindButton(yesName_)) yes->SimulateClick();
        return YesClick();
    }
    if (Menu->Clicked(noName_) != 0) return NoClick();
    if (Menu->Clicked(yesName_) != 0) return YesClick();
    return 0;
}

int TDialogYesNo::YesClick() {
    ccFlushAll();
    // The callback runs before Close, its return value is ignored, and a null pointer is skipped.
    if (YesFunc) YesFunc();
    return Close(1);
}

int TDialogYesNo::NoClick() {
    ccFlushAll();
    if (NoFunc) NoFunc();
    return Close(-1);
}

int TDialogYesNo::ClickSound() {
    if (auto yes = Menu->FindButton(yesName_)) yes->PlayClick();
    return 0;
}
