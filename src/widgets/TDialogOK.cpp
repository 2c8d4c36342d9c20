/*
 * Runs a one-button message box: while it rests in place, Escape, a click anywhere if allowed, or
 * the button leads to Close, and Manage reports 1 once the base has finished.
 */
#include "widgets/TDialogOK.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"

std::shared_ptr<TDialogOK> TDialogOK::Create(const String& caption, std::shared_ptr<platform::Image> background,
                                             int width, int height, int px) {
    auto dialog = std::make_shared<TDialogOK>();
    dialog->Init(caption, std::move(background), width, height, px, 0);
    dialog->MenuCreate();
    return dialog;
}

int TDialogOK::MenuCreate() {
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    Menu->AddQuick(u"OK", String())->OKButton = 1;
    return MenuPosition();
}

int TDialogOK::CalcSize() {
    TDialog::CalcSize();
    if (Background) return 0;
    // The base's CalcXY runs before h is set here, so y follows the new height on the next layout
    // pass; Start makes two, CalcAll and then MenuPosition.
    h = CaptionOverMenuHeight(Gap);
    return 0;
}

int TDialogOK::MenuPosition() {
    CalcAll();
    return PlaceMenu();
}

int TDialogOK::Manage() {
    if (TDialog::Manage() == 0) return 0;
    if (CloseResult != 0) return CloseResult;
    // Input is ignored while a transition runs, so a second press can't restart the closing.
    if (Transitioning != 0) return 0;
    if (KeyHit(27) != 0 || (ClickAnywhereCloses == 1 && Game->Mouse->GetMh(1) != 0)) {
        if (auto ok = Menu->FindButton(u"OK")) ok->SimulateClick();
        return OKClick();
    }
    if (Menu->Clicked(u"OK") != 0) return OKClick();
    return 0;
}

int TDialogOK::OKClick() {
    ccFlushAll();
    return Close(1);
}
