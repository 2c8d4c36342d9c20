/*
 * Builds a yes/no question with its own button pictures and spacing, and turns its two clicks into
 * the results 1 and -1 through Close.
 */
#include "screens/TDialogYesNoModified.h"

TDialogYesNoModified::TDialogYesNoModified() : TDialogYesNo(u"Continue", u"NewGame") { ButtonGap = 25; }

std::shared_ptr<TDialogYesNoModified> TDialogYesNoModified::Create(const String& caption,
                                                                   std::shared_ptr<platform::Image> background,
                                                                   int width, int height, int px, int withButtons) {
    auto dialog = std::make_shared<TDialogYesNoModified>();
    dialog->Init(caption, std::move(background), width, height, px, 0);
    // The gap was set by the constructor, so the buttons stand 25 px apart.
    if (withButtons != 0) dialog->MenuCreate(dialog->ButtonGap);
    return dialog;
}

int TDialogYesNoModified::YesClick() { return Close(1); }
int TDialogYesNoModified::NoClick() { return Close(-1); }
