#pragma once
// Writes resource archives ("!PAK") in version 1 or version 1.1. Every item
// and the 1.1 item table are compressed on their own with zlib.
#include <cstdint>
#include <string>
#include <vector>

namespace pak {

struct PakEntry {
    std::string name;           // stored one byte per character, case kept
    int varType = 0;            // 0 data, 1 text, 2 image, 3 font, 4 sound
    std::vector<uint8_t> data;  // the item's bytes before compression
};

// The type code from a file name's extension (same groups as the reader).
int VarTypeForName(const std::string& name);

std::vector<uint8_t> WritePakV1(const std::vector<PakEntry>& entries);
std::vector<uint8_t> WritePakV11(const std::vector<PakEntry>& entries);

}  // namespace pak
