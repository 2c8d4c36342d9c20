#pragma once
// The tick clock: once per frame it turns the milliseconds since the
// previous frame (capped) into a usually fractional number of 5 ms ticks.
#include <vector>

#include "core/TTrackingVar.h"

// Milliseconds a tick lasts at the rate (ticks a second); 0 for a rate of 0.
float ccCalcMSPerFrame(int rate);

class TFixedRateLogic : public TTrackingVar {
public:
    int FramerateDefault = 200;
    float Framerate = 200.0f;
    double LastTime = 0.0;
    double TmpMS = 0.0;
    double NumTicks = 0.0;
    double LastNumTicks = 0.0;
    float MS = 0.0f;
    float DeltaMultiplier = 1.0f;
    float FullDelta = 0.0f;
    int Threshold = 50;
    int JitterCorrection = 1;
    int HistorySize = 1;
    int HistorySizeMax = 50;
    std::vector<int> History;
    int HistoryCounter = 0;
    int First = 0;
    int FirstMax = 5;
    int IgnoreHistoryOnSpeedChange = 1;

    int Init() override;
    virtual int Create();
    virtual int CalcMS();
    virtual int SetThreshold(int milliseconds);
    virtual int Calc();
    virtual int SetDelta(float step);
    virtual int SetDefaultFramerate(int rate);
    virtual int HistoryClear();
};
