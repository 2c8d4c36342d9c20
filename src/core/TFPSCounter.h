#pragma once
// The debug overlay's frame-rate counter.
// Kept to its fields and the calls the core makes; the overlay's own issue
// completes it.
#include "core/TTrackingVar.h"

class TFPSCounter : public TTrackingVar {
public:
    int counter = 0;
    int time = 0;
    int framerate = 0;
    int minimum = 999;

    int Init() override;
    virtual int Calc();
};
