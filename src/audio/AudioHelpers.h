#pragma once
// Helpers shared by the application object's audio operations.
#include <memory>

namespace platform {
class Channel;
}

// A fresh channel of the active driver: a stopped channel is never played
// again, so whatever is stopped is replaced by one of these.
std::shared_ptr<platform::Channel> vqFreshChannel();
// The volume plus the change, clamped to 0..100 without overflowing.
int vqChangedVolume(int volume, int change);
