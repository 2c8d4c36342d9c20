#pragma once
// Millisecond clock and sleep. The game reads time only through the active
// clock, so a test can install a ManualClock and step it by hand.
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, as a 32-bit signed count.
    virtual int Millisecs() = 0;
    virtual void Delay(int ms) = 0;
};

// Real time from SDL's tick counter.
class SystemClock : public Clock {
public:
    int Millisecs() override;
    void Delay(int ms) override;
};

// A clock only the test moves; Delay advances it (so sleeps cost nothing).
class ManualClock : public Clock {
public:
    explicit ManualClock(int start = 0) : now_(start) {}
    int Millisecs() override { return now_; }
    void Delay(int ms) override { if (ms > 0) now_ += ms; }
    void Advance(int ms) { now_ += ms; }
    void Set(int ms) { now_ = ms; }

private:
    int now_;
};

}  // namespace platform
