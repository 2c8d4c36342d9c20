// Pictures loaded from their files' bytes: checked and measured at once,
// held as those bytes, and their pixels made again whenever asked for.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/Image.h"

using platform::Image;
using platform::Pixmap;

namespace {

// Encodes in memory and hands out shared, constant bytes, the form in which an image takes and
// holds them.
std::shared_ptr<const std::vector<uint8_t>> Png(const Pixmap& map) {
    return std::make_shared<const std::vector<uint8_t>>(platform::EncodePixmapPNG(map));
}

// Mask colour and automatic middle handle are global settings. They are put back after each test,
// also after a failed one, so that no test loads its pictures under another's settings.
class EncodedImage : public ::testing::Test {
protected:
    void TearDown() override {
        platform::SetMaskColor(-1, -1, -1);
        platform::AutoMidHandle(false);
    }
};

TEST_F(EncodedImage, HoldsItsBytesAndMakesItsPixelsAgainAsTheyLoaded) {
    Pixmap map(4, 2, 0xFF102030);
    map.WritePixel(1, 0, 0xFFFA5FE1);   // the mask colour
    // Both settings have to stand before the load, which takes them over: 250, 95, 225 is FA5FE1
    // in hex, and the middle handle of a picture 4 wide is 2.
    platform::SetMaskColor(250, 95, 225);
    platform::AutoMidHandle(true);
    auto image = Image::FromEncoded(Png(map));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(image->Height(), 2);
    EXPECT_EQ(image->HandleX(), 2.0f);
    EXPECT_FALSE(image->HoldsPixels(0)) << "only the bytes until someone asks";

    // The mask that stood at loading applies, whatever stands now.
    platform::SetMaskColor(0x10, 0x20, 0x30);
    const Pixmap& pixels = image->Frame(0);
    EXPECT_TRUE(image->HoldsPixels(0));
    // This pixel has the colour that is the mask now but was not at loading, so it stays opaque.
    EXPECT_EQ(pixels.ReadPixel(0, 0), 0xFF102030u);
    EXPECT_EQ(pixels.ReadPixel(1, 0) >> 24, 0u);

    image->ReleasePixels(0);
    EXPECT_FALSE(image->HoldsPixels(0));
    EXPECT_EQ(image->Frame(0).ReadPixel(3, 1), 0xFF102030u);

    // Changed pixels cannot be made again from the file: they stay.
    const unsigned generation = image->Generation(0);
    // Locking a frame for writing makes its pixels differ from the file, so the release below
    // leaves them in place. The generation changes too, which lets a holder of an older copy
    // notice.
    image->LockFrame(0).WritePixel(0, 0, 0xFFFFFFFF);
    image->ReleasePixels(0);
    EXPECT_TRUE(image->HoldsPixels(0));
    EXPECT_EQ(image->Frame(0).ReadPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_NE(image->Generation(0), generation);
}

TEST_F(EncodedImage, StripFramesComeBackFromOneDecode) {
    // 3 x 2 cells of 2 x 2 pixels, cell n filled with n.
    Pixmap sheet(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) sheet.WritePixel(x, y, 0xFF000000u | uint32_t((y / 2) * 3 + x / 2));
    // The arguments are cell width, cell height, first cell and count, so frames 0, 1 and 2 are
    // cells 2, 3 and 4. Cell 3 starts the second row.
    auto image = Image::AnimFromEncoded(Png(sheet), 2, 2, 2, 3);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Frames(), 3);
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(image->HoldsPixels(f));
    EXPECT_EQ(image->Frame(1).ReadPixel(1, 1), 0xFF000000u | 3u);
    // Asking for frame 1 alone filled all three, because one decode of the sheet yields every
    // cell.
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(image->HoldsPixels(f)) << "frame " << f;
    image->ReleasePixels(0);
    EXPECT_EQ(image->Frame(0).ReadPixel(0, 0), 0xFF000000u | 2u);
    EXPECT_EQ(image->Frame(2).ReadPixel(0, 1), 0xFF000000u | 4u);
}

TEST_F(EncodedImage, AFileIsReadAgainForItsPixelsAndAPictureOfAnotherSizeIsRefused) {
    const std::string path = ::testing::TempDir() + "encoded-image-test.png";
    Pixmap sheet(4, 2, 0xFF000000u | 7u);
    sheet.WritePixel(3, 1, 0xFF000000u | 9u);
    ASSERT_TRUE(platform::SavePixmapPNG(sheet, path));
    auto whole = Image::FromEncodedFile(path);
    // One 2 x 2 cell starting at cell 1, the right half of the sheet, so its pixel 1,1 is the
    // sheet's 3,1.
    auto strip = Image::AnimFromEncodedFile(path, 2, 2, 1, 1);
    ASSERT_TRUE(whole && strip);
    EXPECT_EQ(whole->Width(), 4);
    EXPECT_FALSE(whole->HoldsPixels(0)) << "neither pixels nor bytes until someone asks";
    EXPECT_EQ(whole->Frame(0).ReadPixel(3, 1), 0xFF000000u | 9u);
    EXPECT_EQ(strip->Frame(0).ReadPixel(1, 1), 0xFF000000u | 9u) << "the second cell";
    // Without the release the images would keep answering from the pixels they hold, and the
    // changed file would go unnoticed.
    whole->ReleasePixels(0);
    strip->ReleasePixels(0);

    // Replaced by a picture of another size: nothing, not a part of it.
    ASSERT_TRUE(platform::SavePixmapPNG(Pixmap(8, 8, 0xFFFFFFFF), path));
    EXPECT_TRUE(whole->Frame(0).Empty());
    EXPECT_TRUE(strip->Frame(0).Empty());
    std::remove(path.c_str());
    EXPECT_TRUE(whole->Frame(0).Empty()) << "a missing file gives no pixels and no crash";
    EXPECT_FALSE(Image::FromEncodedFile(path));
    EXPECT_FALSE(Image::AnimFromEncodedFile(path, 2, 2, 0, 1));
}

TEST_F(EncodedImage, UnusableBytesOrCellsGiveNull) {
    const auto png = Png(Pixmap(6, 4, 0xFF000000));
    // Half of the bytes keeps a valid PNG start but loses the end, so looking at the signature
    // alone would not be enough to refuse it.
    auto damaged = std::make_shared<const std::vector<uint8_t>>(png->begin(), png->begin() + png->size() / 2);
    EXPECT_FALSE(Image::FromEncoded(nullptr));
    EXPECT_FALSE(Image::FromEncoded(std::make_shared<const std::vector<uint8_t>>()));
    EXPECT_FALSE(Image::FromEncoded(damaged));
    EXPECT_FALSE(Image::AnimFromEncoded(damaged, 2, 2, 0, 1));
    // Two cells from cell 5 would need cell 6, but a 6 x 4 sheet has only cells 0 to 5.
    EXPECT_FALSE(Image::AnimFromEncoded(png, 2, 2, 5, 2)) << "more cells than the sheet holds";
}

TEST(Image, EveryImageHasItsOwnId) {
    auto first = Image::FromPixmap(Pixmap(1, 1));
    const uint64_t id = first->Id();
    // Freed before the second image is made, so the allocator may hand out the same address again.
    // An id taken from the address could then repeat.
    first.reset();
    auto second = Image::FromPixmap(Pixmap(1, 1));
    EXPECT_NE(second->Id(), id) << "even at the address of one that is gone";
}

}  // namespace
