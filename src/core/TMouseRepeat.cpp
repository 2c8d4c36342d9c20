#include "core/TMouseRepeat.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"

int TMouseRepeat::ClearDelays() {
    InitialDelayCounter = 0.0f;
    DelayCounter = 0;
    return 0;
}

std::unique_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelay, int repeatDelay) {
    auto repeat = std::make_unique<TMouseRepeat>();
    repeat->InitialDelayLength = initialDelay;
    repeat->DelayLength = repeatDelay;
    return repeat;
}

int TMouseRepeat::GetButton() {
    if (Game->Mouse->GetMb() == 0) {
        ClearDelays();
        LastState = 0;
        return 0;
    }
    if (LastState == 0) {
        InitialDelayCounter = Game->CalcAnimLength(InitialDelayLength);
        LastState = 1;
        return 1;
    }
    const int repeatTicks = static_cast<int>(Game->CalcAnimLength(DelayLength));
    if (InitialDelayCounter > 0.0f) {
        InitialDelayCounter -= Delta;
        if (InitialDelayCounter > 0.0f) return 0;
        InitialDelayCounter = 0.0f;
        DelayCounter = repeatTicks;
        return 2;
    }
    if (DelayCounter <= 0) return 0;
    // A whole counter: the fractional last tick of a frame takes a whole
    // tick off as well.
    DelayCounter = static_cast<int>(static_cast<float>(DelayCounter) - Delta);
    if (DelayCounter > 0) return 0;
    DelayCounter = repeatTicks;
    return 2;
}
