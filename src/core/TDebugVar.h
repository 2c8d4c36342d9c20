#pragma once
// A millisecond stopwatch of the debug overlay. While running Current
// holds the start time; after Calc, the elapsed milliseconds, with the
// peak kept within the display limit (Current itself is not capped).
#include "core/TTrackingVar.h"

class TDebugVar : public TTrackingVar {
public:
    virtual int Start();
    virtual int Calc();
};
