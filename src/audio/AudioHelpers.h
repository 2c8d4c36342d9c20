#pragma once
// Helpers shared by the application object's audio operations, and the
// channel stop of the framework's toolbox.
#include <memory>

namespace platform {
class Channel;
}

// A fresh channel of the active driver: a stopped channel is never played
// again, so whatever is stopped is replaced by one of these.
std::shared_ptr<platform::Channel> vqFreshChannel();
// The volume plus the change, clamped to 0..100 without overflowing.
int vqChangedVolume(int volume, int change);
// Clamps a volume or a percentage to 0..100 in place. Returns 0.
int ccRangeCheck100(int& value);
// Stops the channel; a null channel is passed over. Returns 0.
int ccStopChannel(const std::shared_ptr<platform::Channel>& channel);
