// Copies of images and of blocks between them (cut to fit, straight or
// mirrored), parts of frames drawn through a fresh image, frames blended
// onto pixel maps, and the ARGB packing they rest on.
#include "graphics/PixmapHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

namespace {

using platform::DrawCall;
using platform::Image;
using platform::Pixmap;
using PixmapHelpersTest = gfxtest::EffectsTest;

// A source whose pixels are letters by position: row 0 "abcd", row 1
// "efgh", row 2 "ijkl", and a blank target of 5 x 4 ("." for empty).
std::shared_ptr<Image> Letters() {
    Pixmap pixels(4, 3);
    // The letter sits in the lowest byte: x 2, y 1 gives 'a' + 4 + 2 = 'g'. The full alpha keeps a
    // source pixel from ever being 0, which Rows() shows as empty.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) pixels.WritePixel(x, y, 0xFF000000u | static_cast<uint32_t>('a' + 4 * y + x));
    return Image::FromPixmapRaw(pixels, 0);
}
// One pixel wider and higher than Letters(), so a copy cut at the source's edge gives other rows
// than one cut at the target's.
std::shared_ptr<Image> Blank() { return Image::FromPixmapRaw(Pixmap(5, 4, 0), 0); }
std::vector<std::string> Rows(const Image& image) {
    std::vector<std::string> rows;
    const Pixmap& pixels = image.Frame(0);
    for (int y = 0; y < pixels.Height(); ++y) {
        std::string row;
        for (int x = 0; x < pixels.Width(); ++x) {
            // Only a pixel with all four bytes at 0 counts as empty; otherwise the lowest byte is
            // printed as a character.
            const uint32_t p = pixels.ReadPixel(x, y);
            row += p == 0 ? '.' : static_cast<char>(p & 0xFF);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(PixmapHelpersTest, PacksAndUnpacksArgbWithPartsSpillingUnmasked) {
    struct Case {
        int a, r, g, b;
        uint32_t packed;
    };
    // The parts are shifted and added, not masked or or-ed. Green 256 shifted by 8 is 0x10000,
    // which is red 1; alpha 1 with blue -1 is 0x01000000 - 1 = 0x00FFFFFF. Callers must keep each
    // part within 0 to 255 if they don't want it to change its neighbours.
    const Case cases[] = {
        {255, 255, 255, 255, 0xFFFFFFFFu},
        {0x12, 0x34, 0x56, 0x78, 0x12345678u},
        {0, 0, 256, 0, 0x00010000u},   // green one too many becomes red
        {1, 0, 0, -1, 0x00FFFFFFu},    // blue one too few borrows from above
    };
    for (const auto& c : cases) EXPECT_EQ(ARGB_Color(c.a, c.r, c.g, c.b), c.packed) << std::hex << c.packed;
    EXPECT_EQ(ARGB_Alpha(0xFFFFFFFFu), 255);
    // With the top bit set, the alpha must still come out as 128 and not as a negative number.
    EXPECT_EQ(ARGB_Alpha(0x80000000u), 128);
    EXPECT_EQ(ARGB_Red(0x12345678u), 0x34);
    EXPECT_EQ(ARGB_Green(0x12345678u), 0x56);
    EXPECT_EQ(ARGB_Blue(0x12345678u), 0x78);
}

TEST_F(PixmapHelpersTest, ACopiedImageHasEveryFrameAndIsItsOwn) {
    // Six pixels across make three frames of 2 x 2. The mark goes into the last pixel of the last
    // frame, so a copy that stopped at the first frame would be noticed.
    auto strip = Image::AnimFromPixmap(Pixmap(6, 2, 0xFF102030u), 2, 2, 0, 3, platform::MIPMAPPEDIMAGE);
    strip->LockFrame(2).WritePixel(1, 1, 0xFFABCDEFu);
    // Different values for x and y, so that swapping them would show.
    strip->SetHandle(1.0f, 0.5f);
    const auto copy = ccCopyImage(*strip);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Frames(), 3);
    EXPECT_EQ(copy->Width(), 2);
    EXPECT_EQ(copy->Flags(), platform::MIPMAPPEDIMAGE);
    EXPECT_FLOAT_EQ(copy->HandleX(), 1.0f);
    EXPECT_FLOAT_EQ(copy->HandleY(), 0.5f);
    EXPECT_EQ(copy->Frame(2).ReadPixel(1, 1), 0xFFABCDEFu);
    copy->LockFrame(0).WritePixel(0, 0, 0);
    EXPECT_EQ(strip->Frame(0).ReadPixel(0, 0), 0xFF102030u) << "changing the copy leaves the original";
}

TEST_F(PixmapHelpersTest, BlockCopiesAreCutToFitBothImages) {
    struct Case {
        const char* name;
        int sx, sy, w, h, dx, dy;
        std::vector<std::string> rows;
    };
    // The block shrinks to what both images can hold. From source x 3 only one of the three
    // columns exists, so just "d" and "h" arrive; at target 3, 2 there is room for two columns and
    // two rows, so "ab" and "ef" remain. A start right on an edge leaves a size of zero, and the
    // call still returns 0.
    const Case cases[] = {
        {"inside both", 1, 1, 2, 2, 0, 0, {"fg...", "jk...", ".....", "....."}},
        {"past the source's right edge", 3, 0, 3, 2, 1, 1, {".....", ".d...", ".h...", "....."}},
        {"past the target's right and bottom edges", 0, 0, 4, 3, 3, 2, {".....", ".....", "...ab", "...ef"}},
        {"starting at the source's width: nothing", 4, 0, 2, 2, 0, 0, {".....", ".....", ".....", "....."}},
        {"starting at the target's height: nothing", 0, 0, 2, 2, 0, 4, {".....", ".....", ".....", "....."}},
    };
    for (const auto& c : cases) {
        auto target = Blank();
        EXPECT_EQ(ccCopyImageRect(*Letters(), c.sx, c.sy, c.w, c.h, *target, c.dx, c.dy), 0);
        EXPECT_EQ(Rows(*target), c.rows) << c.name;
    }
}

TEST_F(PixmapHelpersTest, PixelCopiesMirrorByTheirFlip) {
    struct Case {
        int flip;
        std::vector<std::string> rows;
    };
    // Flip 1 swaps left and right, 2 swaps top and bottom, 3 does both. A value outside 0 to 3
    // copies nothing at all, rather than falling back to a straight copy.
    const Case cases[] = {
        {0, {".abc.", ".efg.", ".....", "....."}},
        {1, {".cba.", ".gfe.", ".....", "....."}},
        {2, {".efg.", ".abc.", ".....", "....."}},
        {3, {".gfe.", ".cba.", ".....", "....."}},
        {4, {".....", ".....", ".....", "....."}},
        {-1, {".....", ".....", ".....", "....."}},
    };
    for (const auto& c : cases) {
        auto target = Blank();
        ccCopyImageToImage(*Letters(), 0, 0, 3, 2, *target, 1, 0, c.flip);
        EXPECT_EQ(Rows(*target), c.rows) << "flip " << c.flip;
    }
    // Mirrored after cutting: the part that fits is what turns round.
    auto target = Blank();
    // From x 2 only "cd" is left of the five columns asked for, and turned round it lands at the
    // target's left edge. Mirroring the full width first would have put "dc" at the far end of the
    // five.
    ccCopyImageToImage(*Letters(), 2, 0, 5, 1, *target, 0, 0, 1);
    EXPECT_EQ(Rows(*target)[0], "dc...");
}

TEST_F(PixmapHelpersTest, BlendsAFrameOntoAPixelMap) {
    struct Case {
        const char* name;
        uint32_t source, target;
        float alpha, light;
        uint32_t result;
    };
    // Light scales the source's colour but not its alpha: 200, 100, 50 at 0.5 give 100, 50, 25.
    // The alphas are added, 100 + 50 = 150, and stop at 255. The half-source case wants red 71,
    // not the 105 of a plain even mix of 200 and 10, so a standard blend would fail here. In the
    // last case alpha 1 at 0.5 drops to 0, and with both alphas at 0 even the target's colour is
    // cleared.
    const Case cases[] = {
        {"an opaque source covers the target, lit by light", 0xFFC86432u, 0x800A141Eu, 1.0f, 0.5f, 0xFF643219u},
        {"a clear source leaves the target", 0x00C86432u, 0x800A141Eu, 1.0f, 1.0f, 0x800A141Eu},
        {"half a source over an opaque target", 0xFFC86432u, 0xFF0A141Eu, 0.5f, 1.0f, ARGB_Color(255, 71, 42, 30)},
        {"the two alphas add up", 0x64C8643Cu, 0x320A141Eu, 1.0f, 1.0f, ARGB_Color(150, 134, 68, 43)},
        {"a faint source over a clear pixel leaves nothing", 0x01C86432u, 0x000A141Eu, 0.5f, 1.0f, 0x00000000u},
    };
    for (const auto& c : cases) {
        auto picture = Image::FromPixmapRaw(Pixmap(1, 1, c.source), 0);
        Pixmap target(1, 1, c.target);
        EXPECT_EQ(ccDrawOnPixmap(picture.get(), 0, target, 0, 0, c.alpha, c.light), 0);
        EXPECT_EQ(target.ReadPixel(0, 0), c.result) << c.name << std::hex << " got " << target.ReadPixel(0, 0);
    }
}

TEST_F(PixmapHelpersTest, BlendingStopsAtThePixelMapsEdgesAndNeedsAnImage) {
    // Two frames of 3 x 1, with only frame 1 starting in green, so the colour tells which frame
    // was read. Drawn at x 1 on a map 3 wide, its third pixel falls off the right edge.
    auto strip = Image::AnimFromPixmap(Pixmap(6, 1, 0xFF0000FFu), 3, 1, 0, 2);
    strip->LockFrame(1).WritePixel(0, 0, 0xFF00FF00u);
    Pixmap target(3, 2, 0);
    ccDrawOnPixmap(strip.get(), 1, target, 1, 1, 1.0f, 1.0f);
    EXPECT_EQ(target.ReadPixel(1, 1), 0xFF00FF00u) << "frame 1's first pixel";
    EXPECT_EQ(target.ReadPixel(2, 1), 0xFF0000FFu);
    EXPECT_EQ(target.ReadPixel(0, 1), 0u);
    EXPECT_EQ(target.ReadPixel(1, 0), 0u);
    // The message is compared word for word, so rewording it breaks this test.
    EXPECT_EQ(gfxtest::ErrorOf([&] { ccDrawOnPixmap(nullptr, 0, target, 0, 0, 1.0f, 1.0f); }), "image doesnt exist");
}

TEST_F(PixmapHelpersTest, DrawsPartOfAFrameThroughAFreshImage) {
    auto source = Letters();
    // A handle normally shifts where an image is drawn; the call must still land at exactly 30,
    // 40.
    source->SetHandle(2.0f, 1.0f);
    EXPECT_EQ(ccDrawImageRect(*source, 30, 40, 1, 1, 2, 2), 0);
    const auto drawn = Images();
    // Fatal, since the checks below index the first recorded draw.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn[0].image, source.get()) << "never the source itself";
    EXPECT_FLOAT_EQ(drawn[0].x, 30.0f);
    EXPECT_FLOAT_EQ(drawn[0].y, 40.0f);
    EXPECT_EQ(drawn[0].frame, 0);
    EXPECT_FLOAT_EQ(source->HandleX(), 2.0f) << "the source keeps its handle";
}

}  // namespace
