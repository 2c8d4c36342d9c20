#pragma once
// The buffer queue of one OpenAL source: blocks of sound are queued at its
// end and taken back once played, so that a sound fed a block at a time
// plays on without a break for as long as blocks keep coming. The source
// stays its owner's; the queue owns the buffers.
#include <al.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

struct OpenALDevice;

class OpenALQueue {
public:
    OpenALQueue(std::shared_ptr<OpenALDevice> device, ALuint source, int buffers);
    // Stops the source and takes every block back before the buffers go.
    ~OpenALQueue();
    OpenALQueue(const OpenALQueue&) = delete;
    OpenALQueue& operator=(const OpenALQueue&) = delete;

    // False when the buffers could not be made: nothing can be queued.
    bool Usable() const { return !buffers_.empty(); }
    // Blocks the source has played to their end and that are still queued.
    int Processed() const { return Count(AL_BUFFERS_PROCESSED); }
    int Queued() const { return Count(AL_BUFFERS_QUEUED); }
    // Takes the oldest played block off the queue; false when none has
    // been played.
    bool Unqueue();
    // Puts a block into a free buffer and queues it at the end: 8-bit
    // samples unsigned, 16-bit ones signed in host order, one or two
    // channels. False when no buffer is free or the block is refused.
    bool Queue(const void* data, std::size_t bytes, int channels, int bits, int rate);
    // Stops the source and takes every block back, played or not.
    void Clear();

private:
    int Count(ALenum which) const;

    std::shared_ptr<OpenALDevice> device_;
    ALuint source_;
    std::vector<ALuint> buffers_;
    std::vector<ALuint> free_;
};

}  // namespace platform
