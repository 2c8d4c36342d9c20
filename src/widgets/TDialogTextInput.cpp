/*
 * Asks for a line of text by joining an entry field to the base dialog's panel and menu. The calls
 * go Create, MenuCreate, SetupText, Start, as SetupText needs the menu and Create makes the label
 * and field that the layout touches. On a tick, a follow-up screen or dialog or an error box is
 * served before the prompt itself; then the field reads keys, and the menu comes after it. An
 * accepted entry passes OKClickTest, then ProcessOKClickedFunc, then OKClick, and a refusal at
 * either of the first two keeps the prompt open.
 */
#include "widgets/TDialogTextInput.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TScreen.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TColor.h"
#include "graphics/TShadow.h"
#include "resources/StringHelpers.h"
#include "widgets/TDialogOK.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"
#include "widgets/TTextInput.h"

namespace {

// An empty string counts as blank as well, since the search finds nothing in it.
bool Blank(const String& text) { return text.find_first_not_of(u" \t") == String::npos; }

}  // namespace

TDialogTextInput::TDialogTextInput() = default;
TDialogTextInput::~TDialogTextInput() = default;

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(const String& caption, const String& text, int maxLength,
                                                           std::shared_ptr<platform::Image> background, int width,
                                                           int px, int py, int maxPixelWidth) {
    auto dialog = std::make_shared<TDialogTextInput>();
    dialog->Init(caption, std::move(background), width, 0, px, py);
    dialog->Text = TLabel::CreateSpecial(text, 0.0f, 0.0f, 0, 0, 0);
    dialog->BoxColor = TColor::Create(0, 0, 0, 1.0f);
    dialog->TextInput = std::make_unique<TTextInput>();
    dialog->TextInput->MaxLength = maxLength;
    dialog->TextInput->MaxPixelWidth = maxPixelWidth;
    return dialog;
}

int TDialogTextInput::MenuCreate(int twoButtons, int buttonGap) {
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    if (twoButtons != 0) {
        Menu->AddPair(u"OK", u"Cancel", buttonGap, String());
    } else {
        Menu->AddQuick(u"OK", String());
    }
    Menu->FindButton(u"OK")->OKButton = 1;
    return MenuPosition();
}

int TDialogTextInput::SetupText(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                                std::shared_ptr<TShadow> shadow, int fixedWidth,
                                std::shared_ptr<TBitmapFont> bitmapFont) {
    // bitmapFont is copied here because the field takes it by move below. Text serves as the
    // pattern: the field gets its font, text, place, colour and shadow.
    Text->Init(std::move(imageFont), std::move(color), std::move(shadow), fixedWidth, bitmapFont, nullptr, String());
    Text->CalcSize();
    TextInput->Init(Text->ImageFont, Text->Text, static_cast<int>(Text->X), static_cast<int>(Text->Y),
                    std::move(bitmapFont));
    // Keys are blocked for good only once the dialog starts.
    Game->BlockKeys = 0;
    if (Text->Color) TextInput->TextCol->Copy(*Text->Color);
    if (Text->Shadow) {
        TextInput->TextShadow = std::make_shared<TShadow>();
        TextInput->TextShadow->Copy(*Text->Shadow);
    } else {
        TextInput->TextShadow = nullptr;
    }
    TextInput->DrawDots = fixedWidth;
    // The field gets its own copy, so AllowNull must be set before SetupText; OKClickTest reads
    // the dialog's.
    TextInput->AllowNull = AllowNull;
    if (!Menu->FindButton(u"Cancel")) TextInput->AllowEscToAbort = 0;
    // Space types a blank in the field rather than pressing OK.
    Menu->FindButton(u"OK")->OKButtonUseSpace = 0;
    return MenuPosition();
}

int TDialogTextInput::Start() {
    TDialog::Start();
    Game->BlockKeys = 1;
    return 0;
}

// --- Layout ---

int TDialogTextInput::CalcSize() {
    TDialog::CalcSize();
    if (Background) return 0;
    const float menuHeight = Menu ? static_cast<float>(Menu->CalcHeight()) : 0.0f;
    // Caption 40, entry 20, two gaps of 30, two borders of 20 and a menu of 40 make 200.
    h = static_cast<int>(Caption->CalcHeight() + Text->CalcHeight() + static_cast<float>(2 * Gap + 2 * Border) +
                         menuHeight);
    return 0;
}

int TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    if (TextOX == 0 && TextOY == 0) {
        // The box starts BoxBorderH inside the panel and the text TextBorder inside the box, 20 in
        // with the defaults. TextYOffset is added for the field only, so it shifts the typed text
        // within the box.
        Text->X = static_cast<float>(x + BoxBorderH + TextBorder);
        Text->Y = Caption->Y + Caption->CalcHeight() + static_cast<float>(Gap);
    } else {
        Text->X = static_cast<float>(TextOX);
        Text->Y = static_cast<float>(TextOY);
    }
    TextInput->X = static_cast<int>(Text->X);
    TextInput->Y = static_cast<int>(Text->Y + static_cast<float>(TextYOffset));
    return 0;
}

int TDialogTextInput::MenuPosition() {
    CalcAll();
    return PlaceMenu();
}

// --- Per tick ---

int TDialogTextInput::Manage() {
    if (Active == 0) return 0;
    if (OKClickedScreen) {
        if (OKClickedScreen->Logic() != 1) return 0;
        OKClickedScreen->Kill();
        Menu->ClearStates();
        return 1;
    }
    if (OKClickedDialog) {
        if (OKClickedDialog->Manage() == 0) return 0;
        OKClickedDialog->Kill();
        OKClickedDialog.reset();
        Menu->ClearStates();
        // Any answer but 0, a Cancel included, ends the follow-up and closes the prompt with OK;
        // the checks are not run again.
        return OKClick();
    }
    if (DialogOK) {
        if (DialogOK->Manage() == 0) return 0;
        DialogOK->Kill();
        DialogOK.reset();
        Menu->ClearStates();
        Menu->ManageNoSound(0.0f, 0.0f);
        TextInput->Reset();
    }

    // ManageTransitions is called directly, because the base's Manage would also manage the menu,
    // before the field has read its keys and with Enter still open to the OK button.
    ManageTransitions();
    if (CloseResult != 0) return CloseResult;
    if (Disabled == 1 || Transitioning == 2) Menu->ManageFixedGlowOnly();
    if (Transitioning > 0) return 0;

    const int typed = TextInput->Manage();
    auto ok = Menu->FindButton(u"OK");
    auto cancel = Menu->FindButton(u"Cancel");
    if (typed == 1) {
        if (ok) ok->SimulateClick();
        if (OKClickTest() == 0) return 0;
        if (ProcessOKClickedFunc() == 0) return 0;
        return OKClick();
    }
    if (typed == -1) {
        if (cancel) cancel->SimulateClick();
        return CancelClick();
    }

    // While the field takes keys, Enter reaches it through the character
    // ring behind the characters typed before it; the OK button must not
    // take Enter's hit first and end the entry with some of them unread.
    const int keptOK = ok ? ok->OKButton : 0;
    if (ok && TextInput->Active != 0) ok->OKButton = 0;
    Menu->Manage(0.0f, 0.0f);
    if (ok) ok->OKButton = keptOK;

    if (Menu->Clicked(u"OK") != 0 && OKClickTest() == 1) {
        TextInput->Finish();
        return ProcessOKClickedFunc() != 0 ? OKClick() : 0;
    }
    const bool cancelClicked = cancel && Menu->Clicked(u"Cancel") != 0;
    // Escape counts here only with an active Cancel button, and since no button was pressed the
    // click is played separately.
    const bool escape = !cancelClicked && cancel && cancel->Active != 0 && KeyHit(27) != 0;
    if (cancelClicked || escape) {
        TextInput->Finish();
        if (escape) ClickSound();
        return CancelClick();
    }
    return 0;
}

int TDialogTextInput::OKClickTest() {
    TextInput->ForceDraw = 1;
    String& text = TextInput->Text;
    // text refers to the field's own string, so "apple" becomes "Apple" there, and the hook checks
    // it in its final form. The hook comes before the blank rule and so sees blank text too; a
    // blank refusal shows no box.
    if (UppercaseFirstChar != 0 && !text.empty()) text = ccUpper(text.substr(0, 1)) + text.substr(1);
    if (ErrorCheckFunc) {
        String message;
        if (ErrorCheckFunc(text, message) == -1) {
            if (ErrorDialogFunc) {
                DialogOK = ErrorDialogFunc(message);
                // Closing the error box must leave Escape with this dialog.
                if (DialogOK) DialogOK->ReenableEscapeKey = 0;
            }
            Game->BlockKeys = 1;
            return 0;
        }
    }
    if (AllowNull == 0 && Blank(text)) {
        Game->BlockKeys = 1;
        return 0;
    }
    return 1;
}

int TDialogTextInput::ProcessOKClickedFunc() {
    if (!OKClickedFunc) return 1;
    const int result = OKClickedFunc(*this);
    // A hook returning 0 or less keeps the prompt open. It may set OKClickedScreen or
    // OKClickedDialog first, and Manage then serves that before anything else.
    if (result > 0) return result;
    Active = 1;
    return 0;
}

int TDialogTextInput::OKClick() {
    ccFlushAll();
    return Close(1);
}

int TDialogTextInput::CancelClick() {
    TextInput->ForceDraw = 1;
    ccFlushAll();
    return Close(-1);
}

int TDialogTextInput::ClickSound() {
    if (auto ok = Menu->FindButton(u"OK")) ok->PlayClick();
    return 0;
}

// --- Per frame ---

int TDialogTextInput::Draw() {
    // DrawDisabled hides the prompt and its error box but not a follow-up screen or dialog.
    if (DrawDisabled == 0) {
        if (TDialog::Draw() == 0) return 0;
        if (DrawBox != 0 && BoxColor) {
            BoxColor->Apply();
            // For w 400 and the default border the box is 380 wide. The slide offset is added by
            // hand, as Text itself stays at its resting place.
            ccRenderer().DrawRect(static_cast<float>(x + BoxBorderH) + OffsetX,
                                  Text->Y - static_cast<float>(BoxBorderV) + OffsetY,
                                  static_cast<float>(w - 2 * BoxBorderH),
                                  Text->CalcHeight() + static_cast<float>(2 * BoxBorderV));
            TColor::Restore();
        }
        TextInput->OffsetX = OffsetX;
        TextInput->OffsetY = OffsetY;
        TextInput->Draw();
        if (DialogOK) {
            if (DimWhenShowingDialogs != 0) ccDimScreen(0.5f);
            DialogOK->Draw();
        }
    }
    if (OKClickedScreen) OKClickedScreen->Draw();
    if (OKClickedDialog) OKClickedDialog->Draw();
    return 1;
}

int TDialogTextInput::Kill() {
    // The base drops the menu, which Manage needs, so no tick may follow while Active is set.
    TDialog::Kill();
    if (Text) Text->Kill();
    BoxColor.reset();
    return 0;
}
