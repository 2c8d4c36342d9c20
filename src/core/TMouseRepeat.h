#pragma once
// Auto-repeat of a held pointer button, for buttons that act again and
// again while held: 1 on the tick of the press, 2 after the initial delay
// and then once per repeat delay of logic time, 0 in between and after
// release.
#include <memory>

class TMouseRepeat {
public:
    virtual ~TMouseRepeat() = default;

    int InitialDelayLength = 0;      // milliseconds before the first repeat
    float InitialDelayCounter = 0.0f;  // ticks left
    int DelayLength = 0;             // milliseconds between repeats
    float DelayCounter = 0.0f;       // ticks left
    int LastState = 0;               // the button was held at the previous call

    virtual int ClearDelays();
    static std::unique_ptr<TMouseRepeat> Create(int initialDelay, int repeatDelay);
    // Called once per logic tick.
    virtual int GetButton();
};
