/*
 * Counts down in ticks: Activate loads the full length, Manage takes off Delta, and the call that
 * reaches zero stops the counter and returns 1.
 */
#include "graphics/TCounter.h"

#include "core/Globals.h"
#include "graphics/TickLength.h"

int TCounter::Activate() {
    Counter = static_cast<float>(CounterLength);
    Active = 1;
    return 0;
}

std::shared_ptr<TCounter> TCounter::Create(int milliseconds, int activate) {
    auto counter = std::make_shared<TCounter>();
    counter->CounterLength = static_cast<int>(ccTicksFor(static_cast<float>(milliseconds)));
    if (activate != 0) counter->Activate();
    return counter;
}

float TCounter::GetRatio() const {
    if (CounterLength == 0) return 0.0f;
    return Counter / static_cast<float>(CounterLength);
}

int TCounter::Manage() {
    // A spent counter returns here, so its end is reported only once.
    if (Counter <= 0.0f) return 0;
    Counter -= Delta;
    if (Counter > 0.0f) return 0;
    Stop(1);
    return 1;
}

int TCounter::Stop(int reset) {
    if (reset != 0) Counter = 0.0f;
    Active = 0;
    return 0;
}
