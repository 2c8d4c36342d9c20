#pragma once
// A millisecond stopwatch for the debug overlay. While running Current
// holds the start time; after Calc, the elapsed milliseconds.
// Kept to what the frame loop needs; the overlay's own issue completes it.
#include "core/TTrackingVar.h"

class TDebugVar : public TTrackingVar {
public:
    virtual int Start();
    virtual int Calc();
};
