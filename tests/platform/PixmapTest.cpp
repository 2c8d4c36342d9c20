/*
 * Exercises Pixmap and the Image frames built from it: bounds and clipping, PNG and JPEG coding,
 * and the settings applied when an image is made. Pictures come from Sample, from small maps whose
 * pixel values tell their position, or from fixture files. Failures are expected as empty maps,
 * empty byte vectors, false or null images. The mask colour and the automatic handle are
 * program-wide, so tests that change them run in a fixture that puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Image.h"
#include "platform/Pixmap.h"

using platform::Image;
using platform::Pixmap;

namespace {

// A file that can't be opened gives an empty vector and no error, so a caller that needs the bytes
// has to check for them.
std::vector<uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(ZM_TEST_FIXTURES) + "/platform/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every channel within tol of the expected colour (JPEG is lossy).
::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tol) {
    // Alpha is compared like the colour channels: shifts 0, 8, 16 and 24 cover all four bytes.
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int((actual >> shift) & 0xFF);
        int e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tol) {
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

// A small map that uses every channel and every alpha level kind.
Pixmap Sample() {
    // Each row starts one colour further on, and x * 7 + y, at most 30, is mixed into the green
    // byte alone. Pixel (1, 0) is 0x8000FF00 ^ 0x700 = 0x8000F800. Swapped rows or columns
    // therefore show up in a comparison.
    Pixmap map(5, 3);
    const uint32_t colours[] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x01020304, 0xFFFFFFFF};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) map.WritePixel(x, y, colours[(x + y) % 5] ^ (uint32_t(x * 7 + y) << 8));
    return map;
}

}  // namespace

TEST(Pixmap, AccessOutsideTheMapIsHarmless) {
    Pixmap map(2, 2, 0xFF112233);
    map.WritePixel(-1, 0, 0);
    map.WritePixel(2, 1, 0);
    EXPECT_EQ(map.ReadPixel(0, 0), 0xFF112233u);
    // Without a bounds check, column 2 of row 0 would land on the first pixel of row 1 and read
    // 0xFF112233 instead of 0.
    EXPECT_EQ(map.ReadPixel(2, 0), 0u);
    EXPECT_EQ(map.ReadPixel(0, -1), 0u);
    // A side of zero or less must give a map with no pixels, not a huge size from a negative
    // number.
    EXPECT_TRUE(Pixmap(0, 5).Empty());
    EXPECT_TRUE(Pixmap(-3, 2).Pixels().empty());
}

TEST(Pixmap, WindowIsClippedToTheMap) {
    Pixmap map(4, 3);
    // The value spells the position, row in the tens and column in the units, so 21 is row 2,
    // column 1.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) map.WritePixel(x, y, uint32_t(y * 10 + x));
    Pixmap inner = map.Window(1, 1, 2, 2);
    ASSERT_EQ(inner.Width(), 2);
    ASSERT_EQ(inner.Height(), 2);
    EXPECT_EQ(inner.ReadPixel(0, 0), 11u);
    EXPECT_EQ(inner.ReadPixel(1, 1), 22u);

    // Columns -1 to 1 and rows 2 to 6 are asked for; only columns 0 and 1 of row 2 exist. The
    // result shrinks to 2 x 1 and starts at the map's own pixel (0, 2), without padding.
    Pixmap corner = map.Window(-1, 2, 3, 5);
    ASSERT_EQ(corner.Width(), 2);
    ASSERT_EQ(corner.Height(), 1);
    EXPECT_EQ(corner.ReadPixel(0, 0), 20u);
    EXPECT_EQ(corner.ReadPixel(1, 0), 21u);
    EXPECT_TRUE(map.Window(5, 0, 2, 2).Empty());
}

TEST(Pixmap, PngRoundTripKeepsEveryPixel) {
    Pixmap original = Sample();
    Pixmap opaque = Sample();
    opaque.ConvertToRGB();
    for (const Pixmap* map : {&original, &opaque}) {
        // 0 and 9 are the two ends of zlib's compression range; the level may change the file's
        // size but not its pixels.
        for (int level : {0, 9}) {
            std::vector<uint8_t> png = platform::EncodePixmapPNG(*map, level);
            ASSERT_FALSE(png.empty());
            Pixmap back = platform::LoadPixmap(png);
            ASSERT_EQ(back.Width(), map->Width());
            ASSERT_EQ(back.Height(), map->Height());
            // The raw values are compared, so colour under zero alpha has to survive as well;
            // premultiplying on the way would lose it.
            EXPECT_EQ(back.Pixels(), map->Pixels()) << "level " << level;
        }
    }
    EXPECT_TRUE(platform::EncodePixmapPNG(Pixmap()).empty());
}

TEST(Pixmap, SavedPngReadsBackAndLeavesNoTemporaryFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(ZM_TEST_OUTPUT) / "pixmap-save";
    // Leftovers of an earlier run would upset the count of directory entries below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "shot.png").string();

    Pixmap map = Sample();
    ASSERT_TRUE(platform::SavePixmapPNG(map, path, 9));
    EXPECT_EQ(platform::LoadPixmapFile(path).Pixels(), map.Pixels());
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        (void)entry;
        ++entries;
    }
    // Only shot.png may be there; a temporary file left beside it would make two.
    EXPECT_EQ(entries, 1);

    // The directory "missing" was never made, so the save has to report failure rather than create
    // it.
    EXPECT_FALSE(platform::SavePixmapPNG(map, (dir / "missing" / "shot.png").string()));
    EXPECT_FALSE(platform::SavePixmapPNG(Pixmap(), (dir / "empty.png").string()));
    EXPECT_TRUE(platform::LoadPixmapFile((dir / "nothing.png").string()).Empty());
}

TEST(Pixmap, JpegDecodesColourAndGrey) {
    Pixmap colour = platform::LoadPixmap(ReadFixture("red_blue_16x8.jpg"));
    ASSERT_EQ(colour.Width(), 16);
    ASSERT_EQ(colour.Height(), 8);
    // One point from each half of the picture: a decoder that swapped red and blue would fail
    // both.
    EXPECT_TRUE(Near(colour.ReadPixel(2, 3), 0xFFFF0000, 6));
    EXPECT_TRUE(Near(colour.ReadPixel(13, 6), 0xFF0000FF, 6));

    Pixmap grey = platform::LoadPixmap(ReadFixture("grey_8x8.jpg"));
    ASSERT_EQ(grey.Width(), 8);
    // The grey level has to reach red, green and blue alike, with full alpha.
    EXPECT_TRUE(Near(grey.ReadPixel(4, 4), 0xFF808080, 3));

    // Measured without a whole decode, at the size a decode gives.
    int w = 0, h = 0;
    ASSERT_TRUE(platform::MeasurePicture(ReadFixture("red_blue_16x8.jpg"), w, h));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    ASSERT_TRUE(platform::MeasurePicture(ReadFixture("grey_8x8.jpg"), w, h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
}

TEST(Pixmap, DamagedBytesGiveAnEmptyMap) {
    std::vector<uint8_t> png = platform::EncodePixmapPNG(Sample());
    std::vector<uint8_t> jpeg = ReadFixture("red_blue_16x8.jpg");
    ASSERT_FALSE(png.empty());
    // A missing fixture would arrive as empty bytes, and the cut JPEG case would then pass without
    // testing a JPEG.
    ASSERT_FALSE(jpeg.empty());

    std::vector<uint8_t> pngBadData = png;
    // The 8-byte signature and the 25-byte IHDR chunk end at offset 33, and the closing IEND chunk
    // takes 12 bytes. Both stay intact, so the refusal has to come from the chunks between them.
    for (std::size_t i = 40; i < pngBadData.size() - 12; ++i) pngBadData[i] ^= 0x5A;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in half", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"png with scrambled data", pngBadData},
        {"jpeg start marker only", {0xFF, 0xD8, 0xFF}},
        {"jpeg cut in half", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(platform::LoadPixmap(c.bytes).Empty()) << c.name;
        int w = 0, h = 0;
        EXPECT_FALSE(platform::MeasurePicture(c.bytes, w, h)) << c.name << ": the load check refuses it too";
    }
}

class ImageLoadSettings : public ::testing::Test {
protected:
    // GoogleTest runs this even after a failed assertion, so a broken test can't pass its settings
    // on to the next. -1 for each part means no mask colour.
    void TearDown() override {
        platform::SetMaskColor(-1, -1, -1);
        platform::AutoMidHandle(false);
    }
};

TEST_F(ImageLoadSettings, MaskColourHidesOnlyExactMatchesOnceSet) {
    Pixmap map(3, 1);
    map.WritePixel(0, 0, 0xFFFA5FE1);   // exactly (250, 95, 225)
    map.WritePixel(1, 0, 0xFFFA5FE0);   // one step off in blue
    map.WritePixel(2, 0, 0x40FA5FE1);   // the colour at another alpha

    int r, g, b;
    platform::GetMaskColor(r, g, b);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(platform::Image::FromPixmap(map)->Frame(0).Pixels(), map.Pixels());

    platform::SetMaskColor(250, 95, 225);
    auto image = Image::FromPixmap(map);
    ASSERT_TRUE(image);
    // Only the alpha is checked here; the colour left under a hidden pixel is not part of the
    // rule.
    EXPECT_EQ(image->Frame(0).ReadPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(image->Frame(0).ReadPixel(1, 0), 0xFFFA5FE0u);
    // The match looks at red, green and blue only, so a pixel at alpha 0x40 is hidden too.
    EXPECT_EQ(image->Frame(0).ReadPixel(2, 0) >> 24, 0u);
    EXPECT_EQ(map.ReadPixel(0, 0), 0xFFFA5FE1u) << "the source map is left alone";

    // Three cells of one pixel each, so frame n is pixel n of the map.
    auto strip = Image::AnimFromPixmap(map, 1, 1, 0, 3);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Frame(0).ReadPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(strip->Frame(1).ReadPixel(0, 0), 0xFFFA5FE0u);

    // The mask colour is still set here, yet the raw route has to keep every pixel as it was.
    auto raw = Image::FromPixmapRaw(map, 0);
    EXPECT_EQ(raw->Frame(0).Pixels(), map.Pixels());
}

TEST_F(ImageLoadSettings, AutoMidHandleCentresLaterImagesOnly) {
    Pixmap map(10, 6, 0xFFFFFFFF);
    auto before = Image::FromPixmap(map);
    platform::AutoMidHandle(true);
    auto after = Image::FromPixmap(map);
    // Cells of 5 x 3 fill the 10 x 6 map exactly, two across and two down. The handle follows the
    // cell and not the sheet, and keeps its fraction: 5 / 2 = 2.5.
    auto strip = Image::AnimFromPixmap(map, 5, 3, 0, 4);
    auto raw = Image::FromPixmapRaw(map, 0);

    // The setting is read when an image is made, so turning it on leaves this earlier one alone.
    EXPECT_EQ(before->HandleX(), 0.0f);
    EXPECT_EQ(after->HandleX(), 5.0f);
    EXPECT_EQ(after->HandleY(), 3.0f);
    EXPECT_EQ(strip->HandleX(), 2.5f);
    EXPECT_EQ(strip->HandleY(), 1.5f);
    EXPECT_EQ(raw->HandleX(), 0.0f);
}

TEST(Image, AnimationStripIsCutRowByRow) {
    // 3 x 2 cells of 2 x 2 pixels, cell n filled with n.
    Pixmap sheet(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) sheet.WritePixel(x, y, uint32_t((y / 2) * 3 + x / 2));

    // Starts at cell 2, the last of the top row, so the three frames 2, 3 and 4 have to wrap to
    // the second row.
    auto image = Image::AnimFromPixmap(sheet, 2, 2, 2, 3);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Frames(), 3);
    EXPECT_EQ(image->Width(), 2);
    EXPECT_EQ(image->Height(), 2);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(image->Frame(f).ReadPixel(1, 1), uint32_t(2 + f)) << "frame " << f;
    }

    struct Case { int cellW, cellH, first, count; };
    // In order: cells 4 to 6 where the last is 5, no cell width, a negative first cell, no frames,
    // and a cell wider than the 6-pixel sheet.
    const Case bad[] = {{2, 2, 4, 3}, {0, 2, 0, 1}, {2, 2, -1, 2}, {2, 2, 0, 0}, {7, 2, 0, 1}};
    for (const Case& c : bad) {
        EXPECT_FALSE(Image::AnimFromPixmap(sheet, c.cellW, c.cellH, c.first, c.count))
            << c.cellW << "x" << c.cellH << " from " << c.first << " count " << c.count;
    }
    EXPECT_FALSE(Image::FromPixmap(Pixmap()));
}

TEST(Image, LockingAFrameMarksItChanged) {
    // -1 asks for the default flags, which the check below expects to be FILTEREDIMAGE.
    auto image = Image::FromPixmap(Pixmap(2, 2, 0xFF000000), -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Flags(), platform::FILTEREDIMAGE);
    const unsigned before = image->Generation(0);
    image->LockFrame(0).WritePixel(0, 0, 0xFFFFFFFF);
    // Only a difference counts, not its size: a holder of an older copy of the frame can compare
    // numbers to see that it is out of date.
    EXPECT_NE(image->Generation(0), before);
    EXPECT_EQ(image->Frame(0).ReadPixel(0, 0), 0xFFFFFFFFu);
}
