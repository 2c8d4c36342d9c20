#pragma once
// The debug overlay's frame counter: frames counted over periods of just
// over a second; it shows the last complete period's count and the lowest
// one published since the last Init.
#include "core/TTrackingVar.h"

class TFPSCounter : public TTrackingVar {
public:
    int counter = 0;    // frames of the running period
    int time = 0;       // millisecond clock at the period's start
    int framerate = 0;  // frames of the last complete period
    int minimum = 999;

    int Init() override;
    int Display(int x, int y) override;
    // Label + Current + "/" + minimum, both zero-padded.
    String GetDisplay() override;
    // Once per drawn frame.
    virtual int Calc();
};
