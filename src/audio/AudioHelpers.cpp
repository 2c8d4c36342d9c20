/*
 * Stateless helpers for channels and for volumes in the range 0..100.
 */
#include "audio/AudioHelpers.h"

#include <algorithm>

#include "platform/Audio.h"

std::shared_ptr<platform::Channel> vqFreshChannel() { return platform::ActiveAudio().AllocChannel(); }

int vqChangedVolume(int volume, int change) {
    // Summed in 64 bits: 2147483647 plus 1 would overflow an int, but here it clamps to 100.
    const long long sum = static_cast<long long>(volume) + change;
    return static_cast<int>(std::clamp(sum, 0LL, 100LL));
}

int ccStopChannel(const std::shared_ptr<platform::Channel>& channel) {
    if (channel) channel->Stop();
    return 0;
}

int ccRangeCheck100(int& value) {
    if (value < 0) value = 0;
    if (value > 100) value = 100;
    return 0;
}
