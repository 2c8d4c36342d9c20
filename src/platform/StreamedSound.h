#pragma once
// A sound kept in its compressed form and decoded while it plays: the music
// track, minutes long, is held as its Ogg Vorbis bytes instead of as
// decoded samples. Its Samples() are empty; a channel of a driver that
// streams opens its own source on the bytes each time it is cued.
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/PcmSource.h"

namespace platform {

class StreamedSound : public Sound {
public:
    // Null when the bytes do not open as Ogg Vorbis.
    static std::shared_ptr<StreamedSound> FromOgg(std::shared_ptr<const std::vector<uint8_t>> bytes, int flags);
    // A new source at the first frame.
    std::unique_ptr<PcmSource> Open() const { return OpenOggSource(bytes_); }
    const std::vector<uint8_t>& Bytes() const { return *bytes_; }

private:
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
};

}  // namespace platform
