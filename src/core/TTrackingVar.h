#pragma once
// A labelled counter with a current and a largest value; the base of the
// tick clock and of the debug overlay's counters.
#include "platform/String.h"

class TTrackingVar {
public:
    virtual ~TTrackingVar() = default;

    int Current = 0;
    int maximum = 0;
    int displayLimit = 999;
    int displayLimitChars = 3;
    String Label;

    virtual int Init();
    // Draws GetDisplay() with the current image font at (x, y).
    virtual int Display(int x, int y);
    // Label + Current + "/" + maximum, both zero-padded to displayLimitChars.
    virtual String GetDisplay();
};
