/*
 * Allocates a pool channel's audio channel from the active driver, and stops it before letting it
 * go.
 */
#include "audio/TGameChannel.h"

#include "platform/Audio.h"

std::shared_ptr<TGameChannel> TGameChannel::Create() {
    auto channel = std::make_shared<TGameChannel>();
    channel->Channel = platform::ActiveAudio().AllocChannel();
    return channel;
}

int TGameChannel::Kill() {
    if (Channel) Channel->Stop();
    Channel.reset();
    return 0;
}
