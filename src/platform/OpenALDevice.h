#pragma once
// The open OpenAL device and its one context. Every buffer, source and
// stream holds it, so it is closed only after the last of them is gone.
#include <al.h>
#include <alc.h>

namespace platform {

struct OpenALDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    void Use() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    ~OpenALDevice() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

}  // namespace platform
