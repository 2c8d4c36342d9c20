#pragma once
// Decoding of text files and items: a leading byte-order mark selects
// UTF-16 big-endian, UTF-16 little-endian or UTF-8 and is dropped; without
// one every byte is one character (codes 0-255).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/String.h"

String ccDecodeText(const uint8_t* bytes, std::size_t size);
inline String ccDecodeText(const std::vector<uint8_t>& bytes) {
    return ccDecodeText(bytes.data(), bytes.size());
}
// The same, but text without a byte-order mark is taken as UTF-8 (a byte
// that cannot start or continue a UTF-8 character stays one character),
// so that files the game writes itself in UTF-8 read back as written.
String ccDecodeTextUtf8(const uint8_t* bytes, std::size_t size);
inline String ccDecodeTextUtf8(const std::vector<uint8_t>& bytes) {
    return ccDecodeTextUtf8(bytes.data(), bytes.size());
}
