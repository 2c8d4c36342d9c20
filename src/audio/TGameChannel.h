#pragma once
// One channel of the sound-effect pool: the audio channel it wraps, and
// what the pool reads when it hands channels out and rebalances them.
#include <memory>

#include "platform/String.h"

namespace platform {
class Channel;
}

class TGameChannel {
public:
    virtual ~TGameChannel() = default;

    std::shared_ptr<platform::Channel> Channel;
    String name;               // a label for whoever wants one
    int Reserved = 0;          // 1: never handed out by the free-channel search
    int PlayWhenFinished = 1;  // 1: handed out only while it is not playing
    float OriginalVolume = 1.0f;  // level asked for by the last play, 0..1

    // A pool channel holding a freshly allocated audio channel.
    static std::shared_ptr<TGameChannel> Create();
    // Stops the audio channel and drops it; safe to call twice.
    virtual int Kill();
};
