#pragma once
// A voice its owner feeds with blocks of sample data: the blocks queue up
// and play one after another, and the owner takes back each block once it
// has been played to refill it. Nothing happens behind the owner's back:
// no thread of the voice's own reads or refills anything.
#include <cstddef>

namespace platform {

class QueuedVoice {
public:
    virtual ~QueuedVoice() = default;
    // Blocks played to their end and not yet taken back.
    virtual int Processed() = 0;
    // Takes the oldest played block back; false when none has been played.
    virtual bool Unqueue() = 0;
    // Queues a block at the end: 8-bit samples unsigned, 16-bit ones signed
    // in host order, one or two channels, whole frames. False when every
    // block is queued already or the data is refused.
    virtual bool Queue(const void* data, std::size_t bytes, int channels, int bits, int rate) = 0;
    // Starts, resumes where it was paused, or, once stopped or run dry,
    // plays its queue from its first block.
    virtual void Play() = 0;
    // Holds where it is; Play goes on from there.
    virtual void Pause() = 0;
    // Stops at once; the queued blocks stay queued, and count as played.
    virtual void Stop() = 0;
    // Playing now: not before Play, nor while paused, nor once stopped or
    // run dry.
    virtual bool Playing() = 0;
    // The level (1 = as recorded), the rate factor (1 = as recorded) and
    // where the voice sits around the listener (x to the right, z to the
    // back; 0, 0, 0 at the listener).
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetPosition(float x, float y, float z) = 0;
};

}  // namespace platform
