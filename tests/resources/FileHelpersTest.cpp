/*
 * Checks the loading, saving and logging helpers against real files in a scratch folder. The
 * fixture points the data root and the per-user folder of Game into that folder and installs small
 * valid files under lower-case names. The tests then ask for them in mixed case, or ask for
 * missing and damaged ones, and compare the thrown message through ErrorOf. Archive loads also
 * depend on the global pakManager, which the fixture saves and puts back. The bitmap writer is
 * checked byte by byte, mostly on in-memory streams.
 */
#include <gtest/gtest.h>

#include "pak/PakWriter.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "resources/FileHelpers.h"
#include "resources/Globals.h"
#include "resources/ImageFileHelpers.h"
#include "resources/TPakFileManager.h"
#include "ResourceTestSupport.h"

using restest::A;
using restest::Bytes;
using restest::ErrorOf;
using restest::U;

namespace {

// Builds the smallest useful sound file: mono, 16 bits, 8000 samples a second, holding the two
// samples 7 and 9. Numbers go out low byte first. The sizes must agree with each other: 4 data
// bytes after a 44-byte header make 48, and the RIFF size leaves out its own first 8 bytes, giving
// 36 + 4.
std::vector<uint8_t> Wav() {
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)); out.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i])); };
    tag("RIFF"); put32(36 + 4); tag("WAVE");
    tag("fmt "); put32(16); put16(1); put16(1); put32(8000); put32(16000); put16(2); put16(16);
    tag("data"); put32(4); put16(7); put16(9);
    return out;
}

// The read-only data root and the per-user data folder both carry capitals
// that the file system keeps, as a user's home folder may.
class FileHelpersTest : public restest::ScratchTest {
protected:
    void SetUp() override {
        // The base goes first, because Path needs its scratch folder and Game is replaced there by
        // the object changed below.
        restest::ScratchTest::SetUp();
        // The root goes through a parent step on purpose, so path matching has to cope with a
        // prefix that is not in its simplest form.
        Game->DataPrefix = U(Path("Stage Bin/../Resources/"));
        Game->SubPath = U(Path("Quorvanel Games/Zellomar/"));
        // Six by two pixels is exactly three 2x2 frames side by side, which the strip test relies
        // on.
        const std::vector<uint8_t> png = platform::EncodePixmapPNG(platform::Pixmap(6, 2, 0xFF00FF00u));
        restest::WriteFile(Path("Resources/data/graphics/pointer.png"), png);
        restest::WriteFile(Path("Resources/data/graphics/strip.png"), png);
        restest::WriteFile(Path("Resources/data/sound/cast.wav"), Wav());
        restest::WriteFile(Path("Resources/data/text/notes.txt"), Bytes("notes"));
        restest::WriteFile(Path("Quorvanel Games/Zellomar/profiles/anna.dat"), Bytes("anna"));
        // The folder stays empty but must exist: the system walks through Stage Bin before it
        // takes the parent step, so without it no path below the data root would open.
        std::filesystem::create_directories(Path("Stage Bin"));
        savedPak_ = pakManager;
    }
    // The archive manager is put back before the base deletes the folder that a test's data.pak
    // lies in.
    void TearDown() override {
        pakManager = savedPak_;
        restest::ScratchTest::TearDown();
    }
    String Data(const std::string& below) const { return Game->DataPrefix + U(below); }

private:
    // Keeps the earlier manager alive while a test has replaced the global one.
    std::shared_ptr<TPakFileManager> savedPak_;
};

}  // namespace

TEST_F(FileHelpersTest, LowerCasesOnlyBelowADataRoot) {
    const std::string resolved = Path("Resources/");
    struct Case {
        String path;
        String expected;
    };
    // The root keeps its capitals and only the part below it is lowered. The second row names the
    // same root without the parent step and must still be recognised. Paths outside both roots and
    // relative paths come back unchanged. The comparison is on text alone; X.txt, for one, is not
    // installed.
    const Case cases[] = {
        {Data("Data/Graphics/Pointer.PNG"), Data("data/graphics/pointer.png")},
        {U(resolved + "DATA/Text/X.txt"), U(resolved + "data/text/x.txt")},
        {U(Path("Quorvanel Games/Zellomar/Profiles/Anna.DAT")), U(Path("Quorvanel Games/Zellomar/profiles/anna.dat"))},
        {U(Path("Elsewhere/Keep.PNG")), U(Path("Elsewhere/Keep.PNG"))},
        {u"relative/Keep.PNG", u"relative/Keep.PNG"},
    };
    for (const Case& c : cases) EXPECT_EQ(A(ccLowerDataPath(c.path)), A(c.expected));
}

TEST_F(FileHelpersTest, StrictLoadersOpenTheLowerCasedPath) {
    auto image = ccLoadBitmap(Data("data/Graphics/POINTER.png"), -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 6);
    auto strip = ccLoadAnimBitmap(Data("DATA/graphics/Strip.png"), 2, 2, 0, 3, -1);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Frames(), 3);
    auto sound = ccLoadSample(Data("data/Sound/Cast.WAV"), 0);
    ASSERT_TRUE(sound);
    std::unique_ptr<platform::Stream> file = ccLoadFile(Data("data/text/Notes.txt"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->ReadBytes(5), Bytes("notes"));
    // A littleendian:: prefix in front of the path neither hides the data root from the
    // lower-casing nor ends up in the name that is opened.
    EXPECT_TRUE(ccLoadFile(U("littleendian::") + Data("Data/Text/notes.txt")));
    EXPECT_TRUE(ccLoadFile(U(Path("Quorvanel Games/Zellomar/Profiles/Anna.dat"))));
}

TEST_F(FileHelpersTest, StrictLoadersReportThePathAsPassedIn) {
    struct Case {
        std::function<void()> load;
        String message;
    };
    const String missing = Data("data/Graphics/Missing.PNG");
    const String notImage = Data("data/text/notes.txt");
    // Messages keep the capitals the caller used, although the file is looked up in lower case. A
    // file that exists but cannot be decoded gives the same message as a missing one, and so does
    // a strip too small for its frames: nine of 4x4 do not fit in 6x2 pixels.
    const Case cases[] = {
        {[&] { ccLoadBitmap(missing, -1); }, u"Error loading bitmap " + missing},
        {[&] { ccLoadBitmap(notImage, -1); }, u"Error loading bitmap " + notImage},
        {[&] { ccLoadAnimBitmap(missing, 2, 2, 0, 1, -1); }, u"Error loading anim bitmap " + missing},
        {[&] { ccLoadAnimBitmap(Data("data/graphics/strip.png"), 4, 4, 0, 9, -1); },
         u"Error loading anim bitmap " + Data("data/graphics/strip.png")},
        {[&] { ccLoadFile(missing); }, u"Error loading file " + missing},
        {[&] { ccLoadSample(missing, 0); }, u"Error loading sample " + missing},
        {[&] { ccLoadSample(notImage, 0); }, u"Error loading sample " + notImage},
        {[&] { ccLoadPakBitmap(u"f9.png", -1); }, u"Error loading bitmap f9.png"},
    };
    // With no archive manager at all, the archive loader must raise its usual error instead of
    // reaching through the null pointer. The table's calls run in the loop below, so they all see
    // this value.
    pakManager = nullptr;
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.load), A(c.message));
}

TEST_F(FileHelpersTest, DamagedDataFilesAreReportedByTheirPath) {
    struct Case {
        const char* fixture;
        const char* installedAs;
        std::function<void(const String&)> load;
        const char* message;
    };
    const Case cases[] = {
        {"ogg-huge-granule.ogg", "data/sound/applause.ogg", [](const String& p) { ccLoadSample(p, 0); },
         "Error loading sample "},
        {"wav-data-chunk-4gib.wav", "data/sound/cast.wav", [](const String& p) { ccLoadSample(p, 0); },
         "Error loading sample "},
        {"wav-float-no-whole-sample.wav", "data/sound/hold.wav", [](const String& p) { ccLoadSample(p, 0); },
         "Error loading sample "},
        {"png-header-16384-square.png", "data/graphics/table.png", [](const String& p) { ccLoadBitmap(p, -1); },
         "Error loading bitmap "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        auto bytes = platform::ReadWholeFile(std::string(ZM_TEST_FIXTURES) + "/damaged/" + c.fixture);
        // Stops here when the fixture cannot be read, before the result is dereferenced.
        ASSERT_TRUE(bytes);
        // The damaged file takes the place of an installed one where the names match, as with
        // cast.wav, so the loader cannot succeed with the good copy.
        restest::WriteFile(Path("Resources/") + c.installedAs, *bytes);
        const String path = Data(c.installedAs);
        EXPECT_EQ(ErrorOf([&] { c.load(path); }), c.message + A(path));
    }
}

TEST_F(FileHelpersTest, ArchiveImagesMustBeThere) {
    restest::WriteFile(Path("Resources/data/resources/data.pak"),
                       pak::WritePakV11({{"f1.png", 2, platform::EncodePixmapPNG(platform::Pixmap(3, 3, 0xFFFFFFFFu))},
                                         {"f2.png", 2, Bytes("not a picture")}}));
    pakManager = TPakFileManager::Create(Data("data/resources/"), u".pak");
    // The entry is stored as f1.png, so the lookup must not depend on case.
    auto image = ccLoadPakBitmap(u"F1.png", -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 3);
    // f2.png is in the archive but is no image, and f8.png is not there; callers get the same kind
    // of error for both.
    EXPECT_EQ(ErrorOf([] { ccLoadPakBitmap(u"f2.png", -1); }), "Error loading bitmap f2.png");
    EXPECT_EQ(ErrorOf([] { ccLoadPakBitmap(u"f8.png", -1); }), "Error loading bitmap f8.png");
}

TEST_F(FileHelpersTest, FileExistsForFilesAndFolders) {
    EXPECT_EQ(ccFileExists(Data("data/text/notes.txt")), 1);
    // A folder counts as existing too, so a result of 1 does not promise that the path can be
    // opened as a file.
    EXPECT_EQ(ccFileExists(Data("data/text")), 1);
    EXPECT_EQ(ccFileExists(Data("data/text/none.txt")), 0);
    EXPECT_EQ(ccFileExists(u""), 0);
}

TEST_F(FileHelpersTest, AppendedLinesAndTheLog) {
    const String file = U(Path("lines.txt"));
    vqAppendTextToFile(file, u"first");
    vqAppendTextToFile(file, String(u"caf\u00E9"));
    // Each call adds its own CR LF, and text is written with one byte per character: the accented
    // letter is the single byte E9, not the two bytes of UTF-8.
    const std::vector<uint8_t> expected = {'f', 'i', 'r', 's', 't', '\r', '\n', 'c', 'a', 'f', 0xE9, '\r', '\n'};
    EXPECT_EQ(restest::ReadFile(Path("lines.txt")), expected);

    std::filesystem::create_directories(Path("Quorvanel Games/Zellomar"));
    const int savedDebugInt = DebugInt;
    // A DebugInt other than zero is put in brackets before the exception's message, and zero
    // leaves the brackets out. Being global, it is restored after the last call.
    DebugInt = 7;
    vqLogToFile(TException(u"Error reading from stream"));
    DebugInt = 0;
    vqLogToFile(TException(u"plain"));
    vqLogToFile(String(u"just text"));
    DebugInt = savedDebugInt;
    const std::vector<uint8_t> log = restest::ReadFile(Path("Quorvanel Games/Zellomar/log.txt"));
    const std::string text(log.begin(), log.end());
    std::vector<std::string> lines;
    // Only text closed by CR LF counts as a line, so an entry without its ending would make the
    // count below fall short.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u);
    const char* const endings[] = {"] Exception Caught: (7) Error reading from stream", "] Exception Caught: plain",
                                   "] just text"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].front(), '[');
        EXPECT_TRUE(lines[i].ends_with(endings[i])) << lines[i];
        // "[dd Mon yyyy hh:mm:ss] "
        EXPECT_EQ(lines[i].find(']'), 21u) << lines[i];
    }
}

TEST(ccWriteBMP, HeaderRowsAndPadding) {
    struct Case {
        int width;
        int height;
        int rowSize;
    };
    // A row takes three bytes per pixel, rounded up to a multiple of four: 5 pixels are 15 bytes
    // and become 16, while 4 pixels are 12 and need no padding.
    const Case cases[] = {{1, 1, 4}, {4, 1, 12}, {5, 2, 16}, {800, 600, 2400}};
    for (const Case& c : cases) {
        platform::MemoryStream out;
        ccWriteBMP(out, platform::Pixmap(c.width, c.height, 0xFF102030u));
        ASSERT_EQ(out.Size(), 54 + c.rowSize * c.height) << c.width;
        platform::MemoryStream in(out.Data());
        EXPECT_EQ(in.ReadShort(), 0x4D42);
        EXPECT_EQ(in.ReadInt(), 54 + c.rowSize * c.height);
        // Reserved field, offset of the pixels, size of the second header, then width and height.
        // The offset is 14 + 40 = 54; a positive height means the rows run from the bottom up.
        const int expected[] = {0, 54, 40, c.width, c.height};
        for (int v : expected) EXPECT_EQ(in.ReadInt(), v);
        EXPECT_EQ(in.ReadShort(), 1);
        EXPECT_EQ(in.ReadShort(), 24);
        // No compression, the size of the padded pixel data, the resolution in both directions and
        // no palette entries.
        const int rest[] = {0, c.rowSize * c.height, 2834, 2834, 0, 0};
        for (int v : rest) EXPECT_EQ(in.ReadInt(), v);
    }
    // Bottom row first, blue-green-red, zeros up to the row size.
    platform::Pixmap two(2, 2);
    two.WritePixel(0, 0, 0xFF010203u);
    two.WritePixel(1, 0, 0xFF040506u);
    two.WritePixel(0, 1, 0xFF0A0B0Cu);
    // This pixel is half transparent, yet its colour bytes must arrive unchanged: alpha is
    // dropped, not blended in.
    two.WritePixel(1, 1, 0x800D0E0Fu);
    platform::MemoryStream out;
    ccWriteBMP(out, two);
    const std::vector<uint8_t> pixels(out.Data().begin() + 54, out.Data().end());
    EXPECT_EQ(pixels, (std::vector<uint8_t>{0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0, 0,
                                            0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0, 0}));
}

TEST_F(FileHelpersTest, SavesAndConvertsImagesAsBitmaps) {
    // The source is a PNG despite the function's name. Its 6 pixels take 18 bytes a row, padded to
    // 20, for two rows.
    ccConvertJPGToBMP(Data("data/graphics/pointer.png"), U(Path("pointer.bmp")));
    const std::vector<uint8_t> bmp = restest::ReadFile(Path("pointer.bmp"));
    ASSERT_EQ(bmp.size(), 54u + 20u * 2u);
    EXPECT_EQ(bmp[0], 'B');
    // A missing source raises no error here, unlike in the strict loaders, and leaves no empty
    // target behind.
    ccConvertJPGToBMP(Data("data/graphics/none.png"), U(Path("none.bmp")));
    EXPECT_EQ(ccFileExists(U(Path("none.bmp"))), 0);
    auto image = platform::Image::FromPixmap(platform::Pixmap(3, 1, 0xFFFFFFFFu));
    ccSaveImage(*image, U(Path("no/such/folder/x.bmp")));  // cannot be opened: nothing happens
    EXPECT_EQ(ccFileExists(U(Path("no/such/folder/x.bmp"))), 0);
}
