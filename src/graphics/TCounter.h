#pragma once
// A one-shot countdown: activated, it runs down by Delta each tick and
// reports the tick on which it runs out, once.
#include <memory>

class TCounter {
public:
    int Active = 0;
    float Counter = 0.0f;       // ticks left
    int CounterLength = 1000;   // ticks

    int Activate();
    // Lasts the milliseconds in whole ticks; started at once unless
    // activate is 0.
    static std::shared_ptr<TCounter> Create(int milliseconds, int activate);
    // 1 at activation falling to 0; 0 for a counter of no length.
    float GetRatio() const;
    // 1 on the tick it runs out, else 0. It runs down while ticks are left
    // whether or not it is marked active.
    int Manage();
    int Stop(int reset);
};
