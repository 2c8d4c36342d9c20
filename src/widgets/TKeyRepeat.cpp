/*
 * Turns a held key into single reports by keeping the last state and two countdowns between calls,
 * which ccRepeatStep works on. One object therefore serves one key.
 */
#include "widgets/TKeyRepeat.h"

#include "core/Input.h"
#include "core/RepeatTiming.h"

int TKeyRepeat::ClearDelays() {
    InitialDelayCounter = 0.0f;
    DelayCounter = 0.0f;
    return 0;
}

std::unique_ptr<TKeyRepeat> TKeyRepeat::Create(int initialMs, int delayMs) {
    auto repeat = std::make_unique<TKeyRepeat>();
    repeat->InitialDelayLength = initialMs;
    repeat->DelayLength = delayMs;
    return repeat;
}

int TKeyRepeat::GetKey(int key) {
    const int step =
        ccRepeatStep(KeyDown(key), LastState, InitialDelayCounter, DelayCounter, InitialDelayLength, DelayLength);
    return step != 0 ? 1 : 0;
}
