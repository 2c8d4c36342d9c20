#include "platform/WavChunks.h"

#include <cstring>

namespace platform {

namespace {

uint32_t Le32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return uint32_t(bytes[at]) | (uint32_t(bytes[at + 1]) << 8) | (uint32_t(bytes[at + 2]) << 16) |
           (uint32_t(bytes[at + 3]) << 24);
}

}  // namespace

bool WavChunksFit(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    // Sizes are summed in 64 bits, so a claim near 4 GiB cannot wrap round
    // to something that seems to fit.
    const uint64_t riffEnd = 8 + uint64_t(Le32(bytes, 4));
    if (riffEnd > bytes.size() || riffEnd < 12) return false;
    // SDL reads on past the end the RIFF size gives, so every chunk header
    // in the file counts, not only those inside the RIFF chunk.
    uint64_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint64_t end = pos + 8 + Le32(bytes, static_cast<std::size_t>(pos + 4));
        if (end > bytes.size()) return false;
        // Chunks start on even offsets; the pad byte of the last one may
        // be missing without harm.
        pos = end + (end & 1);
    }
    return true;
}

}  // namespace platform
