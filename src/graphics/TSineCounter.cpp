#include "graphics/TSineCounter.h"

#include <cmath>
#include <numbers>

#include "core/Globals.h"

namespace {

float SineOfDegrees(float degrees) {
    return static_cast<float>(std::sin(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}

}  // namespace

std::unique_ptr<TSineCounter> TSineCounter::Create(float start, float end, float speed, int runOnce) {
    auto counter = std::make_unique<TSineCounter>();
    counter->Init(start, end, speed, runOnce);
    return counter;
}

int TSineCounter::Init(float start, float end, float speed, int runOnce) {
    StartPoint = start;
    EndPoint = end;
    Speed = speed;
    RunOnce = runOnce;
    Counter = start;
    ratio = 0.0f;
    return 0;
}

int TSineCounter::Manage() {
    if (Active == 0) return 0;
    Counter += Speed * Delta;
    // A wrapping counter is moved back by one range only, so it stays in
    // [StartPoint, EndPoint) as long as a step is shorter than the range.
    if (Counter >= EndPoint) {
        if (RunOnce != 0) {
            Counter = EndPoint;
            Active = 0;
        } else {
            Counter -= EndPoint - StartPoint;
        }
    } else if (Counter < StartPoint) {
        if (RunOnce != 0) {
            Counter = StartPoint;
            Active = 0;
        } else {
            Counter += EndPoint - StartPoint;
        }
    }
    ratio = SineOfDegrees(Counter);
    return 1;
}

int TSineCounter::SetCounter(float angle) {
    Counter = angle;
    ratio = SineOfDegrees(angle);
    return 0;
}
