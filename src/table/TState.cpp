/*
 * Switches the table's shared flags in groups: starting the finish clears all of them before
 * raising two, and stopping it lowers just those two.
 */
#include "table/TState.h"

int TState::ClearAll() {
    stateFinished = 0;
    disableButtons = 0;
    hasJustMadeSelection = 0;
    showVictoryParticles = 0;
    IncreaseMusicAgain = 0;
    return 0;
}

int TState::StartFinished() {
    ClearAll();
    stateFinished = 1;
    disableButtons = 1;
    hasJustMadeSelection = 0;
    return 0;
}

int TState::StopFinished() {
    stateFinished = 0;
    disableButtons = 0;
    return 0;
}
