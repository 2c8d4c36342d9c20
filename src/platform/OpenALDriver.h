#pragma once
// The audio driver over OpenAL Soft: sounds become AL buffers, channels AL
// sources. "OpenAL", "OpenAL Generic Software" and "Kettlemix" all select
// it; the name given is what Name() reports.
#include <memory>
#include <string>

#include "platform/Audio.h"

namespace platform {

struct OpenALDevice;

class OpenALDriver : public AudioDriver {
public:
    // Opens the default device and a context for the mono and stereo
    // voices asked for (0 for either: the library's default); null when no
    // device opens. Sounds and channels share the device, which closes
    // when the driver and the last of them are gone.
    static std::unique_ptr<OpenALDriver> Create(const std::string& name, int monoVoices = 0,
                                                int stereoVoices = 0);

    std::string Name() const override { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    std::shared_ptr<Sound> LoadSound(const std::vector<uint8_t>& bytes, int flags) override;
    std::shared_ptr<Channel> AllocChannel() override;
    std::shared_ptr<Channel> CueSound(const std::shared_ptr<Sound>& sound,
                                      std::shared_ptr<Channel> channel) override;
    std::unique_ptr<QueuedVoice> OpenQueuedVoice(int blocks) override;

private:
    struct Key { explicit Key() = default; };

public:
    OpenALDriver(Key, std::shared_ptr<OpenALDevice> device, const std::string& name)
        : name_(name), device_(std::move(device)) {}

private:
    std::string name_;
    std::shared_ptr<OpenALDevice> device_;
};

}  // namespace platform
