#include "core/TFramePacer.h"

#include <cmath>

#include "platform/Platform.h"

namespace {

// A frame within this much of its time counts as on time: sleeping less
// than a millisecond is not worth a wake-up, and a swap that waited for the
// display lands about this close to the schedule.
constexpr double kTolerance = 1.0;

}  // namespace

int TFramePacer::Wait(int hertz) {
    platform::Clock& clock = platform::GetClock();
    const double interval = 1000.0 / (hertz > 0 ? hertz : 60);
    const double now = clock.Millisecs();
    const double next = due_ + interval;
    // The first frame, a frame that already took its interval (a waiting
    // swap, a slow frame) and a clock that jumped back all start the
    // schedule afresh from now. (A frame done within the millisecond it was
    // due is no jump back, though next - now may then exceed the interval
    // by a rounding.)
    if (!started_ || now >= next - kTolerance || now < due_) {
        started_ = true;
        due_ = now;
        return 0;
    }
    // The schedule keeps its fraction, so that frames of 16 and 17 ms make
    // 60 a second.
    const int sleep = static_cast<int>(std::ceil(next - now));
    clock.Delay(sleep);
    due_ = next;
    return sleep;
}
