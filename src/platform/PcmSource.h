#pragma once
// Decoded sound read a block at a time: what a streamed channel plays from.
// Interleaved 16-bit PCM in host order, as Sound holds it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Stream;

class PcmSource {
public:
    virtual ~PcmSource() = default;
    virtual int Rate() const = 0;
    virtual int Channels() const = 0;
    // The length of the first logical stream in frames, as the data states
    // it; negative when the data cannot tell (a stream that cannot seek).
    virtual long long Frames() const = 0;
    // Reads up to frames frames into out (frames x Channels() samples);
    // the number read, 0 at the end or where the data is damaged past
    // repair.
    virtual std::size_t Read(int16_t* out, std::size_t frames) = 0;
    // Back to the first frame; false when that cannot be done.
    virtual bool Rewind() = 0;
};

// Ogg Vorbis from bytes in memory, which the source shares. Null when the
// bytes do not open as Ogg Vorbis.
std::unique_ptr<PcmSource> OpenOggSource(std::shared_ptr<const std::vector<uint8_t>> bytes);
// Ogg Vorbis read from the stream's current position on; the stream stays
// the caller's and must outlive the source. Null when it does not open.
std::unique_ptr<PcmSource> OpenOggSource(Stream& stream);

}  // namespace platform
