/*
 * Converts clock time into logic ticks. Calc takes the time since LastTime, caps it, averages it
 * over the ring buffer History and divides by MS to get NumTicks. Create must have sized History
 * for the averaging to take part; until then the raw time is used. Init restarts the measurement
 * from the present moment, so time spent before it is not turned into ticks. SetDelta separately
 * sets the global Delta, the step that logic counters subtract.
 */
#include "core/TFixedRateLogic.h"

#include "core/Globals.h"
#include "core/NativeQueries.h"
#include "core/TGame.h"
#include "platform/Platform.h"

int TFixedRateLogic::Init() {
    CalcMS();
    LastTime = platform::GetClock().Millisecs();
    NumTicks = 0.0;
    LastNumTicks = 1.0;
    SetDelta(1.0f);
    TTrackingVar::Init();
    // The first frames after a reset are often uneven, so they stay out of
    // the average.
    First = FirstMax;
    return 0;
}

int TFixedRateLogic::Create() {
    History.assign(static_cast<std::size_t>(HistorySizeMax), 0);
    return 0;
}

int TFixedRateLogic::CalcMS() {
    MS = ccCalcMSPerFrame(static_cast<int>(Framerate));
    return 0;
}

int TFixedRateLogic::SetThreshold(int milliseconds) {
    Threshold = milliseconds;
    return 0;
}

int TFixedRateLogic::Calc() {
    if (MS <= 0.0f) CalcMS();
    if (Game && Game->Fast != 0) {
        NumTicks = 1.0;
    } else {
        if (Game) {
            // The native origin counts y upward from the desktop's bottom.
            const TPoint origin = ccGetWindowOriginOSX(Game->WindowHandle);
            const int originY = ccFixMacWindowY(origin.Y, Game->DesktopHeight);
            if (origin.X != Game->WindowX || originY != Game->WindowY) {
                Game->SetWindowCoords();
                Game->SetClientCoords();
            }
        }
        const int now = platform::GetClock().Millisecs();
        if (now < LastTime) {
            // The clock went backwards: repeat the previous frame's count.
            NumTicks = LastNumTicks;
        } else {
            TmpMS = now - LastTime;
            // At the default 50 ms cap and 5 ms per tick, even a long stall yields at most 10
            // ticks.
            if (TmpMS > Threshold) TmpMS = Threshold;
            double average = TmpMS;
            if (First > 0) {
                --First;
            } else if (!History.empty()) {
                History[static_cast<std::size_t>(HistoryCounter)] = static_cast<int>(TmpMS);
                double sum = 0.0;
                // HistorySize includes the slot just written, so only filled slots are averaged.
                // It grows to HistorySizeMax, after which the counter wraps and the oldest entry
                // is overwritten.
                for (int i = 0; i < HistorySize; ++i) sum += History[static_cast<std::size_t>(i)];
                average = sum / HistorySize;
                ++HistoryCounter;
                if (HistorySize < HistorySizeMax) ++HistorySize;
                if (HistoryCounter >= HistorySize) HistoryCounter = 0;
            }
            if (JitterCorrection != 0) {
                // With vertical sync on, a frame more than 1 ms off the average counts by its own
                // time: 20 ms against an average of 16.5 gives 4 ticks, not 3.3.
                if (IgnoreHistoryOnSpeedChange != 0 && Game && Game->VSync == 1 &&
                    (TmpMS < average - 1 || TmpMS > average + 1))
                    average = TmpMS;
                NumTicks = average / MS;
            } else {
                NumTicks = TmpMS / MS;
            }
        }
        LastTime = now;
        LastNumTicks = NumTicks;
        if (NumTicks > maximum) maximum = static_cast<int>(NumTicks);
    }
    Current = static_cast<int>(NumTicks);
    return 0;
}

int TFixedRateLogic::SetDelta(float step) {
    FullDelta = step;
    Delta = step * DeltaMultiplier;
    return 0;
}

// MS keeps its old value until CalcMS runs, directly or through Init.
int TFixedRateLogic::SetDefaultFramerate(int rate) {
    FramerateDefault = rate;
    Framerate = static_cast<float>(rate);
    return 0;
}

int TFixedRateLogic::HistoryClear() {
    for (int i = 0; i < HistorySize && i < static_cast<int>(History.size()); ++i)
        History[static_cast<std::size_t>(i)] = 0;
    HistorySize = 1;
    HistoryCounter = 0;
    return 0;
}

float ccCalcMSPerFrame(int rate) {
    if (rate == 0) return 0.0f;
    return 1000.0f / static_cast<float>(rate);
}
