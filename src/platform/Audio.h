#pragma once
// The audio layer: drivers chosen by name, sounds decoded whole from WAV or
// Ogg Vorbis bytes, and channels that play them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/String.h"

namespace platform {

class QueuedVoice;

enum SoundFlags : int { SOUND_LOOP = 1 };

class Sound {
public:
    virtual ~Sound() = default;
    bool Looped() const { return looped; }
    int SampleRate() const { return rate; }
    int Channels() const { return channels; }
    // Decoded 16-bit PCM, interleaved; empty once a driver's own buffer
    // holds them (ReleaseSamples), so that a sound is held once.
    const std::vector<int16_t>& Samples() const { return samples; }
    double Seconds() const;
    void ReleaseSamples();

    bool looped = false;
    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

private:
    std::size_t released_ = 0;   // how many samples there were
};

// A playing voice. The base versions do nothing and return 0, so stream
// outputs can extend it.
class Channel {
public:
    virtual ~Channel() = default;
    virtual int Stop() { return 0; }
    virtual int SetPaused(int paused) { (void)paused; return 0; }
    virtual int SetVolume(float volume) { (void)volume; return 0; }   // 0..1
    virtual int SetPan(float pan) { (void)pan; return 0; }            // -1..1
    virtual int SetDepth(float depth) { (void)depth; return 0; }
    virtual int SetRate(float rate) { (void)rate; return 0; }         // 1 = normal
    virtual int Playing() { return 0; }   // a paused or finished channel is not
    // Which driver family made it: "OpenAL", "Kettlemix" (software) or "None".
    virtual std::string DriverKind() const { return "None"; }
    float Volume() const { return volume_; }

protected:
    float volume_ = 1.0f;
};

class AudioDriver {
public:
    virtual ~AudioDriver() = default;
    virtual std::string Name() const = 0;
    // Decodes WAV (PCM) or Ogg Vorbis by content; null when neither.
    virtual std::shared_ptr<Sound> LoadSound(const std::vector<uint8_t>& bytes, int flags);
    // As LoadSound, but Ogg Vorbis stays compressed and is decoded while it
    // plays (a StreamedSound); for long tracks such as the music.
    std::shared_ptr<Sound> LoadStreamedSound(const std::vector<uint8_t>& bytes, int flags);
    virtual std::shared_ptr<Channel> AllocChannel() = 0;
    // Puts the sound into the channel, replacing what it played, paused at
    // its start. A null channel allocates a new one. Returns the channel.
    virtual std::shared_ptr<Channel> CueSound(const std::shared_ptr<Sound>& sound,
                                              std::shared_ptr<Channel> channel) = 0;
    // Cues and resumes at once.
    std::shared_ptr<Channel> PlaySound(const std::shared_ptr<Sound>& sound,
                                       std::shared_ptr<Channel> channel = nullptr);
    // Resumes a cued or paused channel.
    virtual void ResumeChannel(Channel& channel) { channel.SetPaused(0); }
    // A voice of its own with a queue of the given number of blocks, for
    // sound its owner feeds a block at a time; null where the driver has
    // none (the silent driver) or no more can be had.
    virtual std::unique_ptr<QueuedVoice> OpenQueuedVoice(int blocks);
};

// Decoders shared by every driver. Both give null for bytes they cannot
// decode and for a sound longer than ten minutes.
std::shared_ptr<Sound> DecodeWav(const std::vector<uint8_t>& bytes);
std::shared_ptr<Sound> DecodeOgg(const std::vector<uint8_t>& bytes);

// Driver registry: "OpenAL", "OpenAL Generic Software" and "Kettlemix" map
// to OpenAL Soft when a device opens (one device, opened on the first such
// selection and kept); "None" is the silent driver; "DirectSound" is never
// available. With no device every OpenAL name fails and the game keeps the
// silent driver.
std::vector<std::string> AudioDriverNames();
bool AudioDriverExists(const std::string& name);
// Switches the active driver; false (and the active driver unchanged) when
// the name is unknown or its device cannot be opened.
bool SetAudioDriver(const std::string& name);
// How many voices the game plays at once, mono and stereo, for the OpenAL
// context made when a device first opens (the library sizes its voice
// memory from them where it can). Set before the first OpenAL selection.
void SetAudioVoices(int mono, int stereo);
AudioDriver& ActiveAudio();
// For tests: install a driver (e.g. a recording silent one).
void InstallAudioDriver(std::unique_ptr<AudioDriver> driver);

// A channel of the silent driver: it plays nothing but keeps what it was
// told, so tests can read it back. It cannot see time pass, so a resumed
// channel counts as playing until it is paused, stopped or cued again, even
// after its sound would have ended.
class SilentChannel : public Channel {
public:
    int Stop() override;
    int SetPaused(int paused) override;
    int SetVolume(float volume) override;
    int SetPan(float pan) override;
    int SetDepth(float depth) override;
    int SetRate(float rate) override;
    int Playing() override;
    std::string DriverKind() const override { return "None"; }

    void Cue(const std::shared_ptr<Sound>& sound);
    const std::shared_ptr<Sound>& CurrentSound() const { return sound_; }
    float Pan() const { return pan_; }
    float Depth() const { return depth_; }
    float Rate() const { return rate_; }
    bool Paused() const { return paused_; }
    bool Stopped() const { return stopped_; }

private:
    std::shared_ptr<Sound> sound_;
    float pan_ = 0.0f;
    float depth_ = 0.0f;
    float rate_ = 1.0f;
    bool paused_ = true;
    bool stopped_ = false;
};

// A driver that plays nothing but keeps channel state, so every operation
// succeeds on a machine without sound.
class SilentAudioDriver : public AudioDriver {
public:
    std::string Name() const override { return "None"; }
    std::shared_ptr<Channel> AllocChannel() override;
    std::shared_ptr<Channel> CueSound(const std::shared_ptr<Sound>& sound,
                                      std::shared_ptr<Channel> channel) override;
};

}  // namespace platform
