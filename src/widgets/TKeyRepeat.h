#pragma once
// A held key's repeater, polled once per logic tick: it reports the key on
// the tick it goes down, once more when the initial delay has passed and
// then once per repeat delay while it stays down. The delays count logic
// time (Delta), so the repeats keep their pace whatever the frame rate.
#include <memory>

class TKeyRepeat {
public:
    virtual ~TKeyRepeat() = default;

    int InitialDelayLength = 0;        // milliseconds to the first repeat
    float InitialDelayCounter = 0.0f;  // ticks left of it
    int DelayLength = 0;               // milliseconds between repeats
    float DelayCounter = 0.0f;         // ticks left to the next repeat
    int LastState = 0;                 // the key was down at the previous call

    virtual int ClearDelays();
    static std::unique_ptr<TKeyRepeat> Create(int initialMs, int delayMs);
    // 1 on the ticks that report the key, else 0.
    virtual int GetKey(int key);
};
