#pragma once
// The overlay the table screen lays over the table: the menu button in the
// top right corner that opens and closes the pause menu, the quit and the
// restart questions, the finish of a game, and the two ways off the table.
// Made anew at every load of the table screen. While the pause menu is
// shown or a question is open, the table's own logic stands still.
#include <memory>

class TScreen;
class TMenu;
class TDialogOK;
class TDialogYesNo;
class TGameMenu;
class QVEndLevelMenu;

class TGameGUI {
public:
    // Clears the table's flags and builds the pause menu, hidden.
    int Load();
    // Makes the menu button.
    int Start();
    // 1 while the quit or the restart question is open.
    int DoNotProcessLogic() const;
    // One overlay tick, before the table's.
    int Logic();
    int LogicMenu();
    int CheckEndGameMenu();
    // A game has reached its results: the finished flags, the victory
    // bursts and the applause.
    int InitFinishState();
    int CheckInputDialogs();
    // Fade out to the title screen, or to the opponents screen.
    int BackToMenu();
    int BackToSelectOpponent();
    // After a question closed: the buttons work again, Escape stays with
    // the table.
    int DoJustMadeSelectionCode();
    int CheckButtonClicks();
    // One overlay frame, after the table's.
    int Draw();
    int DrawDialogs();

    std::shared_ptr<TDialogYesNo> QuitInput;
    std::shared_ptr<TDialogYesNo> RestartInput;
    // Nothing in the game opens one; it is still run and drawn when there.
    std::shared_ptr<TDialogOK> OKInput;
    // Requests to open the quit or the restart question on the next tick.
    int ShowQuitInput = 0;
    int ShowRestartInput = 0;
    std::shared_ptr<TGameMenu> gameMenu;
    std::shared_ptr<QVEndLevelMenu> endLevelMenu;
    // The single menu button.
    std::shared_ptr<TMenu> MainMenu;

private:
    // A screen that does not exist yet is left for nowhere: the table stays.
    int LeaveFor(const std::shared_ptr<TScreen>& destination);
};
