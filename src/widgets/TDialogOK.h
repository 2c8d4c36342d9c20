#pragma once
// A message box with one "OK" button: the button, Enter or Escape closes it
// with 1.
#include "widgets/TDialog.h"

class TDialogOK : public TDialog {
public:
    int Gap = 50;                 // between caption and button in the computed height
    int ClickAnywhereCloses = 0;  // any pointer press closes it like OK

    // Built but not started; the menu holds the "OK" button.
    static std::shared_ptr<TDialogOK> Create(const String& caption, std::shared_ptr<platform::Image> background,
                                             int width, int height, int px);

    int CalcSize() override;
    int MenuPosition() override;
    int Manage() override;
    virtual int MenuCreate();
    virtual int OKClick();
};
