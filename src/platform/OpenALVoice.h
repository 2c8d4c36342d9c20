#pragma once
// A queued voice over an OpenAL source of its own: placed at the listener,
// moving with it and never quieter for distance.
#include <memory>

#include "platform/OpenALQueue.h"
#include "platform/QueuedVoice.h"

namespace platform {

struct OpenALDevice;

class OpenALVoice : public QueuedVoice {
public:
    // Null when no source or no buffers can be had.
    static std::unique_ptr<OpenALVoice> Create(std::shared_ptr<OpenALDevice> device, int blocks);
    ~OpenALVoice() override;
    OpenALVoice(const OpenALVoice&) = delete;
    OpenALVoice& operator=(const OpenALVoice&) = delete;

    int Processed() override { return queue_->Processed(); }
    bool Unqueue() override { return queue_->Unqueue(); }
    bool Queue(const void* data, std::size_t bytes, int channels, int bits, int rate) override {
        return queue_->Queue(data, bytes, channels, bits, rate);
    }
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool Playing() override;
    void SetGain(float gain) override;
    void SetPitch(float pitch) override;
    void SetPosition(float x, float y, float z) override;

private:
    struct Key { explicit Key() = default; };

public:
    OpenALVoice(Key, std::shared_ptr<OpenALDevice> device, ALuint source, int blocks);

private:
    std::shared_ptr<OpenALDevice> device_;   // first, so it is released last
    ALuint source_;
    std::unique_ptr<OpenALQueue> queue_;
};

}  // namespace platform
