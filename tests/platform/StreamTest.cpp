/*
 * Pins down the byte layout, line handling, error texts and file replacement of the platform
 * streams. The number tests run one table through ReadValue and WriteValue, so both directions are
 * held to the same bytes. The error tests turn an exception into text through ThrownMessage and
 * compare that. The file tests work in a folder of their own, and look at the disk through
 * Contents and ReadDir to see when written data takes effect and what is left behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

// Catches TException alone, so another type of exception goes through to the test. The text for
// "nothing thrown" differs from each message expected here, so a missing exception shows up as a
// mismatch.
String ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const TException& e) {
        return e.Message();
    }
    return u"(nothing thrown)";
}

// One table for both directions: the bytes read as the value, and the
// value written as the bytes.
enum class Width { Byte, Short, Int, Float };

// A double holds each integer and float of the table exactly, so the tests can compare with
// EXPECT_EQ and need no tolerance.
struct NumberCase {
    Width width;
    std::vector<uint8_t> bytes;
    double value;
};

// The low byte comes first: 0x34, 0x12 is 0x12 * 256 + 0x34 = 0x1234. Shorts read as unsigned and
// ints as signed. For the floats, 00 00 20 C1 is 0xC1200000: sign set, exponent 130 - 127 = 3,
// fraction 1.25, so -(1.25 * 8) = -10.
const NumberCase kNumbers[] = {
    {Width::Byte, {0x00}, 0},
    {Width::Byte, {0xFF}, 255},
    {Width::Short, {0x34, 0x12}, 0x1234},
    {Width::Short, {0xFF, 0xFF}, 65535},   // unsigned
    {Width::Int, {0x78, 0x56, 0x34, 0x12}, 0x12345678},
    {Width::Int, {0xFE, 0xFF, 0xFF, 0xFF}, -2},
    {Width::Int, {0x00, 0x00, 0x00, 0x80}, -2147483648.0},
    {Width::Float, {0x00, 0x00, 0x80, 0x3F}, 1.0},
    {Width::Float, {0x00, 0x00, 0x20, 0xC1}, -10.0},
    {Width::Float, {0x00, 0x00, 0xC0, 0x3E}, 0.375},
};

double ReadValue(Stream& s, Width w) {
    switch (w) {
        case Width::Byte: return s.ReadByte();
        case Width::Short: return s.ReadShort();
        case Width::Int: return s.ReadInt();
        case Width::Float: return s.ReadFloat();
    }
    // Reached only when w is none of the enumerators.
    return 0;
}

// The casts to int are exact for the table's values: 65535 fits, and -2147483648.0 is the lowest
// int. A new row must stay within that range, as a cast from an out-of-range double is undefined.
void WriteValue(Stream& s, Width w, double v) {
    switch (w) {
        case Width::Byte: s.WriteByte(static_cast<int>(v)); break;
        case Width::Short: s.WriteShort(static_cast<int>(v)); break;
        case Width::Int: s.WriteInt(static_cast<int>(v)); break;
        case Width::Float: s.WriteFloat(static_cast<float>(v)); break;
    }
}

// A stream that refuses every byte, as a full disk would.
class FullStream : public Stream {
public:
    std::size_t Read(void*, std::size_t) override { return 0; }
    // Taking 0 bytes is how a raw Write reports refusal; WriteInt and WriteLine have to turn that
    // count into an exception.
    std::size_t Write(const void*, std::size_t) override { return 0; }
    long long Pos() const override { return 0; }
    long long Size() const override { return 0; }
    bool Seek(long long) override { return false; }
};

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-stream-XXXXXX").string();
        // mkdtemp puts the real name into the pattern in place, so dir_ can be filled only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // The bytes come back unchanged, CR, LF and NUL included. A file that can't be read gives
    // "(missing)", which keeps it apart from an empty one.
    std::string Contents(const std::string& name) const {
        auto bytes = ReadWholeFile(Path(name));
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(missing)";
    }
    std::string dir_;
};

}  // namespace

TEST(StreamNumbers, LittleEndianReadsAndWritesOfEveryWidth) {
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(::testing::Message() << "value " << c.value);
        MemoryStream in(c.bytes);
        EXPECT_EQ(ReadValue(in, c.width), c.value);
        // Being at the end shows that the read took exactly the width's bytes and not fewer.
        EXPECT_TRUE(in.Eof());

        MemoryStream out;
        WriteValue(out, c.width, c.value);
        EXPECT_EQ(out.Data(), c.bytes);
    }
}

TEST(StreamNumbers, WritesKeepOnlyTheLowBitsOfWideValues) {
    MemoryStream out;
    // 0x1FF keeps its low eight bits, 0xFF; the short -1 keeps sixteen, FF FF. That makes three
    // bytes in all.
    out.WriteByte(0x1FF);
    out.WriteShort(-1);
    EXPECT_EQ(out.Data(), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF}));
}

TEST(StreamErrors, ExactReadsPastTheEndThrowTheReadError) {
    struct Case {
        const char* what;
        std::size_t available;
        std::function<void(Stream&)> read;
    };
    // Each row asks for one or more bytes beyond what is there, from an empty stream to 11 of 10.
    // A partly filled value must throw, and a skip must not stop quietly at the end.
    const Case cases[] = {
        {"byte of nothing", 0, [](Stream& s) { s.ReadByte(); }},
        {"short of one byte", 1, [](Stream& s) { s.ReadShort(); }},
        {"int of three bytes", 3, [](Stream& s) { s.ReadInt(); }},
        {"float of two bytes", 2, [](Stream& s) { s.ReadFloat(); }},
        {"five bytes of four", 4, [](Stream& s) { s.ReadBytes(5); }},
        {"skip past the end", 10, [](Stream& s) { s.SkipBytes(11); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStream s(std::vector<uint8_t>(c.available, 7));
        EXPECT_EQ(ThrownMessage([&] { c.read(s); }), u"Error reading from stream");
    }
}

TEST(StreamErrors, ARefusedWriteThrowsTheWriteError) {
    FullStream s;
    EXPECT_EQ(ThrownMessage([&] { s.WriteInt(1); }), u"Error writing to stream");
    EXPECT_EQ(ThrownMessage([&] { s.WriteLine("x"); }), u"Error writing to stream");
}

TEST(StreamLines, ReadLineSplitsAtLineFeedAndDropsTheCarriageReturnBeforeIt) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A final line feed ends its line and opens no further one, so "one\ntwo\n" gives two lines.
    // "\n\r\n" gives two empty ones. The byte 0xE9 comes through as it is, with no decoding.
    const Case cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"first\nlast without end", {"first", "last without end"}},
        {"\n\r\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},   // a carriage return inside a line stays
        {"name=\xe9t\xe9\r\n", {"name=\xe9t\xe9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        MemoryStream s(std::vector<uint8_t>(text.begin(), text.end()));
        std::vector<std::string> lines;
        while (!s.Eof()) lines.push_back(s.ReadLine());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(StreamLines, WriteLineEndsWithCarriageReturnLineFeedAndReadsBack) {
    MemoryStream s;
    s.WriteLine("Music=1");
    s.WriteLine("");
    const std::string expected = "Music=1\r\n\r\n";
    EXPECT_EQ(s.Data(), std::vector<uint8_t>(expected.begin(), expected.end()));
    // Writing leaves the position at the end, so reading back needs this step first.
    ASSERT_TRUE(s.Seek(0));
    EXPECT_EQ(s.ReadLine(), "Music=1");
    EXPECT_EQ(s.ReadLine(), "");
    EXPECT_TRUE(s.Eof());
}

TEST(StreamMemory, SeekStaysInsideTheDataAndWritesOverwriteThenGrow) {
    MemoryStream s(std::vector<uint8_t>{1, 2, 3});
    EXPECT_FALSE(s.Seek(-1));
    EXPECT_FALSE(s.Seek(4));
    ASSERT_TRUE(s.Seek(2));
    // The position is 2 of 3 bytes: the low byte 0xBB replaces the 3, and the high byte 0xAA
    // extends the data to 4.
    s.WriteShort(0xAABB);
    EXPECT_EQ(s.Data(), (std::vector<uint8_t>{1, 2, 0xBB, 0xAA}));
    EXPECT_EQ(s.Pos(), 4);
    EXPECT_TRUE(s.Eof());
}

using FileStreamTest = TempFolder;

TEST_F(FileStreamTest, ReadStreamHoldsTheWholeFile) {
    ASSERT_TRUE(WriteFileAtomic(Path("data.bin"), std::vector<uint8_t>{1, 0, 0, 0, 'h', 'i', '\n'}));
    auto s = FileStream::OpenRead(Path("data.bin"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), 7);
    EXPECT_EQ(s->ReadInt(), 1);
    EXPECT_EQ(s->ReadLine(), "hi");
    EXPECT_TRUE(s->Eof());
    // The raw Write on a read stream answers with a count of 0, while the exact read on the next
    // line throws.
    EXPECT_EQ(s->Write("x", 1), 0u);
    EXPECT_EQ(ThrownMessage([&] { s->ReadByte(); }), u"Error reading from stream");
    EXPECT_FALSE(FileStream::OpenRead(Path("missing.bin")));
    // POSIX lets a folder be opened for reading, so refusing one is a case apart from the missing
    // file.
    EXPECT_FALSE(FileStream::OpenRead(dir_));
}

TEST_F(FileStreamTest, WriteReplacesTheFileOnlyAtClose) {
    ASSERT_TRUE(WriteFileAtomic(Path("profile.dat"), std::string("old")));
    auto s = FileStream::OpenWrite(Path("profile.dat"));
    ASSERT_TRUE(s);
    s->WriteInt(1);
    s->WriteLine("Anna");
    // Four bytes of int, four of "Anna" and two of line end. The position counts them although the
    // file on disk still has its old content.
    EXPECT_EQ(s->Pos(), 10);
    EXPECT_EQ(Contents("profile.dat"), "old");
    s->Close();
    // The length 10 is needed because the literal contains NULs; without it the string would end
    // after the first byte.
    EXPECT_EQ(Contents("profile.dat"), std::string("\x01\0\0\0Anna\r\n", 10));
    s->Close();   // a second close changes nothing
    EXPECT_EQ(ReadDir(dir_), std::vector<std::string>{"profile.dat"});
}

TEST_F(FileStreamTest, AStreamDroppedWithoutCloseLeavesTheOldFileAndNoTemporary) {
    ASSERT_TRUE(WriteFileAtomic(Path("profile.dat"), std::string("old")));
    {
        auto s = FileStream::OpenWrite(Path("profile.dat"));
        ASSERT_TRUE(s);
        s->WriteLine("half a record");
    }
    EXPECT_EQ(Contents("profile.dat"), "old");
    EXPECT_EQ(ReadDir(dir_), std::vector<std::string>{"profile.dat"});
}

TEST_F(FileStreamTest, AFailedRenameAtCloseThrowsAndCleansUp) {
    // A folder where the file should go: everything writes, only the final
    // rename fails, and that must not pass for success.
    ASSERT_TRUE(CreateDir(Path("target")));
    ASSERT_TRUE(WriteFileAtomic(Path("target/keep"), std::string("x")));
    auto s = FileStream::OpenWrite(Path("target"));
    ASSERT_TRUE(s);
    s->WriteLine("data");
    // The message has the general write error first, then on a new line the target's path and the
    // system's reason.
    EXPECT_EQ(ThrownMessage([&] { s->Close(); }),
              u"Error writing to stream\n" + FromUtf8(Path("target")) + u": Is a directory");
    EXPECT_EQ(FileType(Path("target")), FILETYPE_DIR);
    EXPECT_EQ(ReadDir(dir_), std::vector<std::string>{"target"});
}

TEST_F(FileStreamTest, OpenWriteFailsWhereNoFileCanBeMade) {
    // First a path whose parent folders don't exist, then no path at all. Both must fail at
    // opening, before a caller writes anything.
    EXPECT_FALSE(FileStream::OpenWrite(Path("no/such/folder/file")));
    EXPECT_FALSE(FileStream::OpenWrite(""));
}
