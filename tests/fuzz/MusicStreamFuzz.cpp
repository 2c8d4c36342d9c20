// Music for the streaming module, WAV or Ogg Vorbis, as a stream source
// reads it: by content through the loaders, a block at a time, looping and
// then not, and released.
#include <algorithm>

#include "FuzzSupport.h"
#include "audio/Sonvane.h"
#include "audio/TMusic.h"
#include "platform/Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const int started = (SonvaneAudioStreamInit(), SonvaneOggInit());
    (void)started;
    fuzz::Reported([&] {
        std::shared_ptr<TMusic> music = LoadMusic(std::make_shared<platform::MemoryStream>(fuzz::Bytes(data, size)));
        if (!music) return;
        constexpr std::size_t kBlock = 8192, kGuard = 16;
        std::vector<uint8_t> block(kBlock + kGuard, 0xA5);
        for (int loop : {1, 0}) {
            music->Seti(TMusic::propLoop, loop);
            music->PlayStatus = 1;
            for (int i = 0; i < 6; ++i) {
                music->FillBuffer(block.data(), static_cast<int>(kBlock));
                fuzz::Check(std::all_of(block.end() - kGuard, block.end(), [](uint8_t b) { return b == 0xA5; }),
                            "a block written past its end");
                const int pos = music->Geti(TMusic::propPos), length = music->Geti(TMusic::propSize);
                fuzz::Check(pos >= 0 && length >= 0 && (length == 0 || pos <= length), "a position outside the data");
            }
        }
        music->Free();
    });
    return 0;
}
