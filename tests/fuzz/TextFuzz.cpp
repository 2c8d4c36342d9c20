// The game-text file and the section-file functions it is built on: the
// bytes as gametext.txt (a byte-order mark picks the encoding), then as a
// stream read block by block.
#include "FuzzSupport.h"
#include "platform/Stream.h"
#include "resources/SectionFiles.h"
#include "resources/TGameText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FreshGame();
    const std::vector<uint8_t> bytes = fuzz::Bytes(data, size);
    TGameText table;
    fuzz::Reported([&] { table.ReadFromBytes(bytes); });
    for (const auto& [key, lines] : table) {
        fuzz::Check(&table.Find(key) == &lines, "a text is not found under its own key");
        table.FindString(key);
    }
    table.FindString(u"Data Pak Error");

    // Every call takes at least one line, so the walk ends with the stream.
    platform::MemoryStream blocks(bytes);
    while (!blocks.Eof()) {
        String next;
        ccLoadSectionArrayFromFile(blocks, next);
    }
    platform::MemoryStream pairs(bytes);
    while (!pairs.Eof()) {
        String next;
        ccLoadSectionStringFromFile(pairs, next);
    }
    return 0;
}
