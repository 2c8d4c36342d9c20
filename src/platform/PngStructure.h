#pragma once
// The structure of a PNG file, checked without decoding its pixels.
#include <cstdint>
#include <vector>

namespace platform {

// True when the bytes are a whole PNG file: the signature, a sound header
// first (a known colour type and bit depth, no side above the picture
// limit), every critical chunk whole with its checksum right, a palette
// where the colour type needs one, image data, and the end chunk. Gives
// the picture's size. Its pixel data is not inflated: a file whose
// checksums hold but whose data does not inflate passes, and its decoding
// fails later.
bool PngStructureWhole(const std::vector<uint8_t>& bytes, int& width, int& height);

}  // namespace platform
