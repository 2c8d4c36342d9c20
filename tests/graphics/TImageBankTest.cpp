// Named images and their banks: how a file becomes a name, which handle it
// gets, and the fatal error for a name the bank does not hold.
#include "graphics/TImageBank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DrawingFixture.h"
#include "graphics/TGameImage.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

namespace {

// Writes small pictures into a scratch folder, loads them through a bank rooted there and reads
// back names, handles and sizes. A picture has to be written before the bank loads it, and the two
// meet only through the file name.
class TImageBankTest : public gfxtest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        folder_ = Scratch() + "/graphics";
        // The folder has to exist before Picture writes into it. folder_ itself has no closing
        // slash; SetPath adds one for the bank, while the tests add their own.
        std::filesystem::create_directories(folder_);
        bank_.SetPath(platform::FromUtf8(folder_));
    }
    // A picture file; PNG bytes are read by content whatever the extension.
    void Picture(const std::string& file, int w, int h, uint32_t fill = 0xFF336699u) {
        // A fatal assertion in a helper leaves only the helper, so a failed write is reported here
        // and the test carries on.
        ASSERT_TRUE(platform::SavePixmapPNG(platform::Pixmap(w, h, fill), folder_ + "/" + file));
    }
    std::string folder_;
    TImageBank bank_;
};

TEST_F(TImageBankTest, LoadNamesTheImageAndPlacesItsHandle) {
    Picture("die1.png", 64, 64);
    Picture("photo.jpg", 10, 10);
    Picture("panel.png", 30, 20);
    struct Case {
        const char* file;
        const char* name;
        // The mid-handle flag passed to Load; midhandled is what the image then reports, so a flag
        // of 2 comes back as 1.
        int mid;
        const char* key;
        int midhandled;
        float handleX;
    };
    // A bare name is completed with .png, and a given extension is used but left out of the key.
    // Mid-handling puts the handle at half the width, 64 / 2 = 32 and 30 / 2 = 15, and a flag of 0
    // leaves it at 0.
    const Case cases[] = {
        {"die1", "", 1, "DIE1", 1, 32.0f},
        {"photo.jpg", "", 0, "PHOTO", 0, 0.0f},
        {"panel", "dialog", 2, "DIALOG", 1, 15.0f},
    };
    for (const auto& c : cases) {
        bank_.Load(platform::FromUtf8(c.file), platform::FromUtf8(c.name), -1, c.mid);
        const auto it = bank_.find(platform::FromUtf8(c.key));
        // Stops the test here, because the lines below dereference the iterator.
        ASSERT_NE(it, bank_.end()) << c.file;
        EXPECT_EQ(it->second->name, platform::FromUtf8(c.key)) << c.file;
        EXPECT_EQ(it->second->midhandled, c.midhandled) << c.file;
        EXPECT_FLOAT_EQ(it->second->image->HandleX(), c.handleX) << c.file;
    }
    EXPECT_EQ(bank_.size(), 3u);
    EXPECT_EQ(bank_.count(u"PANEL"), 0u) << "stored under the name given, not the file's";
}

TEST_F(TImageBankTest, FindIgnoresCaseAndAMissingNameIsFatal) {
    Picture("die3.png", 8, 8);
    bank_.Load(u"die3", u"", -1, 0);
    const auto die = bank_.Find(u"DIE3");
    ASSERT_TRUE(die);
    // Compares pointers: each spelling has to lead to the same object, not to an equal copy.
    EXPECT_EQ(bank_.Find(u"die3"), die);
    EXPECT_EQ(bank_.Find(u"Die3"), die);
    EXPECT_EQ(bank_.FindTImage(u"dIe3"), die->image);
    EXPECT_EQ(bank_.FindTImage(u"nothing"), nullptr) << "never an error";

    // The message carries the name in upper case, although the lookup was made in lower case.
    EXPECT_EQ(gfxtest::ErrorOf([&] { bank_.Find(u"scorecard9"); }),
              "Image 'SCORECARD9' was Not found in the ImageBank");
}

TEST_F(TImageBankTest, ASecondImageUnderANameReplacesTheFirst) {
    Picture("a.png", 8, 8);
    Picture("b.png", 16, 4);
    bank_.Load(u"a", u"same", -1, 0);
    bank_.Load(u"b", u"same", -1, 0);
    ASSERT_EQ(bank_.size(), 1u);
    // The first picture is 8 wide and the second 16, so the width tells which one the name now
    // leads to.
    EXPECT_EQ(bank_.Find(u"same")->w, 16);
}

TEST_F(TImageBankTest, AMissingFileEndsWithTheLoadError) {
    const std::string path = folder_ + "/";
    // The message holds the full path, with the slash added by SetPath and the extension added to
    // the bare name.
    EXPECT_EQ(gfxtest::ErrorOf([&] { bank_.Load(u"absent", u"", -1, 0); }),
              "Error loading bitmap " + path + "absent.png");
}

TEST_F(TImageBankTest, TheMaskColourBecomesTransparentAsItLoads) {
    // Has to be set before Load, since the colour is turned transparent while the file is read.
    platform::SetMaskColor(250, 95, 225);
    platform::Pixmap pixmap(2, 1, 0xFF000000u);
    pixmap.WritePixel(1, 0, 0xFFFA5FE1u);   // (250, 95, 225)
    ASSERT_TRUE(platform::SavePixmapPNG(pixmap, folder_ + "/masked.png"));
    bank_.Load(u"masked", u"", -1, 0);
    const auto& frame = bank_.Find(u"masked")->image->Frame(0);
    // The top byte of a pixel is its alpha: the black pixel stays opaque and only the masked one
    // drops to 0.
    EXPECT_EQ(frame.ReadPixel(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(frame.ReadPixel(1, 0) >> 24, 0u);
}

TEST_F(TImageBankTest, AnExplicitHandleOverridesAutomaticCentring) {
    Picture("bar.png", 40, 10);
    // Both pictures are loaded while automatic centring is on. The bank's flag of 0 still gives a
    // handle of 0, and the flag of 1 gives 40 / 2 = 20.
    platform::AutoMidHandle(true);
    bank_.Load(u"bar", u"", -1, 0);
    auto picture = TGameImage::Create(platform::FromUtf8(folder_ + "/bar.png"), -1, 1);
    // The switch belongs to the platform layer, not to the bank, so it is turned off again before
    // the test ends.
    platform::AutoMidHandle(false);
    EXPECT_FLOAT_EQ(bank_.Find(u"bar")->image->HandleX(), 0.0f);
    EXPECT_FLOAT_EQ(picture->image->HandleX(), 20.0f);
}

TEST_F(TImageBankTest, SizesHalvesAndMemory) {
    Picture("odd.png", 75, 41);
    Picture("wide.png", 100, 60);
    bank_.Load(u"odd", u"", -1, 0);
    bank_.Load(u"wide", u"", -1, 0);
    const auto odd = bank_.Find(u"odd");
    EXPECT_EQ(odd->w, 75);
    // Halves are whole numbers: 75 / 2 gives 37 and 41 / 2 gives 20.
    EXPECT_FLOAT_EQ(odd->w2, 37.0f);
    EXPECT_FLOAT_EQ(odd->h2, 20.0f);
    const auto wide = bank_.Find(u"wide");
    EXPECT_EQ(wide->CalcRAM(), 24000);
    // RAM is 100 * 60 * 4 = 24000 bytes. For video memory each side goes up to a power of two, 128
    // * 64 * 4 = 32768, and the 75 x 41 picture lands on the same size.
    EXPECT_EQ(wide->CalcVRAM(), 32768);
    EXPECT_EQ(bank_.CalcVRAM(), 64) << "two pictures of 32768 bytes, in kilobytes";
}

TEST_F(TImageBankTest, StripsAreMidHandledOnlyForAFlagOfOne) {
    Picture("strip.png", 40, 10);
    bank_.Ext = u".png";
    // Cuts the 40 x 10 file into four frames of 10 x 10. A flag of 2 leaves a strip unhandled,
    // whereas Load above treats 2 as mid-handled.
    bank_.LoadAnim(u"strip", 10, 10, 0, 4, -1, 2);
    const auto strip = bank_.Find(u"STRIP");
    EXPECT_EQ(strip->midhandled, 0);
    EXPECT_EQ(strip->w, 10);
    EXPECT_EQ(strip->image->Frames(), 4);
    EXPECT_EQ(strip->CalcRAM(), 10 * 4 * 10 * 4);
    bank_.LoadAnim(u"strip", 10, 10, 0, 4, -1, 1);
    EXPECT_EQ(bank_.Find(u"STRIP")->midhandled, 1);
}

TEST_F(TImageBankTest, SetPathAddsOneSlash) {
    struct Case {
        const char16_t* folder;
        const char16_t* path;
    };
    // A missing slash is added, and a closing slash of either kind is kept as it is.
    for (const auto& c : {Case{u"gfx", u"gfx/"}, Case{u"gfx/", u"gfx/"}, Case{u"gfx\\", u"gfx\\"}}) {
        TImageBank bank;
        bank.SetPath(c.folder);
        EXPECT_EQ(bank.Path, c.path);
    }
}

}  // namespace
