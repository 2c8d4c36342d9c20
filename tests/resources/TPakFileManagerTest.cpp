/*
 * Each test loads a resource folder built in a scratch directory and asks the manager for its
 * items as text, pictures, fonts, sounds or streams. SetUp writes two archives and a set of loose
 * files, and Make then reads that folder once, so a file has to exist before Make or wait for
 * Reload. The pak stream factories are a list shared by the process, so it is emptied before and
 * after each fixture test. The last test stands apart: it uses no scratch folder and reads the
 * generated game resources instead.
 */
#include <gtest/gtest.h>

#include "pak/PakWriter.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "resources/FileHelpers.h"
#include "resources/TPakFileManager.h"
#include "resources/TPakFileStreamFactory.h"
#include "ResourceTestSupport.h"

using restest::Bytes;
using restest::ErrorOf;
using restest::U;

namespace {

// SetUp copies this system font into the folder as calibri.ttf, so the font checks need it
// installed at this path.
const char* const carlito = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

// The picture has one colour throughout; the tests look only at its size and at the first bytes of
// its encoding.
std::vector<uint8_t> Png(int w, int h) { return platform::EncodePixmapPNG(platform::Pixmap(w, h, 0xFF336699u)); }

// A 16-bit mono PCM WAV of four samples.
std::vector<uint8_t> Wav() {
    std::vector<uint8_t> out;
    // Both number writers put the lowest byte first, as RIFF demands: put32(44) gives 2C 00 00 00.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)); out.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i])); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 16 of
    // the data chunk make 44, written here as 36 + 8.
    tag("RIFF"); put32(36 + 8); tag("WAVE");
    // The fields have to agree with each other: one channel of 16 bits is 2 bytes per sample
    // frame, and 8000 frames a second give 16000 bytes a second.
    tag("fmt "); put32(16); put16(1); put16(1); put32(8000); put32(16000); put16(2); put16(16);
    // Four samples of 2 bytes make the 8. 0xFC18 is -1000 in two's complement (64536 - 65536), so
    // a reader that takes samples as unsigned is caught.
    tag("data"); put32(8); put16(0); put16(1000); put16(0xFC18); put16(0);
    return out;
}

class TPakFileManagerTest : public restest::ScratchTest {
protected:
    void SetUp() override {
        restest::ScratchTest::SetUp();
        // A factory left by an earlier test in the same process would break the check that the
        // list starts empty.
        ClearPakFileStreamFactories();
        // The folder name holds a space and has no closing slash, so the paths below add their
        // own.
        root_ = Path("Res Folder/resources");
        // Two of these names exist again elsewhere in the folder, shared.txt as a loose file and
        // dup.txt in more.pak, which lets the tests see which source wins.
        restest::WriteFile(root_ + "/data.pak", pak::WritePakV11({
            {"titlescreen.jpg", 2, Png(8, 4)},   // a PNG under a .jpg name: decoded by content
            {"shared.txt", 1, Bytes("from the archive")},
            {"packed.txt", 1, Bytes("packed")},
            {"dup.txt", 1, Bytes("a")},
        }));
        // The second archive is in the version 1 layout, so one load has to read both formats.
        restest::WriteFile(root_ + "/more.pak", pak::WritePakV1({{"dup.txt", 1, Bytes("b")}}));
        restest::WriteFile(root_ + "/Shared.TXT", Bytes("loose file"));
        restest::WriteFile(root_ + "/sub/inner.txt", Bytes("inner"));
        // The upper-case extension differs from the u".pak" given to Create, so this archive is
        // kept as a plain file and its contents stay out of the map.
        restest::WriteFile(root_ + "/EXTRA.PAK", pak::WritePakV1({{"notmapped.txt", 1, Bytes("x")}}));
        restest::WriteFile(root_ + "/folder.pak/hidden.txt", Bytes("never walked"));
        // Three bytes of UTF-8 byte order mark, then C3 A9, which is the single character U+00E9.
        restest::WriteFile(root_ + "/bom.txt", {0xEF, 0xBB, 0xBF, 0xC3, 0xA9});
        restest::WriteFile(root_ + "/click.wav", Wav());
        restest::WriteFile(root_ + "/empty.ttf", {});
        restest::WriteFile(root_ + "/calibri.ttf", restest::ReadFile(carlito));
    }
    void TearDown() override {
        ClearPakFileStreamFactories();
        restest::ScratchTest::TearDown();
    }
    // The folder is read during this call. A test that needs another file in the first load has to
    // write it beforehand.
    std::shared_ptr<TPakFileManager> Make() { return TPakFileManager::Create(U(root_), u".pak"); }
    std::string root_;
};

// The marker keeps a missing item apart from an item that holds no bytes, which would give an
// empty string.
std::string TextOf(const TPakFileManager& m, const char16_t* name) {
    const TPakItem* item = m.GetItem(name);
    return item ? std::string(item->Data.begin(), item->Data.end()) : "(absent)";
}

}  // namespace

TEST_F(TPakFileManagerTest, FindsItemsByNameWhereverTheyCameFrom) {
    auto m = Make();
    struct Case {
        const char16_t* asked;
        std::string bytes;
    };
    const Case cases[] = {
        {u"packed.txt", "packed"},
        {u"PACKED.Txt", "packed"},                  // letter case is ignored
        {u"shared.txt", "loose file"},              // the loose file overrides the packed item
        {u"dup.txt", "b"},                          // the archive listed later wins
        {u"sub/inner.txt", "inner"},                // loose files go by their path below the root
        {u"inner.txt", "(absent)"},
        {u"notmapped.txt", "(absent)"},             // ".PAK" is not the archive extension
        {u"folder.pak/hidden.txt", "(absent)"},     // a folder named like an archive is not walked
        {u"hidden.txt", "(absent)"},
        {u"missing.png", "(absent)"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextOf(*m, c.asked), c.bytes) << restest::A(c.asked);

    // The lookup ignores case but the item keeps the spelling on disk, which is also how the loose
    // Shared.TXT shows that it replaced the packed shared.txt.
    const TPakItem* loose = m->GetItem(u"extra.pak");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->Name, u"EXTRA.PAK");
    EXPECT_EQ(m->GetItem(u"shared.txt")->Name, u"Shared.TXT");
    // A loose file has no stored type code; 1 and 4 are the codes VarTypeFromExt gives for .txt
    // and .wav.
    EXPECT_EQ(m->GetItem(u"sub/inner.txt")->VarType, 1);
    EXPECT_EQ(m->GetItem(u"click.wav")->VarType, 4);
}

TEST_F(TPakFileManagerTest, DecodesItemsByTheirContent) {
    auto m = Make();
    auto image = m->GetImage(u"TitleScreen.JPG", -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 8);
    EXPECT_EQ(image->Height(), 4);
    // An item that exists but holds no picture gives the same null as a name that is not there.
    EXPECT_FALSE(m->GetImage(u"packed.txt", -1));
    EXPECT_FALSE(m->GetImage(u"missing.png", -1));
    // A picture of 8 by 4 has room for two cells of 4 by 4 side by side, which matches the two
    // frames expected.
    auto strip = m->GetAnimImage(u"titlescreen.jpg", 4, 4, 0, 2, -1);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Frames(), 2);

    // The manager's GetString decodes like GetText; the item's own gives
    // one character per byte, the mark included.
    EXPECT_EQ(m->GetText(u"bom.txt"), u"\u00E9");
    EXPECT_EQ(m->GetString(u"bom.txt"), u"\u00E9");
    EXPECT_EQ(m->GetItem(u"bom.txt")->GetString(), (String{0xEF, 0xBB, 0xBF, 0xC3, 0xA9}));

    auto font = m->GetImageFont(u"Calibri.ttf", 20, 4);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Size(), 20);
    // A size of zero or below gives no font even though the item is a good one, while empty.ttf
    // fails with a good size because it holds no bytes.
    EXPECT_FALSE(m->GetImageFont(u"calibri.ttf", 0, 4));
    EXPECT_FALSE(m->GetImageFont(u"calibri.ttf", -3, 4));
    EXPECT_FALSE(m->GetImageFont(u"empty.ttf", 20, 4));

    auto sample = m->GetAudioSample(u"click.wav");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Samples(), (std::vector<int16_t>{0, 1000, -1000, 0}));
    EXPECT_TRUE(m->GetSound(u"click.wav", 0));
    EXPECT_FALSE(m->GetSound(u"packed.txt", 0));

    std::unique_ptr<platform::Stream> stream = m->GetStream(u"titlescreen.jpg");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadInt(), 0x474E5089);  // "\x89PNG" read little-endian
}

TEST_F(TPakFileManagerTest, AFolderWithNothingGivesAbsentResults) {
    // The first folder exists and is empty, the second does not exist; creation has to succeed for
    // both. Only the first is made in the loop, and making it again on the second pass changes
    // nothing.
    for (const std::string& folder : {Path("empty"), Path("does/not/exist")}) {
        std::filesystem::create_directories(Path("empty"));
        auto m = TPakFileManager::Create(U(folder), u".pak");
        EXPECT_TRUE(m->Map.empty());
        EXPECT_FALSE(m->GetItem(u"titlescreen.jpg"));
        // Results returned by value come back empty and results returned by pointer come back
        // null, so no getter throws for an unknown name.
        EXPECT_TRUE(m->GetBinary(u"titlescreen.jpg").empty());
        EXPECT_TRUE(m->GetBank(u"titlescreen.jpg").empty());
        EXPECT_EQ(m->GetText(u"titlescreen.jpg"), u"");
        EXPECT_EQ(m->GetString(u"titlescreen.jpg"), u"");
        EXPECT_FALSE(m->GetStream(u"titlescreen.jpg"));
        EXPECT_FALSE(m->GetPixmap(u"titlescreen.jpg"));
        EXPECT_FALSE(m->GetImage(u"titlescreen.jpg", -1));
        EXPECT_FALSE(m->GetImageFont(u"calibri.ttf", 20, 4));
        EXPECT_FALSE(m->GetSound(u"cast.wav", 0));
        EXPECT_FALSE(m->GetAudioSample(u"cast.wav"));
    }
}

TEST_F(TPakFileManagerTest, ADamagedArchiveStopsTheLoading) {
    restest::WriteFile(root_ + "/broken.pak", Bytes("this is no archive"));
    // The good archives in the folder do not help: one bad archive makes the whole creation throw.
    // RealPath is needed because the message carries the resolved folder, which differs from root_
    // when the scratch directory lies behind a symbolic link.
    EXPECT_EQ(ErrorOf([&] { Make(); }), "TPakFile::Invalid pak file\n" + platform::RealPath(root_) + "/broken.pak");
}

TEST_F(TPakFileManagerTest, ReloadAndLoadPakFile) {
    auto m = Make();
    restest::WriteFile(root_ + "/late.txt", Bytes("late"));
    // The file is on disk by now, but lookups use what was read at creation, so it stays unknown
    // until Reload.
    EXPECT_FALSE(m->GetItem(u"late.txt"));
    m->Reload();
    EXPECT_EQ(TextOf(*m, u"late.txt"), "late");
    // Naming an archive directly skips the extension test of the folder scan, so EXTRA.PAK is
    // opened here although Make passed over its contents.
    m->LoadPakFile(U(root_ + "/EXTRA.PAK"));
    EXPECT_EQ(TextOf(*m, u"notmapped.txt"), "x");
    // There is no expectation to check: an exception leaving this call would fail the test.
    m->LoadPakFile(U(root_ + "/none.pak"));  // cannot be opened: nothing happens
}

TEST_F(TPakFileManagerTest, RegisteredProtocolOpensItemsAsStreams) {
    auto m = Make();
    // A null manager registers nothing, so the pak factory registered next is the only one and
    // front() below is that one.
    RegisterPakFileStream(nullptr, u"none");
    EXPECT_TRUE(PakFileStreamFactories().empty());
    RegisterPakFileStream(m, u"pak");

    std::unique_ptr<platform::Stream> stream = ccLoadFile(u"pak::PACKED.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadBytes(6), Bytes("packed"));
    // Protocols can be chained; the pak factory still gets its item when another prefix stands
    // before its own.
    EXPECT_TRUE(ccLoadFile(u"littleendian::pak::packed.txt"));

    const TPakFileStreamFactory& factory = *PakFileStreamFactories().front();
    // The factory is called directly to see its refusals, each of which is a null: a protocol in
    // another letter case, a last argument of 1, and an unknown item. The protocol is matched by
    // exact case although the item name is not.
    EXPECT_FALSE(factory.CreateStream(u"PAK::packed.txt", u"PAK", u"packed.txt", 1, 0));
    EXPECT_FALSE(factory.CreateStream(u"pak::packed.txt", u"pak", u"packed.txt", 1, 1));
    EXPECT_FALSE(factory.CreateStream(u"pak::nothing", u"pak", u"nothing", 1, 0));
    // ccLoadFile turns the lack of any stream into an exception that quotes the full name it was
    // given.
    EXPECT_EQ(ErrorOf([] { ccLoadFile(u"PAK::packed.txt"); }), "Error loading file PAK::packed.txt");
}

TEST(GeneratedResources, ServeEverythingTheGameAsksFor) {
    auto m = TPakFileManager::Create(U(std::string(ZM_RESOURCES_DIR) + "/data/resources"), u".pak");
    const char16_t* const images[] = {
        u"titlescreen.jpg", u"particle1.png", u"particle2.png", u"gamescreen1.jpg", u"gamescreen2.jpg",
        u"gamescreen3.jpg", u"gamescreen4.jpg", u"playscreen.jpg", u"f1.png", u"f2.png", u"f3.png",
        u"f4.png", u"f5.png", u"f6.png", u"f7.png", u"f8.png",
    };
    // EXPECT lets the loop go on, so one run lists every picture that fails. The font loop uses
    // ASSERT because the pointer is used right after it.
    for (const char16_t* name : images) EXPECT_TRUE(m->GetImage(name, -1)) << restest::A(name);
    for (int size : {16, 18, 20, 25, 34}) {
        auto font = m->GetImageFont(u"calibri.ttf", size, 4);
        ASSERT_TRUE(font) << size;
        EXPECT_EQ(font->Size(), size);
    }
}
