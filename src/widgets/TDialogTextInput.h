#pragma once
// The dialog that asks for one line of text: a caption, a dark box with the
// entry field, "OK" and optionally "Cancel". OK (button or Enter) runs the
// checks: first-letter upper-casing, the validation hook, whose refusal
// shows an error box over the prompt, and the blank-text rule. Escape
// cancels when there is a Cancel button. Space types a blank.
//
// While the entry field takes keys, Enter reaches it through the character
// ring like any typed character, so characters typed just before it are all
// in the text when OK is pressed.
#include <memory>

#include "platform/String.h"
#include "widgets/TDialog.h"

class TDialogOK;
class TScreen;
class TTextInput;

class TDialogTextInput : public TDialog {
public:
    // Validation: -1 refuses the text and fills the message.
    using ErrorCheckHook = int (*)(const String& text, String& message);
    // Builds and starts the error box.
    using ErrorDialogHook = std::shared_ptr<TDialogOK> (*)(const String& message);
    // After a valid OK: a result above 0 closes the dialog with OK.
    using OKClickedHook = int (*)(TDialogTextInput& dialog);

    TDialogTextInput();
    ~TDialogTextInput() override;

    std::shared_ptr<TLabel> Text;  // initial text, style and place of the entry; never drawn
    int CharWidth = 0;
    int Gap = 30;
    std::shared_ptr<TColor> BoxColor;
    int DrawBox = 1;
    int BoxBorderH = 10;
    int BoxBorderV = 5;
    int TextBorder = 10;
    std::unique_ptr<TTextInput> TextInput;
    int TextYOffset = 0;
    int AllowNull = 0;
    ErrorCheckHook ErrorCheckFunc = nullptr;
    ErrorDialogHook ErrorDialogFunc = nullptr;
    std::shared_ptr<TDialogOK> DialogOK;  // the error box while it is up
    int TextOX = 0, TextOY = 0;
    OKClickedHook OKClickedFunc = nullptr;
    std::shared_ptr<TScreen> OKClickedScreen;
    std::shared_ptr<TDialog> OKClickedDialog;
    int DrawDisabled = 0;
    int UppercaseFirstChar = 1;
    int DimWhenShowingDialogs = 0;

    // A width other than 0 fixes the width; a pixel limit of 0 means none.
    static std::shared_ptr<TDialogTextInput> Create(const String& caption, const String& text, int maxLength,
                                                    std::shared_ptr<platform::Image> background, int width,
                                                    int px, int py, int maxPixelWidth);

    int Start() override;
    int CalcSize() override;
    int SetLabelsXY() override;
    int MenuPosition() override;
    int Manage() override;
    int Draw() override;
    int Kill() override;

    // Before SetupText. With twoButtons the menu has "OK" and "Cancel".
    virtual int MenuCreate(int twoButtons, int buttonGap);
    virtual int SetupText(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                          std::shared_ptr<TShadow> shadow, int fixedWidth, std::shared_ptr<TBitmapFont> bitmapFont);
    virtual int ProcessOKClickedFunc();
    // 1 when the text may be accepted.
    virtual int OKClickTest();
    virtual int OKClick();
    virtual int CancelClick();
    virtual int ClickSound();
};
