/*
 * Feeds blocks of sound to one source through a fixed set of buffers. buffers_ lists all of them
 * and free_ those not queued: Queue takes from free_, while Unqueue and Clear give back. Without
 * buffers, every operation does nothing or reports failure.
 */
#include "platform/OpenALQueue.h"

#include "platform/OpenALDevice.h"

namespace platform {

OpenALQueue::OpenALQueue(std::shared_ptr<OpenALDevice> device, ALuint source, int buffers)
    : device_(std::move(device)), source_(source) {
    if (buffers <= 0 || source_ == 0) return;
    device_->Use();
    alGetError();
    std::vector<ALuint> made(static_cast<std::size_t>(buffers), 0);
    alGenBuffers(buffers, made.data());
    // Without its buffers the queue stays mute rather than failing.
    if (alGetError() != AL_NO_ERROR) return;
    buffers_ = made;
    free_ = std::move(made);
}

OpenALQueue::~OpenALQueue() {
    if (buffers_.empty()) return;
    // Buffers still attached to a source cannot be deleted, so they are detached first; this also
    // makes the context current for the delete.
    Clear();
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

int OpenALQueue::Count(ALenum which) const {
    if (buffers_.empty()) return 0;
    device_->Use();
    ALint count = 0;
    alGetSourcei(source_, which, &count);
    return count;
}

bool OpenALQueue::Unqueue() {
    // Asking the count also makes our context current for the unqueue below.
    if (Processed() <= 0) return false;
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    free_.push_back(buffer);
    return true;
}

bool OpenALQueue::Queue(const void* data, std::size_t bytes, int channels, int bits, int rate) {
    if (free_.empty() || bytes == 0 || rate <= 0) return false;
    ALenum format = 0;
    if (channels == 1) format = bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    if (channels == 2) format = bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    // Other bit depths were given a 16-bit format above and are refused here.
    if (format == 0 || (bits != 8 && bits != 16)) return false;
    device_->Use();
    // Clears any earlier error, so the checks below see only this block's calls.
    alGetError();
    const ALuint buffer = free_.back();
    alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), rate);
    if (alGetError() != AL_NO_ERROR) return false;
    alSourceQueueBuffers(source_, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    // Removed only once queued, so a refused block leaves its buffer free for the next one.
    free_.pop_back();
    return true;
}

void OpenALQueue::Clear() {
    if (buffers_.empty()) return;
    device_->Use();
    alSourceStop(source_);
    // A stopped source counts every queued buffer as done with.
    alSourcei(source_, AL_BUFFER, 0);
    free_ = buffers_;
}

}  // namespace platform
