#pragma once
// An on/off blinker over a fixed time: lit through an opening delay and
// for one lit phase after it, then dark and lit in turn, with a sound at
// every change to lit. It draws nothing; its owner reads FlashState.
#include <memory>

class TGameSound;

class TFlasher {
public:
    std::shared_ptr<TGameSound> FlashSound;   // set directly by the owner
    int FlashState = 1;                       // 1 lit, 0 dark
    float AnimCounter = 0.0f;                 // ticks left of the whole effect
    int DelayEnd = 0;                         // AnimCounter from which flashing runs
    float FlashCounter = 0.0f;                // ticks left of the current phase
    int OnLength = 0, OffLength = 0;          // ticks

    static std::unique_ptr<TFlasher> Create(int totalMs, int onMs, int offMs, int delayMs);
    // Once per tick; 1 once the whole effect has run, else 0.
    int Manage();
    int PlayFlashSound();
    int SetToOff();
};
