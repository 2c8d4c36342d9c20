#pragma once
// A question with "Yes" and "No" side by side: Yes, Enter or Y closes it
// with 1; No, N or Escape with -1. Keys are read before the buttons. A
// variant may give the two buttons other pictures and names.
#include "widgets/TDialog.h"

class TDialogYesNo : public TDialog {
public:
    TDialogYesNo() = default;

    int Gap = 50;
    int ButtonGap = 50;
    int (*YesFunc)() = nullptr;  // called before closing with Yes
    int (*NoFunc)() = nullptr;   // called before closing with No

    // Built but not started; without makeMenu the caller must call
    // MenuCreate before anything lays the dialog out.
    static std::shared_ptr<TDialogYesNo> Create(const String& caption, std::shared_ptr<platform::Image> background,
                                                int width, int height, int px, int makeMenu, int buttonGap);

    int CalcSize() override;
    int MenuPosition() override;
    int Manage() override;
    virtual int MenuCreate(int gap);
    virtual int YesClick();
    virtual int NoClick();
    virtual int ClickSound();

protected:
    TDialogYesNo(const String& yesName, const String& noName) : yesName_(yesName), noName_(noName) {}

    // The buttons' pictures and names: yes is the OK button.
    String yesName_ = u"Yes";
    String noName_ = u"No";
};
