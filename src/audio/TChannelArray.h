#pragma once
// The pool of sound-effect channels (Game->Channels). An effect goes to the
// next free channel after the one handed out last, wrapping round, and
// every channel is scaled so that the levels playing together add up to no
// more than MaxVol.
#include <list>
#include <memory>

#include "audio/TGameChannel.h"

class TGameSound;

class TChannelArray : public std::list<std::shared_ptr<TGameChannel>> {
public:
    virtual ~TChannelArray() = default;

    float MaxVol = 1.5f;
    // The channel handed out last; the next search starts after it.
    std::shared_ptr<TGameChannel> Current;

    // Computes the balance factor for the channels playing plus `extra`
    // about to start, applies it to every channel and returns it.
    virtual float BalanceVolumes(int extra);
    // The i-th channel counting from 1 (the first for any i up to 1), or
    // none past the end.
    virtual std::shared_ptr<TGameChannel> ChannelByIndex(int index) const;
    virtual int CountPlaying() const;
    // A pool of `count` fresh channels; the first is Current.
    static std::shared_ptr<TChannelArray> Create(int count);
    // The next free channel in pool order, now Current; none when every
    // channel is busy or reserved.
    virtual std::shared_ptr<TGameChannel> GetChannel();
    // Stops and drops every channel; the pool is empty afterwards.
    virtual int Kill();
    virtual int Manage();
    // Plays the effect in the given channel, or in a free one when none is
    // given; returns the channel used, or none when no channel was free.
    virtual std::shared_ptr<TGameChannel> PlayGameSound(const std::shared_ptr<TGameSound>& sound,
                                                        std::shared_ptr<TGameChannel> channel, float volume,
                                                        float pan);
    // Every channel's level = its OriginalVolume x factor x the sound volume.
    virtual int SetVolume(float factor);
    // Takes the channel out of the pool and stops it; a fresh channel is
    // appended in its place and becomes Current.
    virtual int StopGameChannel(const std::shared_ptr<TGameChannel>& channel);
};
