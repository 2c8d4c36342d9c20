#pragma once
// The overlay the table screen lays over the table: the questions it asks
// before the player leaves or restarts, the finish of a game, and the two
// ways off the table. Made anew at every load of the table screen.

#include <memory>

class TScreen;

class TGameGUI {
public:
    // 1 while a question is open: the table's logic stands still.
    int DoNotProcessLogic() const;
    // A game has reached its results: the finished flags, the victory
    // bursts and the applause.
    int InitFinishState();
    // Fade out to the title screen, or to the opponents screen.
    int BackToMenu();
    int BackToSelectOpponent();

    // Requests to open the quit or the restart question on the next tick.
    int ShowQuitInput = 0;
    int ShowRestartInput = 0;

private:
    // A screen that does not exist yet is left for nowhere: the table stays.
    int LeaveFor(const std::shared_ptr<TScreen>& destination);
};
