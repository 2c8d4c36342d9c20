/*
 * Wraps one AL source and the buffer queue that feeds it. Create generates the source and hands it
 * to the constructor, which sets it up and builds the queue on it. From then on playback calls go
 * straight to the source, each after the device's Use().
 */
#include "platform/OpenALVoice.h"

#include "platform/OpenALDevice.h"

namespace platform {

std::unique_ptr<OpenALVoice> OpenALVoice::Create(std::shared_ptr<OpenALDevice> device, int blocks) {
    if (!device || blocks <= 0) return nullptr;
    device->Use();
    // Clears an error left by an earlier AL call, which the check below would otherwise blame on
    // alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) return nullptr;
    auto voice = std::make_unique<OpenALVoice>(Key{}, std::move(device), source, blocks);
    // The voice owns the source by now, so dropping it here deletes the source too.
    if (!voice->queue_->Usable()) return nullptr;
    return voice;
}

OpenALVoice::OpenALVoice(Key, std::shared_ptr<OpenALDevice> device, ALuint source, int blocks)
    : device_(std::move(device)), source_(source) {
    device_->Use();
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSource3f(source_, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSource3f(source_, AL_DIRECTION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    // Coordinates count from the listener, so the zero position above means at the listener and
    // SetPosition takes offsets from it.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    queue_ = std::make_unique<OpenALQueue>(device_, source_, blocks);
}

OpenALVoice::~OpenALVoice() {
    // The buffers leave the source before the source goes.
    queue_.reset();
    device_->Use();
    alDeleteSources(1, &source_);
}

void OpenALVoice::Play() {
    device_->Use();
    alSourcePlay(source_);
}

void OpenALVoice::Pause() {
    device_->Use();
    alSourcePause(source_);
}

void OpenALVoice::Stop() {
    device_->Use();
    alSourceStop(source_);
}

bool OpenALVoice::Playing() {
    device_->Use();
    // A source that has played out its queue is stopped, so starvation gives false here just as
    // Pause does.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenALVoice::SetGain(float gain) {
    device_->Use();
    alSourcef(source_, AL_GAIN, gain);
}

void OpenALVoice::SetPitch(float pitch) {
    device_->Use();
    alSourcef(source_, AL_PITCH, pitch);
}

void OpenALVoice::SetPosition(float x, float y, float z) {
    device_->Use();
    alSource3f(source_, AL_POSITION, x, y, z);
}

}  // namespace platform
