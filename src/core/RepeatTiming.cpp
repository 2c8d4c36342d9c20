/*
 * Turns held state into press and repeat reports, with all state between ticks in the caller's
 * three variables, so each key or button needs its own set.
 */
#include "core/RepeatTiming.h"

#include "core/Globals.h"
#include "core/TGame.h"

int ccRepeatStep(int held, int& lastState, float& initialCounter, float& delayCounter, int initialMs, int delayMs) {
    if (held == 0) {
        initialCounter = 0.0f;
        delayCounter = 0.0f;
        lastState = 0;
        return 0;
    }
    if (lastState == 0) {
        initialCounter = Game->CalcAnimLength(initialMs);
        lastState = 1;
        return 1;
    }
    // With 1 left and Delta 1.5 the counter ends at -0.5, which shortens the first repeat delay by
    // 0.5.
    if (initialCounter > 0.0f) {
        initialCounter -= Delta;
        if (initialCounter > 0.0f) return 0;
        // The part of the tick beyond the delay already counts.
        delayCounter = Game->CalcAnimLength(delayMs) + initialCounter;
        initialCounter = 0.0f;
        return 2;
    }
    if (delayCounter <= 0.0f) return 0;
    delayCounter -= Delta;
    if (delayCounter > 0.0f) return 0;
    delayCounter += Game->CalcAnimLength(delayMs);
    return 2;
}
