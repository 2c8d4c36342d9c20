/*
 * Checks archives made by the pak writer at the byte level and, when the reader's header is
 * available, by reading them back. Each layout case is written as version 1 or 1.1, its first
 * bytes are compared with a hand-made head, and a walker for that version turns the rest into
 * records that are matched against the entries. The remaining tests cover which names the writer
 * refuses and which type code an extension gives. The helpers report problems with non-fatal
 * expectations, so a walk carries on after a mismatch and later failures may follow from the
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pak/PakWriter.h"
#include "platform/Inflate.h"
#include "platform/Stream.h"
#include "platform/String.h"

#if __has_include("resources/TPakFile.h")
#include "resources/TPakFile.h"
// Set only when the reader's header is found; without it the read-back test at the end is compiled
// out and the others still run.
#define ZM_HAVE_PAK_READER 1
#endif

namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Reads four bytes, lowest first: 10 01 00 00 in hex gives 272. The top byte is widened to
// unsigned before the shift because a value of 128 or more would not fit a signed int. at() throws
// when the bytes run out, which ends the test as a failure.
int32_t I32(const Bytes& b, std::size_t at) {
    return static_cast<int32_t>(b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) |
                                (static_cast<uint32_t>(b.at(at + 3)) << 24));
}

// A range past the end is recorded as a failure and gives an empty result, so callers must check
// the size before indexing into it.
Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    EXPECT_LE(at + n, b.size());
    if (at + n > b.size()) return {};
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

Bytes Inflated(const Bytes& packed, std::size_t realSize) {
    // The 16 spare bytes leave room for output longer than the stated size, so such a stream can
    // show up as a size mismatch. They also keep the buffer non-empty for an item of no bytes.
    Bytes out(realSize + 16);
    const platform::InflateResult r = platform::Inflate(packed.data(), packed.size(), out.data(), out.size());
    EXPECT_TRUE(r.ok);
    out.resize(r.written);
    return out;
}

Bytes NameField(const std::string& name, std::size_t size) {
    Bytes field = B(name);
    // Pads with zeros up to the field width; a name exactly that long gets none.
    field.resize(size, 0);
    return field;
}

// What the archive must say about one item, walked from the bytes by the
// format's own rules (offsets, widths, padding), independently of the writer.
struct Record {
    // The whole fixed-width field, padding included, so stray bytes after a name are noticed too.
    Bytes nameField;
    int32_t varType, packedSize, realSize, offset;
    Bytes data;
};

// Version 1 puts a 64-byte header directly before each item's data: 52 bytes of name, then type,
// packed size and real size. The first header is at 12, so the first data starts at 76 and the
// next header at 76 plus the packed size. No offset is stored; the record's offset is the walker's
// own position.
std::vector<Record> WalkV1(const Bytes& pak) {
    std::vector<Record> records;
    std::size_t at = 12;
    for (int32_t i = 0; i < I32(pak, 8); ++i) {
        Record r{Slice(pak, at, 52), I32(pak, at + 52), I32(pak, at + 56), I32(pak, at + 60),
                 static_cast<int32_t>(at + 64), {}};
        r.data = Inflated(Slice(pak, at + 64, static_cast<std::size_t>(r.packedSize)),
                          static_cast<std::size_t>(r.realSize));
        at += 64 + static_cast<std::size_t>(r.packedSize);
        records.push_back(r);
    }
    EXPECT_EQ(at, pak.size()) << "nothing may follow the last item";
    return records;
}

// Version 1.1 gathers the item headers in one compressed table behind a 20-byte head, and the data
// follows it in table order. An entry takes 272 bytes: packed size, offset, real size and type at
// 0, 4, 8 and 12, then 256 bytes of name. Three items therefore give a table of 816 bytes.
std::vector<Record> WalkV11(const Bytes& pak) {
    const int32_t count = I32(pak, 8), packedTable = I32(pak, 12), tableSize = I32(pak, 16);
    EXPECT_EQ(tableSize, count * 272);
    const Bytes table = Inflated(Slice(pak, 20, static_cast<std::size_t>(packedTable)),
                                 static_cast<std::size_t>(tableSize));
    EXPECT_EQ(table.size(), static_cast<std::size_t>(tableSize));
    std::vector<Record> records;
    std::size_t at = 20 + static_cast<std::size_t>(packedTable);
    // The size expectation above does not stop the walk, so the loop also ends where the unpacked
    // table runs short.
    for (int32_t i = 0; i < count && table.size() >= static_cast<std::size_t>(i + 1) * 272; ++i) {
        const std::size_t t = static_cast<std::size_t>(i) * 272;
        Record r{Slice(table, t + 16, 256), I32(table, t + 12), I32(table, t), I32(table, t + 8), I32(table, t + 4), {}};
        // Offsets count from the start of the file, so they depend on the packed size of the very
        // table that holds them.
        EXPECT_EQ(r.offset, static_cast<int32_t>(at)) << "item " << i << "'s Offset is where its data starts";
        r.data = Inflated(Slice(pak, at, static_cast<std::size_t>(r.packedSize)), static_cast<std::size_t>(r.realSize));
        at += static_cast<std::size_t>(r.packedSize);
        records.push_back(r);
    }
    EXPECT_EQ(at, pak.size()) << "nothing may follow the last item";
    return records;
}

// Repeatable bytes that hardly compress. The seed is fixed, so a shorter result is the beginning
// of a longer one, and the cases see the same data on every run.
Bytes Noise(std::size_t n) {
    Bytes b(n);
    uint32_t x = 12345;
    for (auto& v : b) {
        x = x * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods.
        v = static_cast<uint8_t>(x >> 24);
    }
    return b;
}

struct LayoutCase {
    const char* label;
    bool v11;
    std::vector<pak::PakEntry> entries;
    // May stop early: the 1.1 heads end after the item count, since the next field is a compressed
    // size that depends on the compressor.
    Bytes head;   // the first bytes, worked out by hand
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LayoutCase;
// failures then show the label instead of a byte dump.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

class PakLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PakLayout, HeadAndItemsFollowTheFormat) {
    const LayoutCase& c = GetParam();
    const Bytes pak = c.v11 ? pak::WritePakV11(c.entries) : pak::WritePakV1(c.entries);
    ASSERT_GE(pak.size(), c.head.size());
    EXPECT_EQ(Slice(pak, 0, c.head.size()), c.head);
    const std::vector<Record> records = c.v11 ? WalkV11(pak) : WalkV1(pak);
    // Fatal, because the loop below indexes the entries by record number.
    ASSERT_EQ(records.size(), c.entries.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const pak::PakEntry& e = c.entries[i];
        EXPECT_EQ(records[i].nameField, NameField(e.name, c.v11 ? 256 : 52)) << e.name;
        EXPECT_EQ(records[i].varType, e.varType) << e.name;
        EXPECT_EQ(records[i].realSize, static_cast<int32_t>(e.data.size())) << e.name;
        EXPECT_EQ(records[i].data, e.data) << e.name;
        // The stream is complete zlib (RFC 1950): CM 8 in the header, and a
        // header that is a multiple of 31.
        const Bytes header = Slice(pak, static_cast<std::size_t>(records[i].offset), 2);
        ASSERT_EQ(header.size(), 2u);
        EXPECT_EQ(header[0] & 0x0F, 8) << e.name;
        // For example, the header 78 9C in hex is 30876, which is 31 times 996. Empty items must
        // pass as well, so they too need a real stream.
        EXPECT_EQ(((header[0] << 8) | header[1]) % 31, 0) << e.name;
    }
}

// Noise, an empty item and plain text, with a name whose capitals and blanks must survive
// unchanged.
const std::vector<pak::PakEntry> kThree = {
    {"titlescreen.jpg", 2, Noise(5000)},
    {"empty.dat", 0, {}},
    {"Mixed Case Name.TXT", 1, B("line one\r\nline two\r\n")},
};

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Writer, PakLayout,
    ::testing::Values(
        LayoutCase{"V1Empty", false, {}, {'!', 'P', 'A', 'K', 1, 0, 0, 0, 0, 0, 0, 0}},
        LayoutCase{"V11Empty", true, {}, {'!', 'P', 'A', 'K', 1, 0, 1, 0, 0, 0, 0, 0}},
        LayoutCase{"V1One", false, {{"a.txt", 1, B("hello")}},
                   {'!', 'P', 'A', 'K', 1, 0, 0, 0, 1, 0, 0, 0, 'a', '.', 't', 'x', 't', 0, 0, 0}},
        LayoutCase{"V11One", true, {{"a.txt", 1, B("hello")}},
                   {'!', 'P', 'A', 'K', 1, 0, 1, 0, 1, 0, 0, 0}},
        LayoutCase{"V1Three", false, kThree, {'!', 'P', 'A', 'K', 1, 0, 0, 0, 3, 0, 0, 0}},
        LayoutCase{"V11Three", true, kThree, {'!', 'P', 'A', 'K', 1, 0, 1, 0, 3, 0, 0, 0}},
        // A name that fills the whole field carries no terminator.
        LayoutCase{"V1FullName", false, {{std::string(52, 'n'), 0, B("x")}},
                   {'!', 'P', 'A', 'K', 1, 0, 0, 0, 1, 0, 0, 0, 'n', 'n', 'n', 'n'}},
        LayoutCase{"V11FullName", true, {{std::string(256, 'n'), 0, B("x")}},
                   {'!', 'P', 'A', 'K', 1, 0, 1, 0, 1, 0, 0, 0}},
        // With these two items no compressed size of the plainly packed table
        // matches the offsets it holds; the offsets must still come out real.
        LayoutCase{"V11OffsetsThatDoNotSettlePlainly", true,
                   {{"item0.png", 2, Noise(43)}, {"item1.png", 2, Noise(118)}},
                   {'!', 'P', 'A', 'K', 1, 0, 1, 0, 2, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

TEST(PakWriter, RefusesNamesThatWouldNotReadBack) {
    struct Case {
        std::string name;
        bool v1Ok, v11Ok;
    };
    // The lengths sit on and just past both field widths, 52 and 256. The NUL is appended
    // separately because a string built from a literal would end before it.
    const Case cases[] = {
        {std::string(52, 'a'), true, true},
        {std::string(53, 'a'), false, true},
        {std::string(256, 'a'), false, true},
        {std::string(257, 'a'), false, false},
        // The reader trims blanks and control characters off both ends.
        {" lead.png", false, false},
        {"trail.png ", false, false},
        {std::string("nul.png") + '\0', false, false},
        {"inner space.png", true, true},
    };
    for (const Case& c : cases) {
        const std::vector<pak::PakEntry> entries = {{c.name, 0, B("data")}};
        if (c.v1Ok) {
            EXPECT_NO_THROW(pak::WritePakV1(entries)) << c.name.size() << " '" << c.name << "'";
        } else {
            EXPECT_THROW(pak::WritePakV1(entries), std::runtime_error) << c.name.size() << " '" << c.name << "'";
        }
        if (c.v11Ok) {
            EXPECT_NO_THROW(pak::WritePakV11(entries)) << c.name.size() << " '" << c.name << "'";
        } else {
            EXPECT_THROW(pak::WritePakV11(entries), std::runtime_error) << c.name.size() << " '" << c.name << "'";
        }
    }
}

// Case does not matter, only a dot in the last path part counts, and an unknown or absent
// extension gives 0.
TEST(PakWriter, TypeCodeFromExtension) {
    struct Case {
        const char* name;
        int type;
    } const cases[] = {
        {"font.ttf", 3}, {"a.png", 2}, {"B.PNG", 2}, {"c.jpg", 2}, {"d.tga", 2}, {"e.bmp", 2},
        {"cast.wav", 4}, {"music.OGG", 4}, {"gametext.txt", 1}, {"save.dat", 0}, {"blob.bin", 0},
        {"readme", 0}, {"odd.xyz", 0}, {"folder.png/file", 0}, {"dir/inner.png", 2}, {"trailing.", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pak::VarTypeForName(c.name), c.type) << c.name;
}

#ifdef ZM_HAVE_PAK_READER
// Both versions of the same items read back through the game's own reader
// as the same items in the same order.
TEST(PakWriter, BothVersionsReadBackThroughTheGamesReader) {
    std::vector<pak::PakEntry> entries = kThree;
    // The size is above 65535, so a length cut to 16 bits would be noticed.
    entries.push_back({"caf\xE9.png", 2, Noise(70000)});   // a byte above 127 in the name
    entries.push_back({"calibri.ttf", 3, Noise(3)});
    for (bool v11 : {false, true}) {
        platform::MemoryStream stream(v11 ? pak::WritePakV11(entries) : pak::WritePakV1(entries));
        TPakFile archive;
        archive.ReadFromStream(stream);
        ASSERT_EQ(archive.Items.size(), entries.size()) << (v11 ? "1.1" : "1");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Latin-1 maps each byte to the code point of the same number, so E9 must come back as
            // U+00E9.
            EXPECT_EQ(archive.Items[i].Name, platform::FromLatin1(entries[i].name)) << i;
            EXPECT_EQ(archive.Items[i].VarType, entries[i].varType) << i;
            EXPECT_EQ(archive.Items[i].Data, entries[i].data) << i;
        }
    }
}
#endif

}  // namespace
