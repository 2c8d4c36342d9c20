#include "pak/PakWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>

namespace pak {

namespace {

constexpr uint32_t kMagic = 0x4B415021;        // "!PAK" read as a little-endian integer
constexpr uint32_t kVersion1 = 1;
constexpr uint32_t kVersion11 = 0x00010001;    // major 1 in the low half, minor 1 in the high half
constexpr std::size_t kV1NameSize = 52;
constexpr std::size_t kTableNameSize = 256;
constexpr std::size_t kTableItemSize = 272;

void PutI32(std::vector<uint8_t>& out, int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) {
        throw std::runtime_error("pak: a size or offset does not fit a 32-bit field");
    }
    const auto v = static_cast<uint32_t>(static_cast<int32_t>(value));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 16) & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 24) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutI32(out, static_cast<int32_t>(v));
}

// The reader trims every character of code 0 to 32 off both ends of a name,
// so a name that starts or ends with one would come back different: refuse it
// rather than pack an item nobody can find by the name it was given.
void CheckName(const std::string& name, std::size_t fieldSize) {
    if (name.size() > fieldSize) {
        throw std::runtime_error("pak: item name \"" + name + "\" is longer than its " +
                                 std::to_string(fieldSize) + "-byte field");
    }
    if (!name.empty() && (static_cast<unsigned char>(name.front()) <= 32 ||
                          static_cast<unsigned char>(name.back()) <= 32)) {
        throw std::runtime_error("pak: item name \"" + name +
                                 "\" starts or ends with a blank or control character");
    }
}

void PutName(std::vector<uint8_t>& out, const std::string& name, std::size_t fieldSize) {
    CheckName(name, fieldSize);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), fieldSize - name.size(), 0);
}

// zlib at level 9. With the default strategy and no flush this is exactly
// what compress2 gives. The item table may also be written with another
// strategy or with a sync flush part way through: still one standard zlib
// stream, which any inflater reads back to the same bytes.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data, int strategy = Z_DEFAULT_STRATEGY,
                             std::size_t flushAt = 0) {
    z_stream zs{};
    if (deflateInit2(&zs, 9, Z_DEFLATED, 15, 8, strategy) != Z_OK) {
        throw std::runtime_error("pak: zlib could not start compressing");
    }
    std::vector<uint8_t> packed(deflateBound(&zs, static_cast<uLong>(data.size())) + 64);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.next_out = packed.data();
    zs.avail_out = static_cast<uInt>(packed.size());
    int rc = Z_OK;
    if (flushAt > 0 && flushAt < data.size()) {
        zs.avail_in = static_cast<uInt>(flushAt);
        rc = deflate(&zs, Z_SYNC_FLUSH);
        zs.avail_in = static_cast<uInt>(data.size() - flushAt);
    } else {
        zs.avail_in = static_cast<uInt>(data.size());
    }
    if (rc == Z_OK) rc = deflate(&zs, Z_FINISH);
    packed.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        throw std::runtime_error("pak: zlib could not compress an item");
    }
    return packed;
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> BuildTable(const std::vector<PakEntry>& entries,
                                const std::vector<std::vector<uint8_t>>& packed,
                                int64_t firstDataOffset) {
    std::vector<uint8_t> table;
    table.reserve(entries.size() * kTableItemSize);
    int64_t offset = firstDataOffset;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PutI32(table, static_cast<int64_t>(packed[i].size()));
        PutI32(table, offset);
        PutI32(table, static_cast<int64_t>(entries[i].data.size()));
        PutI32(table, entries[i].varType);
        PutName(table, entries[i].name, kTableNameSize);
        offset += static_cast<int64_t>(packed[i].size());
    }
    return table;
}

}  // namespace

int VarTypeForName(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return 0;
    }
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "dat" || ext == "bin") return 0;
    if (ext == "txt") return 1;
    if (ext == "png" || ext == "jpg" || ext == "tga" || ext == "bmp") return 2;
    if (ext == "ttf") return 3;
    if (ext == "wav" || ext == "ogg") return 4;
    return 0;
}

std::vector<uint8_t> WritePakV1(const std::vector<PakEntry>& entries) {
    std::vector<uint8_t> out;
    PutU32(out, kMagic);
    PutU32(out, kVersion1);
    PutI32(out, static_cast<int64_t>(entries.size()));
    for (const PakEntry& entry : entries) {
        const std::vector<uint8_t> packed = Deflate(entry.data);
        PutName(out, entry.name, kV1NameSize);
        PutI32(out, entry.varType);
        PutI32(out, static_cast<int64_t>(packed.size()));
        PutI32(out, static_cast<int64_t>(entry.data.size()));
        Append(out, packed);
    }
    return out;
}

std::vector<uint8_t> WritePakV11(const std::vector<PakEntry>& entries) {
    std::vector<std::vector<uint8_t>> packed;
    packed.reserve(entries.size());
    for (const PakEntry& entry : entries) {
        packed.push_back(Deflate(entry.data));
    }

    // Each record's Offset is where its data really starts, which depends on
    // the size of the compressed table that holds the offsets: we need a size
    // s whose offsets compress to exactly s bytes. Sizes near the first guess
    // are tried for each way of compressing the table in turn (plain first,
    // then other strategies, then a sync flush at a record boundary or any
    // byte), which quickly finds one.
    constexpr int64_t kHeadSize = 20;
    const std::size_t tableBytes = entries.size() * kTableItemSize;
    std::vector<std::pair<int, std::size_t>> ways = {
        {Z_DEFAULT_STRATEGY, 0}, {Z_FILTERED, 0}, {Z_FIXED, 0}, {Z_RLE, 0}, {Z_HUFFMAN_ONLY, 0}};
    for (std::size_t at = kTableItemSize; at < tableBytes; at += kTableItemSize) ways.emplace_back(Z_DEFAULT_STRATEGY, at);
    for (std::size_t at = 1; at < tableBytes && at < 8192; ++at) ways.emplace_back(Z_DEFAULT_STRATEGY, at);
    for (const auto& [strategy, flushAt] : ways) {
        auto packedSizeFor = [&, strategy = strategy, flushAt = flushAt](int64_t tableSize) {
            return static_cast<int64_t>(
                Deflate(BuildTable(entries, packed, kHeadSize + tableSize), strategy, flushAt).size());
        };
        const int64_t first = packedSizeFor(0);
        int64_t settled = -1;
        for (int64_t guess = std::max<int64_t>(1, first - 8); guess <= first + 24 && settled < 0; ++guess) {
            if (packedSizeFor(guess) == guess) settled = guess;
        }
        if (settled < 0) continue;
        const std::vector<uint8_t> table = BuildTable(entries, packed, kHeadSize + settled);
        const std::vector<uint8_t> packedTable = Deflate(table, strategy, flushAt);

        std::vector<uint8_t> out;
        PutU32(out, kMagic);
        PutU32(out, kVersion11);
        PutI32(out, static_cast<int64_t>(entries.size()));
        PutI32(out, static_cast<int64_t>(packedTable.size()));
        PutI32(out, static_cast<int64_t>(table.size()));
        Append(out, packedTable);
        for (const std::vector<uint8_t>& item : packed) {
            Append(out, item);
        }
        return out;
    }
    throw std::runtime_error("pak: no table size fits the item offsets");
}

}  // namespace pak
