#pragma once
// A loaded, named sound effect.
// Kept to its name and sound for now; the audio issue completes it.
#include <memory>

#include "platform/String.h"

namespace platform {
class Sound;
}

class TGameSound {
public:
    virtual ~TGameSound() = default;
    String name;
    std::shared_ptr<platform::Sound> Sound;
};
