#pragma once
// The save-file chooser: a modal dialog that lists the files of one folder
// with one extension, by name without the extension, in a QVListBox with
// an "Up" and a "Down" arrow beside it, and offers "Load" (also a double
// click on an entry; closes with OK once an entry is chosen), "Delete"
// (after a yes/no question) and "Cancel" (also Escape). It never opens,
// makes or overwrites a file: on OK the owner reads ListBox->Value and
// opens Directory + name + "." + Extension itself. Deleting a regular file
// is the only change it makes to the folder; a delete that fails is
// reported in a message box.
//
// Manage returns 0 while open, and once 1 for a chosen entry or -1 for
// Cancel. While a child dialog (the question, or a message the owner put
// in DialogOK) is open, only the child is managed.
#include <memory>

#include "platform/String.h"
#include "widgets/TDialog.h"

class QVListBox;
class TDialogOK;
class TDialogYesNo;

class TSaveGameManager : public TDialog {
public:
    int ButtonGap = 10;
    int BoxBorderH = 20;  // between the panel's sides and the list
    int BoxBorderV = 20;  // kept above and below the list
    int BoxY = 0;         // 0: the list is centred between caption and buttons; else its top
    int DimWhenActive = 0;
    // Non-zero: the layer between chooser and child dialogs is drawn every
    // frame; 0: only while a child is open.
    int DimWhenShowingDialogs = 0;
    int UpperFirstChar = 1;
    String Extension = u"dat";  // without the dot, compared exactly
    String Directory;           // ends with a separator
    String DeleteMessage = u"Do you want to delete this file?";
    String DeleteFailedMessage = u"The file could not be deleted.";
    std::unique_ptr<QVListBox> ListBox;
    // Makes the message that reports a failed delete; unset: the game's
    // error box.
    std::shared_ptr<TDialogOK> (*ErrorDialogFunc)(const String& message) = nullptr;
    std::shared_ptr<TDialogOK> DialogOK;
    // Makes the started delete question; unset: Delete does nothing.
    std::shared_ptr<TDialogYesNo> (*DialogYesNoFunc)(const String& message) = nullptr;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::shared_ptr<TMenu> MenuArrowUp;
    std::shared_ptr<TMenu> MenuArrowDown;
    int NavButtonsXPosition = -1;  // -1: right-aligned with the list at the first Start

    TSaveGameManager();
    ~TSaveGameManager() override;

    // Lists the folder at once. The panel is width x height (a background
    // picture gives its own size) with its top edge at top; its left edge
    // is taken from the height, as in the player manager. While Centre is
    // set, Start centres it instead.
    static std::shared_ptr<TSaveGameManager> Create(const String& caption, std::shared_ptr<platform::Image> background,
                                                    int width, int height, int top, const String& extension,
                                                    const String& directory, const String& deleteMessage);

    int Start() override;
    int MenuPosition() override;
    int Manage() override;
    int Draw() override;
    int Kill() override;

    int MenuArrowCreate();
    int BoxSize();
    // The gap argument is not used: the row takes ButtonGap.
    int MenuCreate(int gap);
    int FillList();
    int DeleteSaveGameCheck();
    int OKClick();
    int CancelClick();
    int ClickSound();

private:
    // The yes of the delete question.
    void DeleteSelected();
    // The window back to the top, as many rows as the box shows and the
    // list holds.
    void FitWindow();
    bool ChildOpen() const;
};
