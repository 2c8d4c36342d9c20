/*
 * Archives are put together byte by byte in both pak layouts and read by TPakFile, with a table of
 * cases giving the items or the error each one must produce. Small helpers write numbers, padded
 * names and zlib streams; V1 and V11 join them into whole files, and a few others damage the
 * result. Counts and sizes are passed apart from the real data so that a case can make them lie.
 * The later tests read back what the real writer produced, open archives by path, and check the
 * type codes taken from file extensions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pak/PakWriter.h"
#include "platform/Stream.h"
#include "resources/TPakFile.h"
#include "ResourceTestSupport.h"

using restest::A;
using restest::Bytes;
using restest::ErrorOf;
using restest::U;

namespace {

using ByteList = std::vector<uint8_t>;

// The lowest byte goes first: 272 is 0x110 and gives 10 01 00 00. Callers cast signed values, so
// -1 becomes four FF bytes.
void Le32(ByteList& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Append(ByteList& out, const ByteList& more) { out.insert(out.end(), more.begin(), more.end()); }

// A zlib stream holding the data in one stored (uncompressed) block, so the
// fixtures are plain bytes; the reader inflates it like any other.
ByteList Zlib(const ByteList& data) {
    // 78 01 is the zlib header; the next 01 marks the last block and gives it the type "stored".
    ByteList out = {0x78, 0x01, 0x01};
    // A stored block has a 16-bit length, so the data may be at most 65535 bytes.
    const uint16_t len = static_cast<uint16_t>(data.size());
    out.push_back(static_cast<uint8_t>(len));
    out.push_back(static_cast<uint8_t>(len >> 8));
    // The length is followed by its complement, which an inflater compares: for 5 bytes the four
    // length bytes are 05 00 FA FF.
    out.push_back(static_cast<uint8_t>(~len));
    out.push_back(static_cast<uint8_t>(~len >> 8));
    Append(out, data);
    // This is the Adler-32 sum that ends a zlib stream. For the single byte "x" (120), a and b
    // both become 121, giving 0x00790079. Without data it stays 1.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    const uint32_t adler = (b << 16) | a;
    // The check sum is stored highest byte first, unlike the other numbers written here. With 3
    // bytes before the length, 4 of length and 4 of sum, a stream is always 11 bytes longer than
    // its data.
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(adler >> (8 * i)));
    return out;
}

// The result has exactly the given size: a short name is filled up with the pad byte, and a longer
// one would be cut.
ByteList Field(const ByteList& name, std::size_t size, uint8_t pad = 0) {
    ByteList field = name;
    field.resize(size, pad);
    return field;
}

// The low half of the version word is the number before the point and the high half the one after
// it: 2 is reported as 2.0 and 0x00020001 as 1.2.
ByteList Head(uint32_t version) {
    ByteList out = Bytes("!PAK");
    Le32(out, version);
    return out;
}

// The real size is stated apart from the packed bytes, and those need not be zlib at all, so an
// entry can promise more, less or something impossible.
struct V1Item {
    ByteList nameField;  // exactly 52 bytes
    int type;
    ByteList packed;
    int realSize;
};

// The head takes 12 bytes: magic, version and count. Each entry is 64 bytes, made of the 52-byte
// name and three numbers, with its packed data directly behind it. The count is written as given,
// whatever number of items follows.
ByteList V1(int count, const std::vector<V1Item>& items) {
    ByteList out = Head(1);
    Le32(out, static_cast<uint32_t>(count));
    for (const V1Item& item : items) {
        Append(out, item.nameField);
        Le32(out, static_cast<uint32_t>(item.type));
        Le32(out, static_cast<uint32_t>(item.packed.size()));
        Le32(out, static_cast<uint32_t>(item.realSize));
        Append(out, item.packed);
    }
    return out;
}

// Builds an entry whose sizes are all true, for cases where the fault lies elsewhere or there is
// none.
V1Item Item1(const std::string& name, const std::string& data, int type = 0) {
    return {Field(Bytes(name), 52), type, Zlib(Bytes(data)), static_cast<int>(data.size())};
}

struct V11Record {
    int size;
    int offset;
    int realSize;
    int type;
    ByteList name;
};

// A record is four numbers and a name of 256 bytes, 272 in all, which is the table size the
// one-record cases state.
ByteList Table(const std::vector<V11Record>& records) {
    ByteList table;
    for (const V11Record& r : records) {
        Le32(table, static_cast<uint32_t>(r.size));
        Le32(table, static_cast<uint32_t>(r.offset));
        Le32(table, static_cast<uint32_t>(r.realSize));
        Le32(table, static_cast<uint32_t>(r.type));
        Append(table, Field(r.name, 256));
    }
    return table;
}

// In this layout the entries are gathered in one compressed table, and the packed items follow it
// without gaps. The packed table size is always true; the count and the unpacked table size are
// taken as given.
ByteList V11(int count, const ByteList& table, int tableSize, const std::vector<ByteList>& streams) {
    ByteList out = Head(0x00010001);
    const ByteList packedTable = Zlib(table);
    Le32(out, static_cast<uint32_t>(count));
    Le32(out, static_cast<uint32_t>(packedTable.size()));
    Le32(out, static_cast<uint32_t>(tableSize));
    Append(out, packedTable);
    for (const ByteList& s : streams) Append(out, s);
    return out;
}

// Two items in table order whose Offset fields point anywhere.
ByteList V11TwoItems(int firstOffset, int secondOffset) {
    const ByteList a = Zlib(Bytes("first")), b = Zlib(Bytes("second!"));
    // The packed sizes are 16 and 18 (5 and 7 bytes plus 11), and they alone tell where the second
    // item starts when the offsets are nonsense.
    const ByteList table = Table({{static_cast<int>(a.size()), firstOffset, 5, 2, Bytes("a.png")},
                                  {static_cast<int>(b.size()), secondOffset, 7, 1, Bytes("B.txt")}});
    return V11(2, table, static_cast<int>(table.size()), {a, b});
}

struct Expected {
    String name;
    int type;
    ByteList data;
};

// When an error is named, the items are not compared, so failing cases leave them empty.
struct Case {
    const char* label;
    ByteList file;
    std::string error;  // empty: the archive reads
    std::vector<Expected> items;
};

// The caller has to drop no more bytes than there are. The copy taken by value leaves the caller's
// archive whole.
ByteList Cut(ByteList bytes, std::size_t drop) {
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(drop), bytes.end());
    return bytes;
}

// The first version-1 entry claims another number of compressed bytes.
ByteList WithFirstPackedSize(ByteList file, uint32_t size) {
    // The packed size of the first entry starts at byte 68, after the 12-byte head, the 52-byte
    // name and the 4-byte type.
    const std::size_t at = 12 + 52 + 4;
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(size >> (8 * i));
    return file;
}

// Only the last byte of the Adler-32 sum changes, so the compressed data itself still inflates in
// full.
ByteList WithBadChecksum(ByteList stream) {
    stream.back() ^= 0xFF;
    return stream;
}

std::vector<Case> Cases() {
    // Reported for numbers that cannot be true, such as a negative count or size, or a real size
    // beyond what the packed bytes could expand to.
    const std::string damaged = "TPakFile::Damaged pak file";
    // Reported when a number is possible but the bytes run out before it is met.
    const std::string readError = "Error reading from stream";
    // Each byte becomes the character of the same code, so 0x80 is U+0080 and not the euro sign
    // that Windows-1252 has there.
    String high;
    for (char16_t c : {0xE9, 0x80, 0xFF}) high.push_back(c);
    // The size cases mark a border. "abcd" with a real size of 10 is possible and gets six zeros,
    // but the 14 packed bytes of "abc" cannot become 0x7FFFFFFF bytes, since deflate expands at
    // most about 1032 to 1, and that is damage. Names lose spaces, NULs and other control bytes at
    // both ends but keep a space in the middle. Cutting 2 bytes from the empty archive leaves 10,
    // which ends inside the count.
    return {
        {"version 1 with no items", V1(0, {}), "", {}},
        {"version 1.1 with no items", V11(0, {}, 0, {}), "", {}},
        {"names padded with NULs and spaces are trimmed",
         V1(3, {{Field(Bytes("  logo.png "), 52, 0), 2, Zlib(Bytes("x")), 1},
                {Field(Bytes("\t\x01mid dle.txt"), 52, ' '), 1, Zlib(Bytes("y")), 1},
                {Field(Bytes("   "), 52, 0), 0, Zlib(Bytes("z")), 1}}),
         "",
         {{u"logo.png", 2, Bytes("x")}, {u"mid dle.txt", 1, Bytes("y")}, {u"", 0, Bytes("z")}}},
        {"name bytes above 127 are characters of those codes",
         V1(1, {{Field({0xE9, 0x80, 0xFF}, 52), 0, Zlib(Bytes("q")), 1}}), "", {{high, 0, Bytes("q")}}},
        {"a real size of 0 gives no bytes", V1(1, {{Field(Bytes("e"), 52), 0, Zlib({}), 0}}), "",
         {{u"e", 0, {}}}},
        {"an item that inflates short is padded with zeros",
         V1(1, {{Field(Bytes("s"), 52), 0, Zlib(Bytes("abcd")), 10}}), "",
         {{u"s", 0, {'a', 'b', 'c', 'd', 0, 0, 0, 0, 0, 0}}}},
        {"what inflates beyond the real size is dropped",
         V1(1, {{Field(Bytes("l"), 52), 0, Zlib(Bytes("abcdefgh")), 3}}), "", {{u"l", 0, Bytes("abc")}}},
        {"a stream that is no zlib at all gives zeros",
         V1(1, {{Field(Bytes("g"), 52), 4, {1, 2, 3, 4, 5}, 4}}), "", {{u"g", 4, {0, 0, 0, 0}}}},
        {"a wrong check sum keeps what was inflated",
         V1(1, {{Field(Bytes("c"), 52), 0, WithBadChecksum(Zlib(Bytes("data"))), 4}}), "",
         {{u"c", 0, Bytes("data")}}},
        {"version 1.1 takes the data in table order whatever the offsets say", V11TwoItems(-5, 999999), "",
         {{u"a.png", 2, Bytes("first")}, {u"B.txt", 1, Bytes("second!")}}},
        {"version 1 and 1.1 agree", V1(2, {Item1("a.png", "first", 2), Item1("B.txt", "second!", 1)}), "",
         {{u"a.png", 2, Bytes("first")}, {u"B.txt", 1, Bytes("second!")}}},
        {"a file that does not start with !PAK", Bytes("PK\x03\x04 not an archive"), "TPakFile::Invalid pak file", {}},
        {"a file shorter than the magic", Bytes("!PA"), readError, {}},
        {"version word 2", Head(2), "TPakFile::Unsupported pakfile version 2.0", {}},
        {"version word 0x00020001", Head(0x00020001), "TPakFile::Unsupported pakfile version 1.2", {}},
        {"a file cut inside the head", Cut(V1(0, {}), 2), readError, {}},
        {"a file cut inside an item's data", Cut(V1(1, {Item1("a", "hello")}), 3), readError, {}},
        {"a count larger than the items that follow", V1(3, {Item1("a", "hello")}), readError, {}},
        {"the largest count with nothing after it", V1(0x7FFFFFFF, {}), readError, {}},
        {"a negative count", V1(-1, {}), damaged, {}},
        {"a negative count in version 1.1", V11(-2, {}, 0, {}), damaged, {}},
        {"a packed size larger than the file", WithFirstPackedSize(V1(1, {Item1("a", "hello")}), 1 << 30),
         readError, {}},
        {"a negative real size", V1(1, {{Field(Bytes("n"), 52), 0, Zlib(Bytes("abc")), -1}}), damaged, {}},
        {"a real size no zlib stream of that length can give",
         V1(1, {{Field(Bytes("h"), 52), 0, Zlib(Bytes("abc")), 0x7FFFFFFF}}), damaged, {}},
        {"a table size no table stream of that length can give", V11(1, {}, 0x7FFFFFFF, {}), damaged, {}},
        {"a table holding fewer records than the count",
         V11(2, Table({{static_cast<int>(Zlib(Bytes("x")).size()), 0, 1, 0, Bytes("x")}}), 272, {Zlib(Bytes("x"))}),
         readError, {}},
        {"an item size larger than the rest of the file",
         V11(1, Table({{1 << 30, 0, 10, 0, Bytes("big")}}), 272, {Zlib(Bytes("x"))}), readError, {}},
        {"a negative item size", V11(1, Table({{-4, 0, 10, 0, Bytes("neg")}}), 272, {}), damaged, {}},
    };
}

}  // namespace

TEST(TPakFileRead, EachArchiveGivesItsOutcome) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.label);
        platform::MemoryStream stream(c.file);
        TPakFile pak;
        // ErrorOf gives "(nothing)" when no exception came out, so the text tells success from
        // failure.
        const std::string error = ErrorOf([&] { pak.ReadFromStream(stream); });
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error);
            continue;
        }
        ASSERT_EQ(error, "(nothing)");
        // The loop below indexes both lists, so the sizes must agree first. A failing ASSERT
        // leaves the whole test, and the cases after this one do not run.
        ASSERT_EQ(pak.Items.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(pak.Items[i].Name, c.items[i].name) << i;
            EXPECT_EQ(pak.Items[i].VarType, c.items[i].type) << i;
            EXPECT_EQ(pak.Items[i].Data, c.items[i].data) << i;
        }
    }
}

TEST(TPakFileRead, ReadsBackWhatTheWriterWrote) {
    // The generator has a fixed start, so each run makes the same bytes, and unsigned overflow
    // simply wraps. The top byte is taken because the low bits of such a generator repeat after
    // short cycles. The result hardly compresses and is longer than one stored block could hold.
    ByteList big(100000);
    uint32_t state = 12345;
    for (uint8_t& b : big) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 24);
    }
    // The entries cover data that packs badly and data that packs well, an item with no bytes, a
    // name byte above 127, and a name with a folder, a space and mixed case, which must come back
    // unchanged.
    const std::vector<pak::PakEntry> entries = {
        {"titlescreen.jpg", 2, big},
        {"calibri.ttf", 3, Bytes("not really a font")},
        {"empty.dat", 0, {}},
        {std::string("caf\xE9.txt"), 1, Bytes("latin-1 name")},
        {"Sub/Mixed Case.OGG", 4, ByteList(5000, 7)},
    };
    for (const bool v11 : {false, true}) {
        SCOPED_TRACE(v11 ? "version 1.1" : "version 1");
        platform::MemoryStream stream(v11 ? pak::WritePakV11(entries) : pak::WritePakV1(entries));
        TPakFile pak;
        pak.ReadFromStream(stream);
        ASSERT_EQ(pak.Items.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(pak.Items[i].Name, platform::FromLatin1(entries[i].name));
            EXPECT_EQ(pak.Items[i].VarType, entries[i].varType);
            EXPECT_EQ(pak.Items[i].Data, entries[i].data);
        }
        // Reading has to stop exactly behind the last item; a byte left over would mean that the
        // writer and the reader disagree on the layout.
        EXPECT_TRUE(stream.Eof());
    }
}

// Adds nothing to the scratch folder support; it only gives these tests a suite name of their own.
class TPakFileCreate : public restest::ScratchTest {};

TEST_F(TPakFileCreate, OpensFilesAndGivesNoneForWhatCannotBeOpened) {
    restest::WriteFile(Path("data.pak"), pak::WritePakV11({{"x.txt", 1, Bytes("x")}}));
    std::filesystem::create_directories(Path("folder.pak"));

    std::unique_ptr<TPakFile> pak = TPakFile::Create(U(Path("data.pak")));
    ASSERT_TRUE(pak);
    ASSERT_EQ(pak->Items.size(), 1u);
    EXPECT_EQ(pak->Items[0].Name, u"x.txt");

    // A path that cannot be opened gives null, and so does a folder with an archive's name. An
    // archive that opens but reads badly throws instead, as the next test shows.
    EXPECT_FALSE(TPakFile::Create(U(Path("missing.pak"))));
    EXPECT_FALSE(TPakFile::Create(U(Path("folder.pak"))));
}

TEST_F(TPakFileCreate, ADamagedArchiveIsNamedAfterItsError) {
    const ByteList whole = pak::WritePakV11({{"x.txt", 1, Bytes("some text to pack")}, {"y.txt", 1, Bytes("more")}});
    struct Case {
        const char* label;
        ByteList file;
        std::string error;
    };
    // Ten bytes are the magic, the version and half of the count, so that case ends in the head,
    // before any table is reached.
    const Case cases[] = {
        {"cut in half", Cut(whole, whole.size() / 2), "Error reading from stream"},
        {"cut to 10 bytes", ByteList(whole.begin(), whole.begin() + 10), "Error reading from stream"},
        {"no archive at all", Bytes("PK\x03\x04 not an archive"), "TPakFile::Invalid pak file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case overwrites the same file, so the path at the end of the message is the same
        // for all of them.
        restest::WriteFile(Path("data.pak"), c.file);
        // Create adds a newline and the path to the reader's own message, using the path just as
        // it was passed in.
        EXPECT_EQ(ErrorOf([&] { TPakFile::Create(U(Path("data.pak"))); }), c.error + "\n" + Path("data.pak"));
    }
}

TEST(VarTypeFromExt, CodeOfTheExtensionInAnyCase) {
    struct Case {
        const char16_t* name;
        int code;
    };
    // Only an extension in the last part of the path counts, so the .png of a folder gives 0. An
    // unknown extension, none at all, or a dot with nothing behind it also gives 0.
    const Case cases[] = {
        {u"LOGO.PNG", 2}, {u"back.jpg", 2}, {u"shot.Tga", 2}, {u"old.bmp", 2},
        {u"notes.txt", 1}, {u"calibri.ttf", 3}, {u"cast.wav", 4}, {u"applause.OGG", 4},
        {u"table.dat", 0}, {u"blob.bin", 0}, {u"readme", 0}, {u"archive.zip", 0},
        {u"folder.png/readme", 0}, {u"sub/dir/pic.png", 2}, {u"trailing.", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VarTypeFromExt(c.name), c.code) << A(c.name);
}
