#pragma once
// The table's shared flags. They live outside the table object so that the
// overlay, which is made anew on every visit of the table screen, and the
// table can both set and read them.

class TState {
public:
    int ClearAll();
    // The game has reached its final display.
    int StartFinished();
    int StopFinished();

    // The game has ended and its finish display runs.
    int stateFinished = 0;
    // The overlay's menu button is inactive.
    int disableButtons = 0;
    // A question has just closed; nothing reads it.
    int hasJustMadeSelection = 0;
    // The bonus message shows its victory bursts.
    int showVictoryParticles = 0;
    // Only ever cleared.
    int IncreaseMusicAgain = 0;
};
