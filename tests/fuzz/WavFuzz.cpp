// WAV sound, as the sound bank loads an effect: by content, through the
// active (silent) driver.
#include "SoundCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes = fuzz::Bytes(data, size);
    std::shared_ptr<platform::Sound> sound = platform::DecodeWav(bytes);
    fuzz::CheckSound(sound.get());
    fuzz::CheckSound(platform::ActiveAudio().LoadSound(bytes, platform::SOUND_LOOP).get());
    return 0;
}
