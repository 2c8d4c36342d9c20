// Ogg Vorbis sound, decoded whole as the sound bank and the music load it.
#include "SoundCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::shared_ptr<platform::Sound> sound = platform::DecodeOgg(fuzz::Bytes(data, size));
    fuzz::CheckSound(sound.get());
    return 0;
}
