#pragma once
// One record of a version-1.1 archive's item table; lives only while the
// archive is read.
#include <cstdint>

#include "platform/String.h"

namespace platform {
class Stream;
}

class TTableItem {
public:
    static constexpr int NAME_SIZE = 256;
    static constexpr int ITEM_SIZE = 272;

    int Size = 0;      // bytes of the item's compressed data
    int Offset = 0;    // kept as stored; the data is taken in table order instead
    int RealSize = 0;  // bytes after inflation
    int VarType = 0;
    String Name;

    int ReadFromStream(platform::Stream& stream);
};

// A name field of an archive: one character per byte, with every code from
// 0 to 32 trimmed off both ends (fields are padded with NULs or spaces).
String PakNameFromField(const uint8_t* field, std::size_t size);
