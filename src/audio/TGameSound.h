#pragma once
// A loaded sound effect with its upper-cased lookup name, the rate it is
// played at and the level its next play starts at.
#include <memory>

#include "platform/String.h"

namespace platform {
class Channel;
class Sound;
}  // namespace platform

class TGameSound : public std::enable_shared_from_this<TGameSound> {
public:
    virtual ~TGameSound() = default;

    String name;  // the file name without folder and extension, upper-cased
    std::shared_ptr<platform::Sound> sound;
    float pitch = 1.0f;   // playback-rate factor, 1 = as recorded
    float volume = 1.0f;  // 0..1, before the sound volume is applied

    // A new effect loaded from the path (see Load).
    static std::shared_ptr<TGameSound> Create(const String& path, int flags);
    // Names the effect after the file and loads it; a missing or undecodable
    // file is fatal. Pitch and volume stay as they are.
    virtual int Load(const String& path, int flags);
    // Plays the effect in the caller's channel slot through the one effect
    // player of the application object; pan -1 left .. 1 right.
    virtual int PlayInChannel(std::shared_ptr<platform::Channel>& channel, float pan);
};
