#include "platform/OpenALStream.h"

#include <chrono>

#include "platform/OpenALDevice.h"

namespace platform {

namespace {

// How often the feeder looks at the queue; a buffer lasts far longer.
constexpr auto kFeedInterval = std::chrono::milliseconds(20);

}  // namespace

OpenALStream::OpenALStream(std::shared_ptr<OpenALDevice> device, ALuint source)
    : device_(std::move(device)), source_(source), queue_(device_, source_, kBuffers) {
    feeder_ = std::thread([this] { FeedLoop(); });
}

OpenALStream::~OpenALStream() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    feeder_.join();
}

void OpenALStream::Cue(std::unique_ptr<PcmSource> pcm, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.Clear();
    device_->Use();
    alSourceRewind(source_);
    alSourcei(source_, AL_LOOPING, AL_FALSE);   // the stream loops, not the source
    pcm_ = std::move(pcm);
    loop_ = loop;
    exhausted_ = false;
    readSinceRewind_ = false;
    state_ = State::Empty;
    if (!pcm_ || !queue_.Usable() || pcm_->Channels() <= 0) return;
    block_.assign(kBlockFrames * static_cast<std::size_t>(pcm_->Channels()), 0);
    int queued = 0;
    while (queued < kBuffers && QueueBlock()) ++queued;
    if (queued > 0) state_ = State::Cued;
}

bool OpenALStream::QueueBlock() {
    const std::size_t channels = static_cast<std::size_t>(pcm_->Channels());
    std::size_t got = 0;
    while (got < kBlockFrames && !exhausted_) {
        const std::size_t n = pcm_->Read(block_.data() + got * channels, kBlockFrames - got);
        if (n > 0) {
            got += n;
            readSinceRewind_ = true;
            continue;
        }
        // The end of the track: round again when it loops, unless the last
        // round gave nothing (a track without sound would spin for ever).
        if (!loop_ || !readSinceRewind_ || !pcm_->Rewind()) {
            exhausted_ = true;
        } else {
            readSinceRewind_ = false;
        }
    }
    if (got == 0) return false;
    if (channels > 2) {
        // AL buffers are mono or stereo; wider sound is folded to mono.
        for (std::size_t f = 0; f < got; ++f) {
            long sum = 0;
            for (std::size_t c = 0; c < channels; ++c) sum += block_[f * channels + c];
            block_[f] = static_cast<int16_t>(sum / static_cast<long>(channels));
        }
    }
    const int queuedChannels = channels == 2 ? 2 : 1;
    return queue_.Queue(block_.data(), got * static_cast<std::size_t>(queuedChannels) * sizeof(int16_t),
                        queuedChannels, 16, pcm_->Rate());
}

void OpenALStream::Refill() {
    for (int processed = queue_.Processed(); processed > 0; --processed) {
        queue_.Unqueue();
        if (!exhausted_) QueueBlock();
    }
    const int queued = queue_.Queued();
    device_->Use();
    ALint playing = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &playing);
    if (playing == AL_PLAYING) return;
    if (queued > 0) {
        // The queue ran dry while the feeder was late: go on where it broke.
        alSourcePlay(source_);
    } else if (exhausted_) {
        state_ = State::Ended;
    }
}

void OpenALStream::FeedLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        if (state_ == State::Playing) Refill();
        wake_.wait_for(lock, kFeedInterval, [this] { return quit_; });
    }
}

void OpenALStream::Resume() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Cued && state_ != State::Paused) return;
    device_->Use();
    alSourcePlay(source_);
    state_ = State::Playing;
}

void OpenALStream::Pause() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Playing) return;
    device_->Use();
    alSourcePause(source_);
    state_ = State::Paused;
}

void OpenALStream::Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    device_->Use();
    alSourceStop(source_);
    if (state_ != State::Empty) state_ = State::Stopped;
}

bool OpenALStream::Playing() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Asked now, so that the end of a one-shot track shows at once.
    if (state_ == State::Playing) Refill();
    return state_ == State::Playing;
}

}  // namespace platform
