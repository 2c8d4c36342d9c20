#include "resources/TPakFile.h"

#include <algorithm>
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Inflate.h"
#include "platform/Stream.h"
#include "resources/TTableItem.h"

namespace {

constexpr int pakMagic = 0x4B415021;  // "!PAK"
constexpr int pakVersion1 = 1;
constexpr int pakVersion11 = 0x00010001;
constexpr int v1NameSize = 52;
constexpr int v1EntrySize = v1NameSize + 12;

// Deflate cannot expand data by more than about 1032:1, so a stored size
// beyond that is damage, not data; refusing it keeps a broken archive from
// asking for gigabytes.
constexpr long long maxInflateRatio = 1032;

[[noreturn]] void Damaged() {
    throw TException(u"TPakFile::Damaged pak file");
}

[[noreturn]] void ReadError() {
    throw TException(u"Error reading from stream");
}

long long Remaining(const platform::Stream& stream) {
    return std::max(0LL, stream.Size() - stream.Pos());
}

// Reads packedSize bytes of compressed data; a size the rest of the file
// cannot hold is the file ending inside the stream, found before anything
// is allocated for it.
std::vector<uint8_t> ReadPacked(platform::Stream& stream, int packedSize) {
    if (packedSize < 0) Damaged();
    if (packedSize > Remaining(stream)) ReadError();
    return stream.ReadBytes(static_cast<std::size_t>(packedSize));
}

void CheckRealSize(int realSize, int packedSize) {
    if (realSize < 0) Damaged();
    if (realSize > (static_cast<long long>(packedSize) + 1) * maxInflateRatio) Damaged();
}

// The buffer is a half again larger than the stored size, zero-filled, so
// an item that inflates short keeps zeros after what it gave; the outcome
// of the inflation itself is not a reason to refuse the archive.
std::vector<uint8_t> InflateInto(const std::vector<uint8_t>& packed, int realSize,
                                 std::size_t* written = nullptr) {
    const std::size_t size = static_cast<std::size_t>(realSize);
    std::vector<uint8_t> buffer(size + size / 2 + 12, 0);
    platform::InflateResult result =
        platform::Inflate(packed.data(), packed.size(), buffer.data(), buffer.size());
    if (written) *written = result.ok ? result.written : buffer.size();
    return buffer;
}

std::vector<uint8_t> InflateItem(const std::vector<uint8_t>& packed, int realSize) {
    std::vector<uint8_t> buffer = InflateInto(packed, realSize);
    buffer.resize(static_cast<std::size_t>(realSize));
    buffer.shrink_to_fit();
    return buffer;
}

std::size_t ReserveFor(int count, long long bytes, long long perItem) {
    return static_cast<std::size_t>(std::min<long long>(count, bytes / perItem));
}

void ReadVersion1(platform::Stream& stream, std::vector<TPakItem>& items) {
    const int count = stream.ReadInt();
    if (count < 0) Damaged();
    // A count larger than the file can hold ends in the stream's read error
    // at the first missing entry; the reservation never trusts it.
    items.reserve(ReserveFor(count, Remaining(stream), v1EntrySize));
    for (int i = 0; i < count; ++i) {
        uint8_t field[v1NameSize];
        stream.ReadBytes(field, sizeof field);
        TPakItem& item = items.emplace_back();
        item.Name = PakNameFromField(field, sizeof field);
        item.VarType = stream.ReadInt();
        const int packedSize = stream.ReadInt();
        const int realSize = stream.ReadInt();
        if (packedSize < 0) Damaged();
        CheckRealSize(realSize, packedSize);
        item.Data = InflateItem(ReadPacked(stream, packedSize), realSize);
    }
}

void ReadVersion11(platform::Stream& stream, std::vector<TPakItem>& items) {
    const int count = stream.ReadInt();
    const int packedTableSize = stream.ReadInt();
    const int tableSize = stream.ReadInt();
    if (count < 0 || packedTableSize < 0) Damaged();
    CheckRealSize(tableSize, packedTableSize);
    std::vector<uint8_t> packedTable = ReadPacked(stream, packedTableSize);

    std::size_t tableBytes = 0;
    std::vector<uint8_t> table = InflateInto(packedTable, tableSize, &tableBytes);
    table.resize(tableBytes);
    platform::MemoryStream tableStream(std::move(table));

    std::vector<TTableItem> records;
    records.reserve(ReserveFor(count, tableStream.Size(), TTableItem::ITEM_SIZE));
    for (int i = 0; i < count; ++i) {
        TTableItem record;
        record.ReadFromStream(tableStream);
        if (record.Size < 0) Damaged();
        CheckRealSize(record.RealSize, record.Size);
        records.push_back(std::move(record));
    }

    items.reserve(records.size());
    for (TTableItem& record : records) {
        TPakItem& item = items.emplace_back();
        item.Name = std::move(record.Name);
        item.VarType = record.VarType;
        item.Data = InflateItem(ReadPacked(stream, record.Size), record.RealSize);
    }
}

}  // namespace

std::unique_ptr<TPakFile> TPakFile::Create(const String& path) {
    const std::string file = platform::ToUtf8(path);
    // A folder named like an archive is skipped as an archive that cannot
    // be opened.
    if (platform::FileType(file) != platform::FILETYPE_FILE) return nullptr;
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenRead(file);
    if (!stream) return nullptr;
    auto pak = std::make_unique<TPakFile>();
    try {
        pak->ReadFromStream(*stream);
    } catch (const TException& e) {
        // The report keeps its text and names the archive on a line of its
        // own, so that the player knows which file to replace.
        throw TException(e.Message() + u"\n" + path);
    }
    stream->Close();
    return pak;
}

int TPakFile::ReadFromStream(platform::Stream& stream) {
    if (stream.ReadInt() != pakMagic) throw TException(u"TPakFile::Invalid pak file");
    const int version = stream.ReadInt();
    std::vector<TPakItem> items;
    if (version == pakVersion1) {
        ReadVersion1(stream, items);
    } else if (version == pakVersion11) {
        ReadVersion11(stream, items);
    } else {
        const uint32_t word = static_cast<uint32_t>(version);
        throw TException(u"TPakFile::Unsupported pakfile version " +
                         platform::FromInt(word & 0xFFFFu) + u"." + platform::FromInt(word >> 16));
    }
    Items = std::move(items);
    return 0;
}
