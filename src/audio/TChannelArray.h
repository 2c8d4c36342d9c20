#pragma once
// The sound-effect channel pool held as Game->Channels.
// Kept to what the core needs (make, stop one, stop all); the audio issue
// completes it with playing and volume balancing.
#include <memory>
#include <vector>

namespace platform {
class Channel;
}

class TGameChannel {
public:
    virtual ~TGameChannel() = default;
    std::shared_ptr<platform::Channel> Channel;
};

class TChannelArray {
public:
    virtual ~TChannelArray() = default;
    float MaxVol = 0.0f;
    std::vector<std::shared_ptr<TGameChannel>> Items;
    std::shared_ptr<TGameChannel> CurrentChannel;

    // Removes the channel from the pool, stops it and puts a fresh one in
    // its place, which becomes the current channel.
    virtual int StopGameChannel(const std::shared_ptr<TGameChannel>& channel);
};
