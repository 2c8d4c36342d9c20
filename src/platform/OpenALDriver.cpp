#include "platform/OpenALDriver.h"

#include <al.h>
#include <alc.h>
#include <efx.h>

#include <cmath>

#include "platform/OpenALDevice.h"
#include "platform/OpenALStream.h"
#include "platform/OpenALVoice.h"
#include "platform/StreamedSound.h"

namespace platform {

namespace {

class ALBuffer {
public:
    static std::shared_ptr<ALBuffer> Make(const std::shared_ptr<OpenALDevice>& device, const Sound& sound);
    ALBuffer(std::shared_ptr<OpenALDevice> device, ALuint id) : device_(std::move(device)), id_(id) {}
    ~ALBuffer() {
        device_->Use();
        alDeleteBuffers(1, &id_);
    }
    ALBuffer(const ALBuffer&) = delete;
    ALBuffer& operator=(const ALBuffer&) = delete;

    ALuint Id() const { return id_; }
    const OpenALDevice* Device() const { return device_.get(); }

private:
    std::shared_ptr<OpenALDevice> device_;
    ALuint id_;
};

std::shared_ptr<ALBuffer> ALBuffer::Make(const std::shared_ptr<OpenALDevice>& device, const Sound& sound) {
    if (sound.channels <= 0 || sound.rate <= 0) return nullptr;
    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    const std::size_t frames = sound.samples.size() / channels;
    std::vector<int16_t> mixed;
    const int16_t* data = sound.samples.data();
    ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    if (channels > 2) {
        // AL buffers are mono or stereo; wider sounds are folded to mono.
        mixed.resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            long sum = 0;
            for (std::size_t c = 0; c < channels; ++c) sum += sound.samples[f * channels + c];
            mixed[f] = static_cast<int16_t>(sum / static_cast<long>(channels));
        }
        data = mixed.data();
    }
    std::size_t bytes = frames * (format == AL_FORMAT_STEREO16 ? 4 : 2);
    // An empty sound still gets a buffer (one silent frame) so it can be cued.
    static const int16_t silence[2] = {0, 0};
    if (frames == 0) {
        data = silence;
        bytes = format == AL_FORMAT_STEREO16 ? 4 : 2;
    }

    device->Use();
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    alBufferData(id, format, data, static_cast<ALsizei>(bytes), sound.rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return nullptr;
    }
    return std::make_shared<ALBuffer>(device, id);
}

// A sound loaded by this driver carries its buffer, so cueing it is cheap.
class OpenALSound : public Sound {
public:
    std::shared_ptr<ALBuffer> buffer;
};

class OpenALChannel : public Channel {
public:
    explicit OpenALChannel(std::shared_ptr<OpenALDevice> device) : device_(std::move(device)) {
        device_->Use();
        alGetError();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) {
            // Out of sources: the channel stays mute rather than failing.
            source_ = 0;
            return;
        }
        // The source sits with the listener and distance never attenuates
        // it; only the pan moves it.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
        alSource3f(source_, AL_POSITION, 0.0f, 0.0f, -1.0f);
    }

    ~OpenALChannel() override {
        // The stream lets go of the source's queue before the source goes.
        stream_.reset();
        if (!source_) return;
        device_->Use();
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }

    OpenALChannel(const OpenALChannel&) = delete;
    OpenALChannel& operator=(const OpenALChannel&) = delete;

    int Stop() override {
        if (!source_) return 0;
        if (stream_) {
            stream_->Stop();
            return 0;
        }
        device_->Use();
        alSourceStop(source_);
        return 0;
    }

    int SetPaused(int paused) override {
        if (!source_) return 0;
        if (stream_) {
            if (paused)
                stream_->Pause();
            else
                stream_->Resume();
            return 0;
        }
        ALint state = State();
        if (paused) {
            if (state == AL_PLAYING) alSourcePause(source_);
        } else if (state == AL_PAUSED || (state == AL_INITIAL && buffer_)) {
            // A stopped or finished source is not started again: only a
            // cued or paused one resumes.
            alSourcePlay(source_);
        }
        return 0;
    }

    int SetVolume(float volume) override {
        volume_ = volume;
        if (!source_) return 0;
        device_->Use();
        alSourcef(source_, AL_GAIN, volume > 0.0f ? volume : 0.0f);
        return 0;
    }

    int SetPan(float pan) override {
        if (!source_) return 0;
        float x = pan > -1.0f ? (pan < 1.0f ? pan : 1.0f) : -1.0f;   // NaN goes left
        // On a half circle in front of the listener: a point on the x axis
        // alone would give full left or right for any pan but 0, since only
        // the direction of the position counts.
        device_->Use();
        alSource3f(source_, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
        return 0;
    }

    int SetRate(float rate) override {
        if (!source_ || !(rate > 0.0f)) return 0;   // AL refuses a pitch of 0 or less
        device_->Use();
        alSourcef(source_, AL_PITCH, rate);
        return 0;
    }

    int Playing() override {
        if (stream_) return stream_->Playing() ? 1 : 0;
        return source_ && State() == AL_PLAYING ? 1 : 0;
    }

    std::string DriverKind() const override { return "OpenAL"; }

    const OpenALDevice* Device() const { return device_.get(); }

    // Replaces what the source held and leaves the new sound at its start,
    // not playing, until it is resumed.
    void Cue(const std::shared_ptr<Sound>& sound, std::shared_ptr<ALBuffer> buffer) {
        // A whole sound takes the source back from a stream.
        stream_.reset();
        if (source_) {
            device_->Use();
            alSourceStop(source_);
            alSourcei(source_, AL_BUFFER, buffer ? static_cast<ALint>(buffer->Id()) : 0);
            alSourcei(source_, AL_LOOPING, sound && sound->looped ? AL_TRUE : AL_FALSE);
            alSourceRewind(source_);
        }
        // The old buffer is released only now that the source has let go.
        sound_ = sound;
        buffer_ = std::move(buffer);
    }

    // The same for a sound decoded while it plays: the channel's stream
    // feeds its source from a new source on the sound's bytes.
    void CueStream(const std::shared_ptr<StreamedSound>& sound) {
        if (source_) {
            if (!stream_) stream_ = std::make_unique<OpenALStream>(device_, source_);
            stream_->Cue(sound->Open(), sound->looped);
        }
        sound_ = sound;
        buffer_.reset();
    }

private:
    ALint State() const {
        device_->Use();
        ALint state = AL_INITIAL;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state;
    }

    std::shared_ptr<OpenALDevice> device_;   // first, so it is released last
    ALuint source_ = 0;
    std::shared_ptr<Sound> sound_;
    std::shared_ptr<ALBuffer> buffer_;
    std::unique_ptr<OpenALStream> stream_;
};

}  // namespace

std::unique_ptr<OpenALDriver> OpenALDriver::Create(const std::string& name, int monoVoices, int stereoVoices) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // The game sends nothing to effect slots, and each send a voice could
    // have costs memory on every one of the library's voices. The source
    // counts ask for no more voices than the game plays (OpenAL Soft 1.19
    // makes room for 256 all the same).
    ALCint attributes[7] = {ALC_MAX_AUXILIARY_SENDS, 0};
    int at = 2;
    if (monoVoices > 0) {
        attributes[at++] = ALC_MONO_SOURCES;
        attributes[at++] = monoVoices;
    }
    if (stereoVoices > 0) {
        attributes[at++] = ALC_STEREO_SOURCES;
        attributes[at++] = stereoVoices;
    }
    attributes[at] = 0;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    auto shared = std::make_shared<OpenALDevice>();
    shared->device = device;
    shared->context = context;
    return std::make_unique<OpenALDriver>(Key{}, std::move(shared), name);
}

std::shared_ptr<Sound> OpenALDriver::LoadSound(const std::vector<uint8_t>& bytes, int flags) {
    std::shared_ptr<Sound> decoded = AudioDriver::LoadSound(bytes, flags);
    if (!decoded) return nullptr;
    auto sound = std::make_shared<OpenALSound>();
    sound->looped = decoded->looped;
    sound->rate = decoded->rate;
    sound->channels = decoded->channels;
    sound->samples = std::move(decoded->samples);
    // Without a buffer now, the channel makes one when the sound is cued.
    // With one, the library holds a copy of the samples, and ours go: the
    // device stays open for the rest of the run, so no other buffer is ever
    // made from them.
    sound->buffer = ALBuffer::Make(device_, *sound);
    if (sound->buffer) sound->ReleaseSamples();
    return sound;
}

std::unique_ptr<QueuedVoice> OpenALDriver::OpenQueuedVoice(int blocks) {
    return OpenALVoice::Create(device_, blocks);
}

std::shared_ptr<Channel> OpenALDriver::AllocChannel() { return std::make_shared<OpenALChannel>(device_); }

std::shared_ptr<Channel> OpenALDriver::CueSound(const std::shared_ptr<Sound>& sound,
                                                std::shared_ptr<Channel> channel) {
    auto own = std::dynamic_pointer_cast<OpenALChannel>(channel);
    if (!own || own->Device() != device_.get()) {
        // A channel of another driver: silence it so that nothing it played
        // goes on for ever, and use a channel of ours.
        if (channel) channel->Stop();
        own = std::make_shared<OpenALChannel>(device_);
    }
    if (auto streamed = std::dynamic_pointer_cast<StreamedSound>(sound)) {
        own->CueStream(streamed);
        return own;
    }
    std::shared_ptr<ALBuffer> buffer;
    if (sound) {
        const auto* loaded = dynamic_cast<const OpenALSound*>(sound.get());
        if (loaded && loaded->buffer && loaded->buffer->Device() == device_.get()) {
            buffer = loaded->buffer;
        } else {
            buffer = ALBuffer::Make(device_, *sound);
        }
    }
    own->Cue(sound, std::move(buffer));
    return own;
}

}  // namespace platform
