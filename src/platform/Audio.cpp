#include "platform/Audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/OpenALDriver.h"
#include "platform/QueuedVoice.h"
#include "platform/WavChunks.h"

namespace platform {

// --- Sounds ---------------------------------------------------------------

double Sound::Seconds() const {
    if (rate <= 0 || channels <= 0) return 0.0;
    return static_cast<double>(samples.empty() ? released_ : samples.size()) / channels / rate;
}

void Sound::ReleaseSamples() {
    if (samples.empty()) return;
    released_ = samples.size();
    samples = std::vector<int16_t>();
}

namespace {

// The longest sound the game decodes whole: ten minutes, and never more
// samples than ten minutes of stereo at 48 kHz, however many channels or
// however high a rate a header states.
constexpr int maxSoundSeconds = 600;
constexpr long long maxSoundSamples = 600LL * 48000 * 2;

long long SampleLimit(long long rate, int channels) {
    return std::min<long long>(maxSoundSeconds * rate * channels, maxSoundSamples);
}

bool StartsWith(const std::vector<uint8_t>& bytes, std::size_t at, const char* tag) {
    std::size_t n = std::strlen(tag);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

void AppendLe16(std::vector<int16_t>& out, const uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        out.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
}

// vorbisfile reads the Ogg data through these, straight from memory.
struct MemoryReader {
    const uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

size_t OggRead(void* buffer, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    std::size_t wanted = std::min(count, (reader->size - reader->pos) / size);
    // An empty input has no buffer at all, and memcpy may not be given one.
    if (wanted == 0) return 0;
    std::memcpy(buffer, reader->data + reader->pos, wanted * size);
    reader->pos += wanted * size;
    return wanted;
}

int OggSeek(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    long long base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<long long>(reader->pos); break;
        case SEEK_END: base = static_cast<long long>(reader->size); break;
        default: return -1;
    }
    long long target = base + offset;
    if (target < 0 || target > static_cast<long long>(reader->size)) return -1;
    reader->pos = static_cast<std::size_t>(target);
    return 0;
}

int OggClose(void*) { return 0; }

long OggTell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

std::shared_ptr<Sound> DecodeWav(const std::vector<uint8_t>& bytes) {
    // SDL allocates what the chunk headers claim before it reads, so a
    // header that claims more than the file holds never reaches it.
    if (!WavChunksFit(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) return nullptr;

    auto sound = std::make_shared<Sound>();
    sound->rate = spec.freq;
    sound->channels = spec.channels;
    // Only whole frames are sound; a file with none is silence, not an
    // error (and SDL may hand back no buffer at all for it).
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes == 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    length -= length % frameBytes;
    if (length == 0 || !data) {
        SDL_FreeWAV(data);
        return sound;
    }
    if (static_cast<long long>(length / frameBytes) * spec.channels > SampleLimit(spec.freq, spec.channels)) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    SDL_AudioCVT cvt;
    int need = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq,
                                 AUDIO_S16LSB, spec.channels, spec.freq);
    if (need == 0) {
        AppendLe16(sound->samples, data, length);
    } else if (need > 0) {
        std::vector<uint8_t> work(static_cast<std::size_t>(length) * cvt.len_mult);
        std::memcpy(work.data(), data, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            AppendLe16(sound->samples, work.data(), static_cast<std::size_t>(cvt.len_cvt));
        } else {
            sound = nullptr;
        }
    } else {
        sound = nullptr;
    }
    SDL_FreeWAV(data);
    return sound;
}

std::shared_ptr<Sound> DecodeOgg(const std::vector<uint8_t>& bytes) {
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    ov_callbacks callbacks{OggRead, OggSeek, OggClose, OggTell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return nullptr;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0 || info->rate > INT_MAX) {
        ov_clear(&file);
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->rate = static_cast<int>(info->rate);
    sound->channels = info->channels;
    // The length the pages state is only a claim (one damaged granule
    // position can say 2^56 samples): a claim beyond what a sound may hold
    // refuses the file, but nothing is sized from it. The samples grow as
    // they decode, up to the same limit.
    const long long limit = SampleLimit(info->rate, info->channels);
    const ogg_int64_t claimed = ov_pcm_total(&file, -1);
    if (claimed > limit / info->channels) {
        ov_clear(&file);
        return nullptr;
    }

    char buffer[16384];
    int section = 0;
    for (;;) {
        // Little-endian, 16-bit, signed; AppendLe16 puts it in host order.
        long n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue;   // a gap in the data: skip it and go on
        if (n < 0) break;             // damaged past repair: keep what decoded
        if (static_cast<long long>(sound->samples.size() + static_cast<std::size_t>(n) / 2) > limit) {
            sound = nullptr;
            break;
        }
        AppendLe16(sound->samples, reinterpret_cast<const uint8_t*>(buffer), static_cast<std::size_t>(n));
    }
    ov_clear(&file);
    return sound;
}

// --- Drivers --------------------------------------------------------------

std::shared_ptr<Sound> AudioDriver::LoadSound(const std::vector<uint8_t>& bytes, int flags) {
    std::shared_ptr<Sound> sound;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        sound = DecodeWav(bytes);
    } else if (StartsWith(bytes, 0, "OggS")) {
        sound = DecodeOgg(bytes);
    }
    if (sound) sound->looped = (flags & SOUND_LOOP) != 0;
    return sound;
}

std::unique_ptr<QueuedVoice> AudioDriver::OpenQueuedVoice(int) { return nullptr; }

std::shared_ptr<Channel> AudioDriver::PlaySound(const std::shared_ptr<Sound>& sound,
                                                std::shared_ptr<Channel> channel) {
    channel = CueSound(sound, std::move(channel));
    if (channel) ResumeChannel(*channel);
    return channel;
}

int SilentChannel::Stop() {
    stopped_ = true;
    return 0;
}

int SilentChannel::SetPaused(int paused) {
    if (paused) {
        paused_ = true;
    } else if (sound_ && !stopped_) {
        paused_ = false;
    }
    return 0;
}

int SilentChannel::SetVolume(float volume) {
    volume_ = volume;
    return 0;
}

int SilentChannel::SetPan(float pan) {
    pan_ = pan;
    return 0;
}

int SilentChannel::SetDepth(float depth) {
    depth_ = depth;
    return 0;
}

int SilentChannel::SetRate(float rate) {
    rate_ = rate;
    return 0;
}

int SilentChannel::Playing() { return sound_ && !paused_ && !stopped_ ? 1 : 0; }

void SilentChannel::Cue(const std::shared_ptr<Sound>& sound) {
    sound_ = sound;
    paused_ = true;
    stopped_ = false;
}

std::shared_ptr<Channel> SilentAudioDriver::AllocChannel() { return std::make_shared<SilentChannel>(); }

std::shared_ptr<Channel> SilentAudioDriver::CueSound(const std::shared_ptr<Sound>& sound,
                                                     std::shared_ptr<Channel> channel) {
    auto silent = std::dynamic_pointer_cast<SilentChannel>(channel);
    if (!silent) {
        // A channel of a driver that is no longer active: silence it so
        // that nothing it played goes on for ever, and use a channel of ours.
        if (channel) channel->Stop();
        silent = std::make_shared<SilentChannel>();
    }
    silent->Cue(sound);
    return silent;
}

// --- Registry -------------------------------------------------------------

namespace {

struct Registry {
    std::unique_ptr<AudioDriver> silent = std::make_unique<SilentAudioDriver>();
    std::unique_ptr<AudioDriver> installed;
    // Opened once on first selection and kept: the three OpenAL names share
    // one device, so channels made under one name stay valid under another.
    std::unique_ptr<OpenALDriver> openal;
    AudioDriver* active = nullptr;
    int monoVoices = 0;     // 0: the library's own counts
    int stereoVoices = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool IsOpenALName(const std::string& name) {
    return name == "OpenAL" || name == "OpenAL Generic Software" || name == "Kettlemix";
}

}  // namespace

std::vector<std::string> AudioDriverNames() {
    return {"OpenAL", "OpenAL Generic Software", "Kettlemix", "None"};
}

bool AudioDriverExists(const std::string& name) {
    auto names = AudioDriverNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool SetAudioDriver(const std::string& name) {
    Registry& registry = TheRegistry();
    if (name == "None") {
        registry.active = registry.silent.get();
        return true;
    }
    if (!IsOpenALName(name)) return false;
    if (!registry.openal) {
        registry.openal = OpenALDriver::Create(name, registry.monoVoices, registry.stereoVoices);
        if (!registry.openal) return false;
    }
    registry.openal->SetName(name);
    registry.active = registry.openal.get();
    return true;
}

void SetAudioVoices(int mono, int stereo) {
    Registry& registry = TheRegistry();
    registry.monoVoices = mono;
    registry.stereoVoices = stereo;
}

AudioDriver& ActiveAudio() {
    Registry& registry = TheRegistry();
    return registry.active ? *registry.active : *registry.silent;
}

void InstallAudioDriver(std::unique_ptr<AudioDriver> driver) {
    Registry& registry = TheRegistry();
    registry.installed = std::move(driver);
    registry.active = registry.installed ? registry.installed.get() : registry.silent.get();
}

}  // namespace platform
