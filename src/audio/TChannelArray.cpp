/*
 * Shares a pool of channels among sound effects and holds down their joint level. PlayGameSound
 * takes a channel from GetChannel, rebalances the pool with the newcomer counted in, and starts
 * the effect at the level that results. Manage repeats the balance for what is still playing, so
 * levels rise again as effects end. Current carries the search position from one call to the next.
 */
#include "audio/TChannelArray.h"

#include <algorithm>

#include "audio/TGameSound.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Audio.h"

namespace {

bool IsPlaying(const std::shared_ptr<TGameChannel>& channel) {
    return channel && channel->Channel && channel->Channel->Playing() != 0;
}

int CurrentSoundVolume() { return Game ? Game->SoundVolume : 100; }

}  // namespace

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
    auto pool = std::make_shared<TChannelArray>();
    for (int i = 0; i < count; ++i) pool->push_back(TGameChannel::Create());
    if (!pool->empty()) pool->Current = pool->front();
    return pool;
}

float TChannelArray::BalanceVolumes(int extra) {
    const int playing = CountPlaying() + extra;
    float factor = 1.0f;
    // With MaxVol 1.5, four channels give 0.375 each, while a single one is capped at 1. The check
    // for zero avoids a division by zero in a silent pool.
    if (playing != 0) factor = std::min(1.0f, MaxVol / static_cast<float>(playing));
    SetVolume(factor);
    return factor;
}

std::shared_ptr<TGameChannel> TChannelArray::ChannelByIndex(int index) const {
    int position = 1;
    for (const auto& channel : *this) {
        if (position >= index) return channel;
        ++position;
    }
    return nullptr;
}

int TChannelArray::CountPlaying() const {
    return static_cast<int>(std::count_if(begin(), end(), IsPlaying));
}

std::shared_ptr<TGameChannel> TChannelArray::GetChannel() {
    if (empty()) return nullptr;
    // Every channel is looked at once, the one handed out last at the end:
    // it may well have finished by now, and in a pool of one it is the only
    // channel there is.
    auto at = std::find(begin(), end(), Current);
    for (std::size_t looked = 0; looked < size(); ++looked) {
        // The end test comes first because Current may not be in the pool, and an end iterator
        // must not be advanced.
        if (at == end() || ++at == end()) at = begin();
        const std::shared_ptr<TGameChannel>& candidate = *at;
        // Current moves past busy channels too, so a search that finds nothing ends back where it
        // began.
        Current = candidate;
        if (!candidate) continue;
        // A channel with PlayWhenFinished 0 may be handed out while it still plays; Reserved
        // overrides both cases.
        const bool free = (candidate->PlayWhenFinished == 0 || !IsPlaying(candidate)) && candidate->Reserved == 0;
        if (free) return candidate;
    }
    return nullptr;
}

int TChannelArray::Kill() {
    for (auto& channel : *this) {
        if (channel) channel->Kill();
    }
    clear();
    Current.reset();
    return 0;
}

int TChannelArray::Manage() {
    BalanceVolumes(0);
    return 0;
}

std::shared_ptr<TGameChannel> TChannelArray::PlayGameSound(const std::shared_ptr<TGameSound>& sound,
                                                           std::shared_ptr<TGameChannel> channel, float volume,
                                                           float pan) {
    if (!channel) channel = GetChannel();
    if (!channel) return nullptr;
    // The unscaled level is stored, so that later rebalances start from it instead of compounding
    // earlier factors.
    channel->OriginalVolume = volume;
    const float factor = BalanceVolumes(1);
    if (sound) {
        // The effect player sets the channel's level anew from this value, so the factor must be
        // in it: 0.8 at a factor of 0.375 starts at 0.3.
        sound->volume = volume * factor;
        sound->PlayInChannel(channel->Channel, pan);
    }
    return channel;
}

int TChannelArray::SetVolume(float factor) {
    const int soundVolume = CurrentSoundVolume();
    for (auto& channel : *this) {
        if (channel && channel->Channel) {
            channel->Channel->SetVolume(channel->OriginalVolume * factor * static_cast<float>(soundVolume) / 100.0f);
        }
    }
    return 0;
}

int TChannelArray::StopGameChannel(const std::shared_ptr<TGameChannel>& channel) {
    if (!channel) return 0;
    if (channel->Channel) channel->Channel->Stop();
    auto found = std::find(begin(), end(), channel);
    // A channel that is not (or no longer) ours is only silenced: the pool
    // keeps its size.
    if (found == end()) return 0;
    erase(found);
    auto fresh = TGameChannel::Create();
    push_back(fresh);
    // As the fresh channel is last, the next search wraps and starts at the front.
    Current = fresh;
    return 0;
}
