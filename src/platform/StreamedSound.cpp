#include "platform/StreamedSound.h"

#include <cstring>

namespace platform {

std::shared_ptr<StreamedSound> StreamedSound::FromOgg(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                      int flags) {
    std::unique_ptr<PcmSource> source = OpenOggSource(bytes);
    if (!source) return nullptr;
    // A track that gives no sound at all is as unusable as one that does not
    // open: the check costs one block of decoding.
    std::vector<int16_t> block(static_cast<std::size_t>(source->Channels()) * 256);
    if (source->Read(block.data(), 256) == 0) return nullptr;
    auto sound = std::make_shared<StreamedSound>();
    sound->rate = source->Rate();
    sound->channels = source->Channels();
    sound->looped = (flags & SOUND_LOOP) != 0;
    sound->bytes_ = std::move(bytes);
    return sound;
}

std::shared_ptr<Sound> AudioDriver::LoadStreamedSound(const std::vector<uint8_t>& bytes, int flags) {
    // Only Ogg Vorbis is worth streaming: a WAV file holds its samples as
    // they are, so it is loaded whole as before.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return StreamedSound::FromOgg(std::make_shared<const std::vector<uint8_t>>(bytes), flags);
    return LoadSound(bytes, flags);
}

}  // namespace platform
