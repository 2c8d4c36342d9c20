/*
 * Repeats a held pointer button by handing the pointer's button total and this object's own
 * counters to ccRepeatStep.
 */
#include "core/TMouseRepeat.h"

#include "core/Globals.h"
#include "core/RepeatTiming.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"

// LastState is left alone; only the two countdowns go back to zero.
int TMouseRepeat::ClearDelays() {
    InitialDelayCounter = 0.0f;
    DelayCounter = 0.0f;
    return 0;
}

std::unique_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelay, int repeatDelay) {
    auto repeat = std::make_unique<TMouseRepeat>();
    repeat->InitialDelayLength = initialDelay;
    repeat->DelayLength = repeatDelay;
    return repeat;
}

int TMouseRepeat::GetButton() {
    return ccRepeatStep(Game->Mouse->GetMb(), LastState, InitialDelayCounter, DelayCounter, InitialDelayLength,
                        DelayLength);
}
