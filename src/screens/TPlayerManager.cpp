/*
 * Turns the profiles folder into a list and makes one of its names the current player. Create
 * builds the list and the button row and selects the current player; Start then lays out the list
 * box, and Manage drives the rest. The answer of a child dialog leads to DeleteProfile or to the
 * creation hook, and the list is read again after either. OK, a double click and, by default, a
 * finished creation all end in OKClick, which switches the shared profile object through Choose
 * and closes the dialog.
 */
#include "screens/TPlayerManager.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/OwnFiles.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TBox.h"
#include "graphics/TGameImage.h"
#include "platform/Files.h"
#include "resources/PlayerNames.h"
#include "resources/StringHelpers.h"
#include "resources/TProfile.h"
#include "widgets/ErrorBox.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TLabel.h"
#include "widgets/TListBox.h"
#include "widgets/TMenu.h"
#include "widgets/TTextInput.h"

TPlayerManager::TPlayerManager() = default;
TPlayerManager::~TPlayerManager() = default;

// The list box must exist before FillList, which writes into its Strings.
int TPlayerManager::Build(const String& caption, std::shared_ptr<platform::Image> background, int width, int limit,
                          const String& buttonPath) {
    Init(caption, std::move(background), width, 0, 0, 0);
    ListBox = TListBox::Create(10, 5, 0, 1, 500);
    MenuCreate(ButtonGap, buttonPath);
    Limit = limit;
    ListBox->Limit = limit;
    return FillList();
}

std::shared_ptr<TPlayerManager> TPlayerManager::Create(const String& caption,
                                                       std::shared_ptr<platform::Image> background, int width,
                                                       int px, int py, int limit, const String& buttonPath) {
    auto manager = std::make_shared<TPlayerManager>();
    manager->Build(caption, std::move(background), width, limit, buttonPath);
    manager->HighlightCurrentPlayer();
    // The position is set after Build, and BoxSize reads x and y, so the list box takes its place
    // from them when Start runs BoxSize.
    manager->x = px;
    manager->y = py;
    return manager;
}

// The empty result is the signal to leave the disk alone: DeleteProfile deletes no file for it.
String TPlayerManager::ProfileFile(const String& name) {
    return vqIsPlayerName(name) == 1 ? Game->ProfilePath + name + profileExtension : String();
}

// --- Layout ---

int TPlayerManager::Start() {
    TDialog::Start();
    return BoxSize();
}

int TPlayerManager::CalcSize() { return TDialog::CalcSize(); }

// Gives the list box the space between caption and button row, then sets its final height on the
// screen. With w 400 and BoxBorderH 20 it is 360 wide. If the caption ends at 80, the row starts
// at 400 and the box is 200 high, its Y becomes 80 + (320 - 200) / 2 = 140.
int TPlayerManager::BoxSize() {
    const float captionHeight = Caption->CalcHeight();
    const float rowHeight = Menu ? static_cast<float>(Menu->CalcHeight()) : 0.0f;
    ListBox->SetCoords(static_cast<float>(x + BoxBorderH),
                       static_cast<float>(y + Border) + captionHeight + static_cast<float>(BoxBorderV),
                       static_cast<float>(w - 2 * BoxBorderH),
                       static_cast<float>(h - 2 * Border) - captionHeight - rowHeight -
                           static_cast<float>(2 * BoxBorderV));
    ListBox->CalcLineHeight();
    ListBox->LineHeight += LineHeightAddition;
    const float rowTop = Menu ? Menu->y : static_cast<float>(y + h - Border);
    const int gap = static_cast<int>(rowTop - (Caption->Y + captionHeight));
    ListBox->Box->X += static_cast<float>(BoxXTweak);
    // A nonzero BoxY is taken as a screen coordinate, not as an offset from the dialog's y.
    ListBox->Box->Y = BoxY != 0 ? static_cast<float>(BoxY)
                                : Caption->Y + captionHeight + (static_cast<float>(gap) - ListBox->Box->H) / 2.0f;
    return 0;
}

int TPlayerManager::MenuCreate(int gap, const String& buttonPath) {
    (void)gap;  // the row always uses ButtonGap
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    for (const char16_t* name : {u"OK", u"Create", u"Delete", u"Cancel"}) {
        if (buttonPath.empty()) {
            Menu->AddQuick(name, String());
        } else {
            Menu->AddQuick(buttonPath, name);
        }
    }
    Menu->MakeRow(ButtonGap);
    // The result is used unchecked, so "OK" must be findable under that name with either way of
    // adding the buttons.
    Menu->FindButton(u"OK")->OKButton = 1;
    return MenuPosition();
}

int TPlayerManager::MenuPosition() {
    CalcAll();
    return PlaceMenu();
}

// --- The list ---

int TPlayerManager::FillList() {
    // Names that are no player names are left out: they could not be a
    // file of the profiles folder through the game's own prompt.
    ListBox->Strings = vqListProfileNames(Game->ProfilePath);
    // Only the strings are replaced. The selected index may now mean another row or none, so
    // callers that change the list set the selection again.
    return 0;
}

TProfile* TPlayerManager::CurrentPlayer() const { return Game->CurrentProfile.get(); }

// Clearing first means that a current player who is not listed leaves no row selected, and OKClick
// then does nothing.
int TPlayerManager::HighlightCurrentPlayer() {
    ListBox->ClearIndex();
    if (TProfile* current = CurrentPlayer()) {
        const int row = ccListStringIndex(ListBox->Strings, current->Name);
        if (row != -1) ListBox->SetIndex(row);
    }
    return 0;
}

// The owner's hook runs first, while the profile's file is still there. The name and the row are
// read before ClearIndex drops the selection.
int TPlayerManager::DeleteProfile() {
    if (DeleteProfileUserFunction) DeleteProfileUserFunction(ListBox->Value);
    const String file = ProfileFile(ListBox->Value);
    if (!file.empty()) platform::DeleteFile(platform::ToUtf8(file));
    const int row = ListBox->Index;
    ListBox->ClearIndex();
    FillList();
    const int count = static_cast<int>(ListBox->Strings.size());
    // The selection stays at the same place, or moves up when the last row went: of 4 rows,
    // deleting row 1 selects the new row 1, deleting row 3 selects row 2.
    ListBox->SetIndex(row >= count ? row - 1 : row);
    return 0;
}

// The system's box blocks until it is answered, while the owner's box is only opened here and then
// run by Manage. The hook may return null, in which case no message shows.
int TPlayerManager::ShowMessage(const String& text) {
    if (!ErrorDialogFunc) {
        // Without the owner's message box, the blocking one of the system.
        ccEnablePolledInput();
        ccDialogOK(text, 400, 100);
        ccDisablePolledInput();
    } else {
        DialogOK = ErrorDialogFunc(text);
        if (DialogOK) DialogOK->ReenableEscapeKey = 0;
    }
    return 0;
}

// Does nothing without a selected row and refuses to delete the last player, so DeleteProfile
// always has a row left to select. The deletion itself waits for answer 1 in Manage; without a
// question hook nothing is ever deleted.
int TPlayerManager::DeleteProfileCheck() {
    if (ListBox->Index == -1) return 0;
    if (ListBox->Strings.size() == 1) return ShowMessage(MessageCannotDelete);
    if (DialogYesNoFunc) {
        DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
        if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
    }
    return 0;
}

int TPlayerManager::CreateProfile() {
    // With Limit 10, a tenth profile can still be added and an eleventh is refused.
    if (Limit > 0 && static_cast<int>(ListBox->Strings.size()) >= Limit) return ShowMessage(MessageCannotCreate);
    if (!EnterNamePromptFunc) return 0;
    EnterName = EnterNamePromptFunc(1);
    if (!EnterName) return 0;
    EnterName->TextInput->UppercaseFirstCharAsTyped = UpperFirstChar;
    // The name becomes a file name, so unsuitable characters are banned while typing. The owner's
    // extra characters are appended to that set.
    EnterName->TextInput->MakeCharsFileNameSafe();
    EnterName->TextInput->BannedChars += ExtraBannedChars;
    EnterName->Menu->ManageNoSound(0.0f, 0.0f);
    EnterName->Start();
    EnterName->ReenableEscapeKey = 0;
    return 1;
}

// --- Choosing ---

int TPlayerManager::Choose(const String& name) {
    Game->ProfileName = name;
    // The same profile object takes the other player's name and file.
    if (TProfile* current = CurrentPlayer()) {
        // The name is set before Load, so that the load is for the new player and not the old one.
        // Without a profile object only the remembered name changes.
        current->Name = name;
        current->Load();
    }
    return Game->IniUpdate(1);
}

// Without a selection it returns 0, which Manage's caller reads as "still open".
int TPlayerManager::OKClick() {
    if (ListBox->Index == -1) return 0;
    Choose(ListBox->Value);
    Close(1);
    return 1;
}

int TPlayerManager::CancelClick() {
    // The current player's file was deleted meanwhile (or there never was
    // one): the first listed player takes over.
    TProfile* current = CurrentPlayer();
    // A current player who is still listed stays as is. With an empty list the empty name is
    // chosen, and without a profile object nothing is.
    if (current && ccListStringIndex(ListBox->Strings, current->Name) == -1)
        Choose(ListBox->Strings.empty() ? String() : ListBox->Strings.front());
    Close(1);
    return 0;
}

int TPlayerManager::ClickSound() {
    if (auto ok = Menu->FindButton(u"OK")) ok->PlayClick();
    return 0;
}

// --- Per tick ---

int TPlayerManager::SettleRow() {
    Menu->ManageNoSound(0.0f, 0.0f);
    return 0;
}

// The child dialogs come before the manager's own input, and each returns early while it is open.
// Once one has closed, the same tick usually goes on to the list and the buttons.
int TPlayerManager::Manage() {
    if (DialogOK) {
        if (DialogOK->Manage() == 0) {
            Menu->ManageFixedGlowOnly();
            return 0;
        }
        DialogOK->Kill();
        DialogOK.reset();
        SettleRow();
        // Drops the click that closed the box, which could otherwise press a button of the row
        // later in this tick.
        Menu->ClearMouseClick();
    }
    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer == 0) {
            Menu->ManageFixedGlowOnly();
            return 0;
        }
        DialogYesNo->Kill();
        DialogYesNo.reset();
        SettleRow();
        Menu->ClearMouseClick();
        if (answer == 1) DeleteProfile();
    }
    if (EnterName) {
        const int result = EnterName->Manage();
        if (result == 0) {
            Menu->ManageFixedGlowOnly();
            return 0;
        }
        // The text is copied before the prompt is released, because it belongs to the prompt's
        // input field.
        String text = EnterName->TextInput->Text;
        EnterName->Kill();
        EnterName.reset();
        if (result == 1) {
            // "anna" becomes "Anna"; the check for empty text keeps substr(1) within range.
            if (UpperFirstChar == 1 && !text.empty()) text = ccUpper(text.substr(0, 1)) + text.substr(1);
            if (CreateProfileFunc) CreateProfileFunc(text);
            FillList();
            HighlightCurrentPlayer();
            // OKClick accepts the highlighted row, which is the current player's. The creation
            // hook must therefore have made the new profile current, or the previous player is
            // accepted instead.
            if (AutoAcceptAfterCreate == 1) return OKClick();
        }
        SettleRow();
        Menu->ClearMouseClick();
    }

    if (TDialog::Manage() == 0) return 0;
    ListBox->Manage();
    if (ListBox->DoubleClicked != -1) {
        // No button was pressed here, so the click is played by hand; the same goes for Escape
        // below.
        ClickSound();
        return OKClick();
    }
    if (Menu->Clicked(u"OK") != 0) return OKClick();
    if (KeyHit(27) != 0) {
        ClickSound();
        CancelClick();
        return -1;
    }
    if (Menu->Clicked(u"Cancel") != 0) {
        CancelClick();
        return -1;
    }
    // When no prompt opened, the tick ends here, so a refused creation is not followed by a delete
    // check.
    if (Menu->Clicked(u"Create") != 0 && CreateProfile() == 0) return 0;
    if (Menu->Clicked(u"Delete") != 0 || KeyHit(46) != 0) DeleteProfileCheck();
    return 0;
}

// --- Per frame ---

int TPlayerManager::DrawChildren(bool panelDrawn) {
    // DimWhenShowingDialogs covers the name prompt too, and the joined condition dims once even
    // when both settings are 1. Nothing is dimmed when the panel was not drawn.
    const bool promptShown = EnterName && EnterName->Active != 0;
    const bool boxShown = (DialogOK && DialogOK->Active != 0) || (DialogYesNo && DialogYesNo->Active != 0);
    if (panelDrawn) {
        if ((DimWhenShowingDialogs == 1 || DimWhenShowingEnterNamePrompt == 1) && promptShown) ccDimScreen(0.5f);
        if (DimWhenShowingDialogs == 1 && boxShown) ccDimScreen(0.5f);
    }
    if (EnterName) EnterName->Draw();
    if (DialogOK) DialogOK->Draw();
    if (DialogYesNo) DialogYesNo->Draw();
    return 1;
}

// DrawDisabled hides the panel only; open child dialogs are still drawn. When the base dialog
// reports 0, the children are skipped as well.
int TPlayerManager::Draw() {
    if (DrawDisabled == 0) {
        if (Active != 0 && DimWhenActive == 1) ccDimScreen(0.5f);
        // The row is drawn at the end of this block instead, so that it lies above the list box,
        // the front frame and the header picture.
        MenuShow = 0;
        if (TDialog::Draw() == 0) return 0;
        ListBox->Draw();
        if (FrontFrame) FrontFrame->Draw(static_cast<float>(FrontFrameX), static_cast<float>(FrontFrameY));
        if (Header) Header->Draw(static_cast<float>(HeaderX), static_cast<float>(HeaderY));
        Menu->Draw(0.0f, 0.0f);
    }
    return DrawChildren(DrawDisabled == 0);
}

int TPlayerManager::Kill() {
    TDialog::Kill();
    // The list box is missing until Build has run, hence the check.
    if (ListBox) ListBox->Kill();
    FrontFrame.reset();
    Header.reset();
    return 0;
}
