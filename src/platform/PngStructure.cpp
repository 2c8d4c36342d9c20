/*
 * Walks a PNG file in memory chunk by chunk and gives up at the first thing that breaks the
 * format. Small helpers read big-endian numbers and compare chunk types, while three flags for
 * header, palette and image data seen carry the order rules from one chunk to the next. The size
 * is written as soon as the header passes, so the caller may find it set even when the answer is
 * false.
 */
#include "platform/PngStructure.h"

#include <zlib.h>

#include <cstring>

#include "platform/Pixmap.h"

namespace platform {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool IsType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

bool LettersOnly(const uint8_t* type) {
    for (int i = 0; i < 4; ++i) {
        const uint8_t c = type[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// The bit depths each colour type allows.
bool DepthFits(int colourType, int depth) {
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

}  // namespace

bool PngStructureWhole(const std::vector<uint8_t>& bytes, int& width, int& height) {
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        return false;
    std::size_t at = sizeof kSignature;
    bool header = false, palette = false, data = false;
    int colourType = 0;
    while (true) {
        // A chunk takes at least 12 bytes: length, type and checksum of 4 each. A file that runs
        // out before IEND ends here.
        if (bytes.size() - at < 12) return false;
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t length = BigEndian(chunk);
        // The check above keeps this subtraction from wrapping. With 20 bytes left, a body of up
        // to 8 passes.
        if (length > 0x7FFFFFFFu || bytes.size() - at - 12 < length) return false;
        const uint8_t* type = chunk + 4;
        if (!LettersOnly(type)) return false;
        const uint8_t* body = chunk + 8;
        // The decoder refuses a critical chunk whose checksum is wrong and
        // leaves out an ancillary one (lower-case first letter).
        const bool critical = (type[0] & 0x20) == 0;
        // The checksum covers type and body but not the length field, hence 4 bytes more than the
        // body: 17 for IHDR.
        const uint32_t sum = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), type, length + 4));
        if (critical && sum != BigEndian(body + length)) return false;
        if (!header) {
            if (!IsType(type, "IHDR") || length != 13) return false;
            const uint32_t w = BigEndian(body), h = BigEndian(body + 4);
            const int depth = body[8];
            colourType = body[9];
            // Compared unsigned before the casts to int, so a huge side cannot slip through as a
            // negative one.
            if (w == 0 || h == 0 || w > uint32_t(maxPictureSide) || h > uint32_t(maxPictureSide)) return false;
            if (!DepthFits(colourType, depth) || body[10] != 0 || body[11] != 0 || body[12] > 1) return false;
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            header = true;
        } else if (IsType(type, "IHDR")) {
            return false;
        } else if (IsType(type, "PLTE")) {
            // Three bytes an entry and at most 256 entries: 768 bytes pass, 769 and 771 do not.
            if (data || length == 0 || length % 3 != 0 || length > 256 * 3) return false;
            palette = true;
        } else if (IsType(type, "IDAT")) {
            if (colourType == 3 && !palette) return false;
            data = true;
        } else if (IsType(type, "IEND")) {
            // Whatever follows IEND is not read.
            return data;
        } else if (critical) {
            // A critical chunk the decoder does not know.
            return false;
        }
        // The length was checked against the bytes left, so this lands at most on the end of the
        // file.
        at += 12 + length;
    }
}

}  // namespace platform
