#pragma once
// The general tick timer: up to MAX_PHASES phases, each a length in logic
// ticks. The owner calls Manage once per logic tick and reads how far the
// current phase has run through GetRatio and its eased forms. A timer that
// is not reversed counts down, so GetRatio runs from 1 to 0 over a phase.
#include <array>
#include <memory>

class TAnimation {
public:
    static constexpr int MAX_PHASES = 50;

    int Active = 0;
    int LoopTotal = 0;        // loops before a cycling timer finishes; 0 = no limit
    float Counter = 0.0f;     // ticks of the current phase
    int CurrentPhase = 0;
    int Finished = 0;
    int TotalPhases = 1;
    int Cycle = 0;
    int Direction = 1;        // 1 forwards through the phases, 0 backwards
    std::array<float, MAX_PHASES> Length{};
    int LeaveActive = 0;
    int PingPong = 0;
    int Reverse = 0;          // 0 counts down, 1 counts up
    int OriginalReverse = 0;
    int LoopCount = 0;

    static std::unique_ptr<TAnimation> Create(int milliseconds, int leaveActive, int reverse,
                                              int cycle, int pingPong);

    // Appends a phase; refused (returns -1) when all MAX_PHASES are in use.
    int AddPhase(int milliseconds);
    int Clear();
    // Ends the current phase; 1 when that finished the timer.
    int EndAnim();
    int GetAnimFrame(int frames) const;
    int GetAnimFrameProper(int frames) const;
    // Counter / current phase length; 0 for a phase of no length.
    float GetRatio() const;
    float GetRatioSine() const;
    float GetRatioSine180() const;
    float GetRatioInv() const;
    float GetRatioInvSine() const;
    float GetRatioInvSine180() const;
    // Sets up a one-phase timer without starting it.
    int Init(int milliseconds, int leaveActive, int reverse, int cycle, int pingPong);
    // Inserts a phase before the index; refused (returns -1) when the timer
    // is full or the index lies outside 0 .. TotalPhases.
    int InsertPhase(int milliseconds, int index);
    // The per-tick step: 1 on the tick in which a phase ends.
    int Manage();
    int Reset();
    int Start();
    int Stop();
};
