#pragma once
// The player-manager dialog: the profiles of the profiles folder in a list
// box under the caption, and "OK", "Create", "Delete" and "Cancel" in a
// row. Its message box, delete question and name prompt come from factory
// hooks the owner sets, and at most one of them is open at a time: while
// one is, Manage runs only that one. Each is made with ReenableEscapeKey 0,
// so Escape stays with the manager until the manager itself closes.
//
// Like every dialog it is polled: the owner calls Manage every tick and
// Draw every frame, and manages nothing else while the manager is Active.
#include <memory>

#include "platform/String.h"
#include "widgets/TDialog.h"

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TListBox;
class TProfile;

class TPlayerManager : public TDialog {
public:
    using ErrorDialogHook = std::shared_ptr<TDialogOK> (*)(const String& text);
    using DialogYesNoHook = std::shared_ptr<TDialogYesNo> (*)(const String& text);
    using EnterNamePromptHook = std::shared_ptr<TDialogTextInput> (*)(int withCancel);
    using NameHook = int (*)(const String& name);

    TPlayerManager();
    ~TPlayerManager() override;

    int Limit = 10;  // most profiles (0 or less: no limit); also the rows shown
    int ButtonGap = 10;
    int BoxBorderH = 20;
    int BoxBorderV = 20;
    int BoxXTweak = 0;
    int BoxY = 0;  // 0: the box is centred between caption and buttons
    int DimWhenActive = 0;
    int DimWhenShowingDialogs = 0;
    int DimWhenShowingEnterNamePrompt = 0;
    int UpperFirstChar = 1;
    String ExtraBannedChars;
    std::shared_ptr<TGameImage> FrontFrame;
    int FrontFrameX = 0, FrontFrameY = 0;
    // A picture over the panel; the dialog's own header sprite is another.
    std::shared_ptr<TGameImage> Header;
    int HeaderX = 0, HeaderY = 0;
    std::unique_ptr<TListBox> ListBox;
    int LineHeightAddition = 0;
    ErrorDialogHook ErrorDialogFunc = nullptr;
    std::shared_ptr<TDialogOK> DialogOK;
    DialogYesNoHook DialogYesNoFunc = nullptr;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    EnterNamePromptHook EnterNamePromptFunc = nullptr;
    std::shared_ptr<TDialogTextInput> EnterName;
    NameHook CreateProfileFunc = nullptr;
    int DrawDisabled = 0;
    int AutoAcceptAfterCreate = 1;
    NameHook DeleteProfileUserFunction = nullptr;
    String MessageCannotCreate = u"You cannot create any more players!";
    String MessageCannotDelete = u"The list must contain at least one player!";
    String MessageConfirmDelete = u"Are you sure you want to delete this player?";

    // With an empty buttonPath every button has its own picture (its name);
    // otherwise all four share the one picture.
    static std::shared_ptr<TPlayerManager> Create(const String& caption, std::shared_ptr<platform::Image> background,
                                                  int width, int px, int py, int limit, const String& buttonPath);

    int Start() override;
    int CalcSize() override;
    int MenuPosition() override;
    // 0 while open, -1 when closed by Escape or Cancel, else OKClick's result.
    int Manage() override;
    // 1 when drawn, 0 while inactive.
    int Draw() override;
    int Kill() override;

    // 1 when the name prompt opened; 0 at the limit (the message shows).
    virtual int CreateProfile();
    virtual int BoxSize();
    virtual int MenuCreate(int gap, const String& buttonPath);
    virtual int FillList();
    virtual int HighlightCurrentPlayer();
    virtual int DeleteProfile();
    virtual int DeleteProfileCheck();
    virtual int OKClick();
    virtual int CancelClick();
    virtual int ClickSound();

protected:
    // The profile the manager changes: the framework's Game->CurrentProfile.
    virtual TProfile* CurrentPlayer() const;
    // Makes the named player current and remembers the name.
    int Choose(const String& name);
    // A message in the owner's box, or in the system's when it has none.
    int ShowMessage(const String& text);
    // Builds what Create builds, without the list's first selection.
    int Build(const String& caption, std::shared_ptr<platform::Image> background, int width, int limit,
              const String& buttonPath);
    // The file of a listed profile; empty for a name that is no player.
    static String ProfileFile(const String& name);
    // After a child dialog closed: the row settles without a sound.
    int SettleRow();
    // The dims of the child dialogs, then the children themselves.
    int DrawChildren(bool panelDrawn);
};
