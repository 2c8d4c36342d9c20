#pragma once
// Streamed playback on one OpenAL source: a queue of a few buffers that a
// feeder thread of the stream's own refills from a PcmSource while the
// source plays, looping the source seamlessly when asked. The music track
// plays this way, and any other long sound can.
//
// The stream takes over the source's buffers and play state; volume, pan
// and rate stay with the source and its owner. Every operation may be
// called from the main thread while the feeder runs.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <al.h>

#include "platform/OpenALQueue.h"
#include "platform/PcmSource.h"

namespace platform {

struct OpenALDevice;

class OpenALStream {
public:
    // Feeds source on the given AL source (which stays the caller's).
    OpenALStream(std::shared_ptr<OpenALDevice> device, ALuint source);
    ~OpenALStream();
    OpenALStream(const OpenALStream&) = delete;
    OpenALStream& operator=(const OpenALStream&) = delete;

    // Replaces what played with pcm from its first frame, queued and paused
    // at its start until resumed. A null or silent pcm leaves nothing to play.
    void Cue(std::unique_ptr<PcmSource> pcm, bool loop);
    // A cued or paused stream plays; a stopped or finished one stays silent.
    void Resume();
    void Pause();
    // Silences the stream for good (until the next Cue).
    void Stop();
    // Playing, not paused, and not yet at the end of a track that does not
    // loop. A short starvation of the queue still counts as playing.
    bool Playing();

    // Frames per buffer and the number of buffers: about 0.75 s of sound at
    // 44.1 kHz lies queued, so the feeder may be late by that much.
    static constexpr std::size_t kBlockFrames = 8192;
    static constexpr int kBuffers = 4;

private:
    enum class State { Empty, Cued, Playing, Paused, Stopped, Ended };
    void FeedLoop();
    // With the lock held: refills the buffers the source is done with and
    // restarts a source that ran dry; notes the end of a one-shot track.
    void Refill();
    // Decodes one buffer's worth, looping as asked, and queues it; false
    // at the end.
    bool QueueBlock();

    std::shared_ptr<OpenALDevice> device_;
    ALuint source_;
    OpenALQueue queue_;
    std::vector<int16_t> block_;
    std::unique_ptr<PcmSource> pcm_;
    bool loop_ = false;
    bool exhausted_ = false;   // the source has given its last frame
    bool readSinceRewind_ = false;
    State state_ = State::Empty;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false;
    std::thread feeder_;
};

}  // namespace platform
