#pragma once
// The screen a game is played on. It hosts the table and lays the overlay
// over it: each tick the overlay's logic and then the table's, each frame
// the table and then the overlay. Every visit starts a new game, or the
// saved game of the current profile when the title asked to continue it.
#include "core/TScreen.h"

class TGameScreen : public TScreen {
public:
    TGameScreen() { name = u"GameScreen"; }

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    virtual int StartNewGame();

private:
    // A continued game that could not be read: the screen leaves for the
    // title at once and shows nothing of the empty table meanwhile.
    int leaving_ = 0;
};
