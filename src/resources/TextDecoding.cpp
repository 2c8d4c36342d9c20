/*
 * Turns raw bytes into text, letting a byte-order mark decide the encoding. Both public functions
 * try DecodeMarked first and differ only in what they do when it finds no mark: one reads Latin-1,
 * the other UTF-8.
 */
#include "resources/TextDecoding.h"

#include <string_view>

namespace {

String DecodeUtf16(const uint8_t* bytes, std::size_t size, bool bigEndian) {
    String text;
    text.reserve(size / 2);
    // A lone last byte cannot be a character and is dropped.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        // The bytes 20 AC (hex) give the character 20AC in big-endian order and AC20 in
        // little-endian order.
        const unsigned hi = bigEndian ? bytes[i] : bytes[i + 1];
        const unsigned lo = bigEndian ? bytes[i + 1] : bytes[i];
        text.push_back(static_cast<char16_t>((hi << 8) | lo));
    }
    return text;
}

std::string_view View(const uint8_t* bytes, std::size_t size) {
    // The view copies nothing, so the bytes must outlive it.
    return std::string_view(reinterpret_cast<const char*>(bytes), size);
}

// The text after a byte-order mark; false when there is none.
bool DecodeMarked(const uint8_t* bytes, std::size_t size, String& text) {
    // The size is tested before the bytes, so a short buffer is not read past its end.
    if (size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        text = DecodeUtf16(bytes + 2, size - 2, true);
    } else if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        text = DecodeUtf16(bytes + 2, size - 2, false);
    } else if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        text = platform::FromUtf8(View(bytes + 3, size - 3));
    } else {
        return false;
    }
    return true;
}

}  // namespace

String ccDecodeText(const uint8_t* bytes, std::size_t size) {
    String text;
    if (DecodeMarked(bytes, size, text)) return text;
    return platform::FromLatin1(View(bytes, size));
}

String ccDecodeTextUtf8(const uint8_t* bytes, std::size_t size) {
    String text;
    if (DecodeMarked(bytes, size, text)) return text;
    return platform::FromUtf8(View(bytes, size));
}
