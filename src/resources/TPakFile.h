#pragma once
// A resource archive ("!PAK", version 1 or 1.1) read whole into memory.
// Every item is inflated once, as the archive is read; the archive object
// itself is temporary (the manager copies the items out and drops it).
#include <memory>
#include <vector>

#include "platform/String.h"
#include "resources/TPakItem.h"

namespace platform {
class Stream;
}

class TPakFile {
public:
    std::vector<TPakItem> Items;

    // Null when the file cannot be opened; a damaged archive raises the
    // error of ReadFromStream with the archive's path on a line after it.
    static std::unique_ptr<TPakFile> Create(const String& path);
    // Reads an archive from the stream's current position and replaces
    // Items. Raises "TPakFile::..." errors for a file that is not an archive
    // or cannot be one, and the stream's read error when it ends early.
    int ReadFromStream(platform::Stream& stream);
};
