/*
 * Runs an interval down tick by tick and rolls for one random effect whenever it ends. AddSound
 * and Fill fill the slots, Init sets the interval and the chance, and Manage draws from the filled
 * slots, so it stays silent until both have been done.
 */
#include "audio/TAmbientSounds.h"

#include <algorithm>

#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Random.h"

int TAmbientSounds::AddSound(const std::shared_ptr<TGameSound>& effect) {
    if (TotalSounds < 0 || TotalSounds >= MAX_SOUNDS) return 0;
    Sounds[static_cast<std::size_t>(TotalSounds)] = effect;
    ++TotalSounds;
    return 0;
}

int TAmbientSounds::Fill(const String& prefix, int count, const String& suffix) {
    for (int i = 0; i < count; ++i) AddSound(TGameSound::Create(prefix + platform::FromInt(i) + suffix, 0));
    return 0;
}

int TAmbientSounds::Init(int interval, int chance) {
    SoundCounterMax = Game ? static_cast<int>(Game->CalcAnimLength(interval)) : 0;
    SoundCounter = static_cast<float>(SoundCounterMax);
    Chance = chance;
    return 0;
}

int TAmbientSounds::Kill() {
    for (int i = 0; i < TotalSounds && i < MAX_SOUNDS; ++i) Sounds[static_cast<std::size_t>(i)].reset();
    return 0;
}

int TAmbientSounds::Manage() {
    // With no effects there is nothing to pick from, and nothing happens.
    if (TotalSounds <= 0) return 0;
    SoundCounter -= Delta;
    if (SoundCounter > 0.0f) return 0;
    // Adding, not assigning, keeps the average spacing: with 60 ticks, a counter that ends at -0.5
    // restarts at 59.5.
    SoundCounter += static_cast<float>(SoundCounterMax);
    // A chance of 30 lets the rolls 1 to 30 through; 0 lets none through.
    if (platform::Rand(1, 100) > Chance) return 0;
    const int slot = platform::Rand(0, std::min(TotalSounds, MAX_SOUNDS) - 1);
    const std::shared_ptr<TGameSound>& effect = Sounds[static_cast<std::size_t>(slot)];
    if (effect && Game && Game->Channels) Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    return 0;
}
