/*
 * Counts Calc calls against the millisecond clock and publishes each period's count, which
 * GetDisplay formats and Display draws.
 */
#include "core/TFPSCounter.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "core/TextPadding.h"
#include "platform/Platform.h"

int TFPSCounter::Init() {
    counter = 0;
    time = platform::GetClock().Millisecs();
    framerate = 0;
    // Starts high so that the first period published replaces it.
    minimum = 999;
    return TTrackingVar::Init();
}

int TFPSCounter::Display(int x, int y) {
    ccRenderer().DrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y));
    return 0;
}

String TFPSCounter::GetDisplay() {
    return Label + ccPadWithZeros(platform::FromInt(Current), displayLimitChars) + u"/" +
           ccPadWithZeros(platform::FromInt(minimum), displayLimitChars);
}

int TFPSCounter::Calc() {
    ++counter;
    const int now = platform::GetClock().Millisecs();
    // The count is not scaled to a second: 61 calls over 1016 ms give 61.
    if (now > time + 1001) {
        framerate = counter;
        counter = 0;
        time = now;
        maximum = std::max(maximum, framerate);
        minimum = std::min(minimum, framerate);
        Current = framerate;
    }
    return 0;
}
