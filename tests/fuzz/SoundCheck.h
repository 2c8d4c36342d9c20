#pragma once
// What every decoded sound must be, whatever bytes it came from.
#include "FuzzSupport.h"
#include "platform/Audio.h"

namespace fuzz {

inline void CheckSound(const platform::Sound* sound) {
    if (!sound) return;
    Check(sound->Channels() > 0 && sound->SampleRate() > 0, "a sound without channels or rate");
    Check(sound->Samples().size() % static_cast<std::size_t>(sound->Channels()) == 0,
          "a sound ending inside a frame");
    Check(sound->Seconds() <= 600.0, "a sound longer than ten minutes");
}

}  // namespace fuzz
