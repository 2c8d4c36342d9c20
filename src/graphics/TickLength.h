#pragma once
// Milliseconds as logic ticks at the current game speed. Objects set up
// before the application object exists count at normal speed, 5 ms a tick.
#include "core/Globals.h"
#include "core/TGame.h"

inline float ccTicksFor(float milliseconds) {
    if (Game) return Game->CalcAnimLengthFromFloat(milliseconds);
    return milliseconds / 5.0f;
}
