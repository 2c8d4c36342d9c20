/*
 * Lets the player pick or delete a saved file from a scrolling list. Create builds the list, the
 * button row and the file names, and Start then fits the list box and arrows to the panel. Start
 * must run before Manage, which uses the arrow menus without testing them. StartList and EndList
 * are the first and last visible index into the list's Strings, both inclusive, and they move
 * together when an arrow is clicked. A delete passes through a question whose answer arrives in a
 * later Manage call.
 */
#include "widgets/TSaveGameManager.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TBox.h"
#include "graphics/TColor.h"
#include "platform/Files.h"
#include "resources/FileHelpers.h"
#include "widgets/DialogFactories.h"
#include "widgets/QVListBox.h"
#include "widgets/TButton.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"

namespace {

// Each arrow is a menu of its own, so it can be placed separately with SetX and SetY. The button
// is named after its picture, and Manage asks for the click by that name.
std::shared_ptr<TMenu> ArrowMenu(const String& image) {
    auto menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    menu->AddQuick(image, image);
    return menu;
}

}  // namespace

TSaveGameManager::TSaveGameManager() = default;
TSaveGameManager::~TSaveGameManager() = default;

std::shared_ptr<TSaveGameManager> TSaveGameManager::Create(const String& caption,
                                                           std::shared_ptr<platform::Image> background, int width,
                                                           int height, int top, const String& extension,
                                                           const String& directory, const String& deleteMessage) {
    auto chooser = std::make_shared<TSaveGameManager>();
    chooser->Directory = directory;
    chooser->Init(caption, std::move(background), width, height, top, 0);
    chooser->ListBox = QVListBox::Create(10, 5, 0, 1, 500);
    // The list's default style names no font, and the drawing layer has
    // no font of its own to fall back on: the names would not show. The
    // font of the game's dialogs stands in.
    if (FontCalibri20) chooser->ListBox->SetupFont(FontCalibri20, TColor::Create(255, 255, 255, 1.0f), nullptr);
    chooser->MenuCreate(chooser->ButtonGap);
    // Must be set before FillList, which picks the files by it.
    chooser->Extension = extension;
    chooser->FillList();
    chooser->DeleteMessage = deleteMessage;
    // The player manager's pattern: the height is the left edge as well.
    chooser->x = height;
    chooser->y = top;
    return chooser;
}

int TSaveGameManager::MenuCreate(int gap) {
    (void)gap;
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    // MakeRow keeps this order from left to right. Each word is both the picture name and the name
    // that Manage asks for.
    for (const char16_t* name : {u"Cancel", u"Delete", u"Load"}) Menu->AddQuick(name, name);
    // Leaves the row centred on the screen, so MenuPosition has to come after it to put the row in
    // its place.
    Menu->MakeRow(ButtonGap);
    Menu->FindButton(u"Load")->OKButton = 1;
    return MenuPosition();
}

int TSaveGameManager::MenuPosition() {
    CalcAll();
    return PlaceMenu();
}

int TSaveGameManager::Start() {
    // Comes first because it may centre the panel. BoxSize works from the panel's position, and
    // the arrows in turn from the finished box.
    TDialog::Start();
    BoxSize();
    MenuArrowCreate();
    const int last = static_cast<int>(ListBox->Strings.size()) - 1;
    // Entries beyond the rows the box holds would be out of sight, and out
    // of reach of the arrows too.
    ListBox->EndList = ListBox->StartList + ListBox->VisibleRows() - 1;
    // With room for 8 rows and 5 files, EndList goes from 7 down to 4. With no files it is -1.
    if (last < ListBox->EndList) ListBox->EndList = last;
    return 0;
}

int TSaveGameManager::BoxSize() {
    const float ch = Caption->H, cy = Caption->Y;
    const float mh = Menu ? static_cast<float>(Menu->CalcHeight()) : 0.0f;
    // Without a button row the space for the list ends at the panel's inner bottom edge.
    const float my = Menu ? Menu->y : static_cast<float>(y + h - Border);
    // For a panel at y 100, 400 high, with Border 10, a caption 30 high, buttons 40 high and
    // BoxBorderV 20, the box starts at 160 and is 270 high.
    ListBox->SetCoords(static_cast<float>(x + BoxBorderH), static_cast<float>(y + Border) + ch + static_cast<float>(BoxBorderV),
                       static_cast<float>(w - 2 * BoxBorderH),
                       static_cast<float>(h - 2 * Border) - ch - mh - static_cast<float>(2 * BoxBorderV));
    ListBox->CalcLineHeight();
    const int space = static_cast<int>(my - (cy + ch));
    // Replaces the top given above, using the box height as it stands now. A set BoxY moves the
    // box without changing its height.
    ListBox->Box->Y = BoxY != 0 ? static_cast<float>(BoxY)
                                : cy + ch + (static_cast<float>(space) - ListBox->Box->H) / 2.0f;
    return 0;
}

int TSaveGameManager::MenuArrowCreate() {
    const TBox& box = *ListBox->Box;
    MenuArrowUp = ArrowMenu(u"Up");
    auto up = MenuArrowUp->FindButton(u"Up");
    // The up arrow stands on the box's top edge, and the down arrow hangs from its bottom edge.
    MenuArrowUp->SetY(box.Y - static_cast<float>(up ? up->h : 0));
    // The result is stored, so a later Start reuses it instead of working it out again. A box at
    // 120, 460 wide, with an arrow 24 wide gives 556.
    if (NavButtonsXPosition == -1) NavButtonsXPosition = static_cast<int>(box.X + box.W - static_cast<float>(up ? up->w : 0));
    if (NavButtonsXPosition >= 0) MenuArrowUp->SetX(static_cast<float>(NavButtonsXPosition));
    MenuArrowDown = ArrowMenu(u"Down");
    MenuArrowDown->SetY(box.Y + box.H);
    if (NavButtonsXPosition >= 0) MenuArrowDown->SetX(static_cast<float>(NavButtonsXPosition));
    return 0;
}

int TSaveGameManager::FillList() {
    // Only regular files: a folder that happens to end in the extension is
    // not a saved game, and must never be offered for deleting.
    ListBox->Strings = vqListNamesWithExtension(Directory, Extension, 1);
    // An index into the old list means nothing in the new one, so the selection goes whenever the
    // names are replaced.
    return ListBox->ClearIndex();
}

// --- Per tick ---

int TSaveGameManager::Manage() {
    if (DialogOK) {
        if (DialogOK->Manage() == 0) return 0;
        DialogOK->Kill();
        DialogOK.reset();
        // One silent pass lets the row catch up with the pointer after the message has gone,
        // without hover or click sounds.
        Menu->ManageNoSound(0.0f, 0.0f);
    }
    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer == 0) return 0;
        DialogYesNo->Kill();
        DialogYesNo.reset();
        Menu->ManageNoSound(0.0f, 0.0f);
        // Only 1 deletes; another non-zero answer just closes the question.
        if (answer == 1) DeleteSelected();
    }
    if (TDialog::Manage() == 0) return 0;
    MenuArrowUp->Manage(0.0f, 0.0f);
    MenuArrowDown->Manage(0.0f, 0.0f);
    ListBox->Manage();
    if (ListBox->DoubleClicked != -1) {
        // A double click lands on the list and not on a button, so the sound has to be played
        // here. Escape needs the same.
        ClickSound();
        return OKClick();
    }
    if (Menu->Clicked(u"Load") != 0) return OKClick();
    if (KeyHit(27) != 0) {
        ClickSound();
        // CancelClick itself returns 0, so the -1 for the owner has to be returned separately.
        CancelClick();
        return -1;
    }
    if (Menu->Clicked(u"Cancel") != 0) {
        CancelClick();
        return -1;
    }
    if (Menu->Clicked(u"Delete") != 0) DeleteSaveGameCheck();
    const int count = static_cast<int>(ListBox->Strings.size());
    if (MenuArrowUp->Clicked(u"Up") != 0) {
        if (ListBox->StartList == 0) return 0;
        --ListBox->StartList;
        --ListBox->EndList;
    }
    if (MenuArrowDown->Clicked(u"Down") != 0) {
        // With 12 files and 8 rows the window runs from 0-7 to 4-11 and stops there. An empty list
        // stops at once, as -1 is not below -1.
        if (ListBox->EndList >= count - 1) return 0;
        ++ListBox->StartList;
        ++ListBox->EndList;
    }
    return 0;
}

void TSaveGameManager::DeleteSelected() {
    // Built before the selection is cleared, because Value holds the chosen name. It has no
    // extension, so that is added back.
    const String path = Directory + ListBox->Value + u"." + Extension;
    const std::string file = platform::ToUtf8(path);
    // DeleteFile is reached only for a regular file. If the file has vanished or is a folder,
    // deleted is false and the failure message appears.
    const bool deleted = platform::FileType(file) == platform::FILETYPE_FILE && platform::DeleteFile(file);
    ListBox->ClearIndex();
    // Read again even after a failed delete, so the list shows what the folder holds now.
    FillList();
    FitWindow();
    ListBox->Index = -1;
    if (!deleted) {
        DialogOK = ErrorDialogFunc ? ErrorDialogFunc(DeleteFailedMessage) : vqErrorDialog(DeleteFailedMessage);
        // Closing the message must leave Escape with the chooser.
        if (DialogOK) DialogOK->ReenableEscapeKey = 0;
    }
}

void TSaveGameManager::FitWindow() {
    ListBox->StartList = 0;
    // Set before VisibleRows is asked, so the end of the old window plays no part in the count.
    ListBox->EndList = QVListBox::LastItemInList;
    const int count = static_cast<int>(ListBox->Strings.size());
    ListBox->EndList = ListBox->VisibleRows() - 1;
    if (ListBox->EndList > count - 1) ListBox->EndList = count - 1;
}

int TSaveGameManager::OKClick() {
    // Without a selection the dialog stays open, and Manage passes the 0 on as still open.
    if (ListBox->Index == -1) return 0;
    Close(1);
    return 1;
}

int TSaveGameManager::CancelClick() {
    // Recorded as a cancel, so that an owner reading CloseResult learns
    // the same as one reading the result of Manage.
    Close(-1);
    return 0;
}

int TSaveGameManager::ClickSound() {
    if (auto load = Menu->FindButton(u"Load")) load->PlayClick();
    return 0;
}

int TSaveGameManager::DeleteSaveGameCheck() {
    if (ListBox->Index == -1) return 0;
    if (!DialogYesNoFunc) {
        // Nothing to ask with: the press is drained and nothing deleted.
        ccEnablePolledInput();
        ccDisablePolledInput();
        return 0;
    }
    DialogYesNo = DialogYesNoFunc(DeleteMessage);
    // Set for the same reason as on the failure message: Escape must still work in the chooser
    // afterwards.
    if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
    return 0;
}

// --- Per frame ---

bool TSaveGameManager::ChildOpen() const {
    return (DialogOK && DialogOK->Active == 1) || (DialogYesNo && DialogYesNo->Active == 1);
}

int TSaveGameManager::Draw() {
    if (Active == 1 && DimWhenActive == 1) ccDimScreen(0.5f);
    if (TDialog::Draw() == 0) return 0;
    ListBox->Draw();
    // The arrows exist only from Start on, hence the tests.
    if (MenuArrowUp) MenuArrowUp->Draw(0.0f, 0.0f);
    if (MenuArrowDown) MenuArrowDown->Draw(0.0f, 0.0f);
    // Drawn after the chooser and before the child, so the chooser darkens and the child stays
    // bright.
    if (DimWhenShowingDialogs != 0 || ChildOpen()) ccDimScreen(0.5f);
    if (DialogOK) DialogOK->Draw();
    if (DialogYesNo) DialogYesNo->Draw();
    return 1;
}

int TSaveGameManager::Kill() {
    TDialog::Kill();
    if (ListBox) ListBox->Kill();
    return 0;
}
