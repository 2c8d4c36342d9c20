#include "platform/WavChunks.h"

#include <cstring>
#include <memory>

#include "platform/Stream.h"

namespace platform {

bool WavChunk::Is(const char* name) const { return std::memcmp(tag, name, 4) == 0; }

std::optional<uint32_t> ReadWavHeader(Stream& stream) {
    char tag[4];
    stream.ReadBytes(tag, 4);
    if (std::memcmp(tag, "RIFF", 4) != 0) return std::nullopt;
    const auto riffSize = static_cast<uint32_t>(stream.ReadInt());
    stream.ReadBytes(tag, 4);
    if (std::memcmp(tag, "WAVE", 4) != 0) return std::nullopt;
    return riffSize;
}

WavChunk ReadWavChunk(Stream& stream) {
    WavChunk chunk;
    stream.ReadBytes(chunk.tag, 4);
    chunk.size = static_cast<uint32_t>(stream.ReadInt());
    return chunk;
}

namespace {

// A seek where the stream holds that much, so a long chunk is not read
// through; otherwise the exact skip, which fails where the data ends.
void Skip(Stream& stream, uint32_t count) {
    const long long target = stream.Pos() + count;
    if (target <= stream.Size() && stream.Seek(target)) return;
    stream.SkipBytes(count);
}

}  // namespace

void SkipWavChunk(Stream& stream, const WavChunk& chunk, uint32_t consumed) {
    if (consumed < chunk.size) Skip(stream, chunk.size - consumed);
    // A reader that took more than the content (a format chunk shorter
    // than its fields) has already gone past where the pad byte would be.
    if ((chunk.size & 1) != 0 && consumed <= chunk.size && !stream.Eof()) Skip(stream, 1);
}

bool WavChunksFit(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12) return false;
    // A view of the caller's bytes, owning nothing.
    SharedBytesStream stream(std::shared_ptr<const std::vector<uint8_t>>(std::shared_ptr<void>(), &bytes));
    const std::optional<uint32_t> riffSize = ReadWavHeader(stream);
    if (!riffSize) return false;
    // Sizes are summed in 64 bits, so a claim near 4 GiB cannot wrap round
    // to something that seems to fit.
    const uint64_t riffEnd = 8 + uint64_t(*riffSize);
    if (riffEnd > bytes.size() || riffEnd < 12) return false;
    // SDL reads on past the end the RIFF size gives, so every chunk header
    // in the file counts, not only those inside the RIFF chunk.
    while (stream.Size() - stream.Pos() >= 8) {
        const WavChunk chunk = ReadWavChunk(stream);
        if (uint64_t(stream.Pos()) + chunk.size > bytes.size()) return false;
        SkipWavChunk(stream, chunk);
    }
    return true;
}

}  // namespace platform
