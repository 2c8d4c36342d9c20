/*
 * Decodes one table record: four integers in stored order, then a fixed-size name field reduced to
 * its text.
 */
#include "resources/TTableItem.h"

#include "platform/Stream.h"

String PakNameFromField(const uint8_t* field, std::size_t size) {
    // A field holding nothing but codes up to 32 moves first all the way to last, which gives an
    // empty name.
    std::size_t first = 0;
    std::size_t last = size;
    while (first < last && field[first] <= 32) ++first;
    while (last > first && field[last - 1] <= 32) --last;
    String name;
    name.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) name.push_back(static_cast<char16_t>(field[i]));
    return name;
}

int TTableItem::ReadFromStream(platform::Stream& stream) {
    Size = stream.ReadInt();
    Offset = stream.ReadInt();
    RealSize = stream.ReadInt();
    VarType = stream.ReadInt();
    uint8_t field[NAME_SIZE];
    stream.ReadBytes(field, sizeof field);
    Name = PakNameFromField(field, sizeof field);
    return 0;
}
