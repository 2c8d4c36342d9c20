#pragma once
// Background effects: up to 20 sounds, of which one, picked at random,
// plays through the channel pool at the end of an interval with a given
// chance. The owner runs Manage once per logic tick; this game makes none.
#include <array>
#include <memory>

#include "platform/String.h"

class TGameSound;

class TAmbientSounds {
public:
    static constexpr int MAX_SOUNDS = 20;

    virtual ~TAmbientSounds() = default;

    int Chance = 0;             // per cent, 0 to 100, that an interval ends with a sound
    float SoundCounter = 0.0f;  // ticks left of the current interval
    int SoundCounterMax = 0;    // the interval in whole ticks
    std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds;
    int TotalSounds = 0;        // slots filled, from the first on

    // Takes the effect into the next slot; a 21st effect is left out.
    virtual int AddSound(const std::shared_ptr<TGameSound>& effect);
    // Loads prefix + i + suffix for i from 0 to count - 1 (the whole path:
    // "sfx/wind" with ".wav" loads sfx/wind0.wav, sfx/wind1.wav, ...).
    virtual int Fill(const String& prefix, int count, const String& suffix);
    // The interval in milliseconds and the chance in per cent.
    virtual int Init(int interval, int chance);
    // Lets the effects go; the count stays, so the object is not managed
    // again.
    virtual int Kill();
    // One tick: the interval runs down by Delta and, when it is over,
    // starts again (carrying what went past 0) and may play an effect.
    virtual int Manage();
};
