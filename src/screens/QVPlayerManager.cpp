/*
 * Runs the player dialog one frame at a time. Manage goes through the open child dialogs in a
 * fixed order (message, delete question, name entry), returns 0 while one of them is unanswered,
 * and lets the base class work only when all are closed. A confirmed delete and an accepted name
 * both end in FillList, which puts the highlight back on the current player.
 */
#include "screens/QVPlayerManager.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Files.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/StringHelpers.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TListBox.h"
#include "widgets/TMenu.h"
#include "widgets/TTextInput.h"

std::shared_ptr<QVPlayerManager> QVPlayerManager::Create(const String& caption,
                                                         std::shared_ptr<platform::Image> background, int width,
                                                         int px, int py, int limit, const String& unused) {
    (void)unused;
    auto manager = std::make_shared<QVPlayerManager>();
    manager->Build(caption, std::move(background), width, limit, String());
    manager->x = px;
    manager->y = py;
    return manager;
}

TProfile* QVPlayerManager::CurrentPlayer() const { return currentProfile.get(); }

int QVPlayerManager::FillList() {
    // The rows must be filled first, as the highlight needs a row to stand on.
    TPlayerManager::FillList();
    return HighlightCurrentPlayer();
}

int QVPlayerManager::Manage() {
    if (DialogOK) {
        if (DialogOK->Manage() == 0) return 0;
        DialogOK->Kill();
        DialogOK.reset();
        SettleRow();
    }
    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer == 0) return 0;
        DialogYesNo->Kill();
        DialogYesNo.reset();
        SettleRow();
        if (answer == 1) {
            // The path comes from the list's selected value, so it has to be worked out before
            // ClearIndex and FillList change the selection. With an empty path no file is deleted,
            // but the hook and the refill still run.
            const String file = ProfileFile(ListBox->Value);
            if (!file.empty()) platform::DeleteFile(platform::ToUtf8(file));
            if (CustomDeleteFunction) CustomDeleteFunction(this);
            ListBox->ClearIndex();
            FillList();
        }
    }
    if (EnterName) {
        const int result = EnterName->Manage();
        if (result == 0) return 0;
        String text = EnterName->TextInput->Text;
        if (result == 1) {
            // Works on a copy, so "anna" is created as "Anna" while the input field keeps what was
            // typed. An empty text has no first letter and is passed on as it is.
            if (UpperFirstChar == 1 && !text.empty()) text = ccUpper(text.substr(0, 1)) + text.substr(1);
            if (CreateProfileFunc) CreateProfileFunc(text);
            FillList();
        }
        EnterName->Kill();
        EnterName.reset();
        SettleRow();
    }
    // No child is open now, so the framework's step runs the buttons, the
    // list and the keys; the player accepts a created player with OK.
    return TPlayerManager::Manage();
}
