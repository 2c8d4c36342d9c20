/*
 * Measures elapsed milliseconds in the single field Current, so Calc needs a fresh Start before
 * it.
 */
#include "core/TDebugVar.h"

#include <algorithm>

#include "platform/Platform.h"

int TDebugVar::Start() {
    Current = platform::GetClock().Millisecs();
    return 0;
}

int TDebugVar::Calc() {
    Current = platform::GetClock().Millisecs() - Current;
    maximum = std::min(std::max(maximum, Current), displayLimit);
    return 0;
}
