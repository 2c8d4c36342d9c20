/*
 * Loads a real TrueType face from memory at several pixel sizes and checks text measurement, glyph
 * images and the handling of the font bytes. The bytes are read from disk once and passed to the
 * loader, which gives null for input it cannot use. Glyphs are rendered on request and then kept
 * by the font, so references to them can be compared by address. The tests need the Carlito fonts
 * installed at the paths given.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/ImageFont.h"

using platform::ImageFont;

namespace {

const char* const kCarlito = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

// Read on the first call and shared by the tests afterwards. If the file cannot be opened the
// vector is empty.
const std::vector<uint8_t>& CarlitoBytes() {
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream in(kCarlito, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

std::shared_ptr<ImageFont> Carlito(int size) {
    return ImageFont::Load(CarlitoBytes(), size);
}

}  // namespace

TEST(ImageFont, LargerSizesMeasureLarger) {
    // Stops here with the path in the message when the font is not installed, rather than at a
    // failed load further on.
    ASSERT_FALSE(CarlitoBytes().empty()) << kCarlito;
    const String text = u"Zellomar Gold";
    int lastWidth = 0;
    int lastHeight = 0;
    // Sizes have to rise, since each result is compared with the one before it.
    for (int size : {12, 16, 20, 25, 34}) {
        auto font = Carlito(size);
        ASSERT_TRUE(font) << size;
        EXPECT_EQ(font->Size(), size);
        EXPECT_GT(font->TextWidth(text), lastWidth) << size;
        EXPECT_GT(font->Height(), lastHeight) << size;
        EXPECT_GE(font->Height(), size) << "a line holds the whole pixel size";
        lastWidth = font->TextWidth(text);
        lastHeight = font->Height();
    }
}

TEST(ImageFont, WidthIsTheSumOfAdvances) {
    auto font = Carlito(20);
    ASSERT_TRUE(font);
    const String text = u"Wave, 42!";
    int sum = 0;
    // Widths are plain sums, so pairs such as "Wa" are not drawn closer together. Code that places
    // glyphs one by one by their advance ends exactly at the measured width.
    for (char16_t c : text) sum += font->GetGlyph(c).advance;
    EXPECT_EQ(font->TextWidth(text), sum);
    EXPECT_EQ(font->TextWidth(u""), 0);
}

TEST(ImageFont, GlyphsAreWhiteCoverageBelowTheLineTop) {
    auto font = Carlito(25);
    ASSERT_TRUE(font);
    const platform::Glyph& tall = font->GetGlyph(u'T');
    const platform::Glyph& small = font->GetGlyph(u'x');
    ASSERT_TRUE(tall.image);
    ASSERT_TRUE(small.image);
    EXPECT_EQ(tall.image->Width(), tall.width);
    EXPECT_EQ(tall.image->Height(), tall.height);
    EXPECT_GE(tall.y, 0);
    // Glyph y counts downwards from the top of the line, so the taller letter has the smaller
    // value.
    EXPECT_LT(tall.y, small.y) << "capitals start higher than small letters";
    EXPECT_LE(small.y + small.height, font->Height());
    EXPECT_EQ(tall.image->HandleX(), 0.0f);

    // Coverage lives in alpha only, and the edges are smoothed.
    bool full = false, partial = false;
    // The low 24 bits stay white even in pixels that are fully transparent, so blending or
    // filtering at an edge brings in no dark fringe.
    for (uint32_t p : small.image->Frame(0).Pixels()) {
        EXPECT_EQ(p & 0x00FFFFFFu, 0x00FFFFFFu);
        const uint32_t a = p >> 24;
        full |= a == 255;
        partial |= a > 0 && a < 255;
    }
    EXPECT_TRUE(full);
    EXPECT_TRUE(partial);
    // The same address means that the second request found the stored glyph, and that the
    // reference taken earlier still holds.
    EXPECT_EQ(&font->GetGlyph(u'x'), &small) << "rendered once, then kept";
}

TEST(ImageFont, BlankAdvancesWithoutAnImage) {
    auto font = Carlito(16);
    ASSERT_TRUE(font);
    const platform::Glyph& blank = font->GetGlyph(u' ');
    // A space has no pixels to draw, so code that draws text has to check the image before using
    // it and still move on by the advance.
    EXPECT_FALSE(blank.image);
    EXPECT_GT(blank.advance, 0);
}

TEST(ImageFont, MissingCharacterGivesTheFacesBox) {
    auto font = Carlito(20);
    ASSERT_TRUE(font);
    const platform::Glyph& missing = font->GetGlyph(u'\uE123');   // private use: not in the face
    ASSERT_TRUE(missing.image);
    EXPECT_GT(missing.width, 2);
    EXPECT_GT(missing.height, 2);
    EXPECT_GT(missing.advance, 0);
}

TEST(ImageFont, UnusableInputGivesNull) {
    // The first 200 bytes keep the start of a real font, so this gets further than the plain text
    // case before it fails.
    std::vector<uint8_t> cut(CarlitoBytes().begin(), CarlitoBytes().begin() + 200);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int size;
    };
    const Case cases[] = {
        {"no bytes", {}, 16},
        {"not a font", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, 16},
        {"cut-off font", cut, 16},
        {"size zero", CarlitoBytes(), 0},
        {"negative size", CarlitoBytes(), -4},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ImageFont::Load(c.bytes, c.size)) << c.name;
    }
}

TEST(ImageFont, KeepsItsOwnCopyOfTheBytes) {
    std::vector<uint8_t> bytes = CarlitoBytes();
    auto font = ImageFont::Load(bytes, 18);
    ASSERT_TRUE(font);
    // Measured with another font object before the buffer is wiped, to have a value to compare
    // with.
    const int expected = Carlito(18)->TextWidth(u"Brenno");
    // FreeType reads outlines lazily; the caller's buffer is gone by now.
    std::fill(bytes.begin(), bytes.end(), 0);
    // Clearing alone keeps the memory allocated; shrinking asks for it to be given back.
    bytes.clear();
    bytes.shrink_to_fit();
    EXPECT_EQ(font->TextWidth(u"Brenno"), expected);
    EXPECT_TRUE(font->GetGlyph(u'B').image);
}

TEST(ImageFont, SizesOfOneFaceShareOneCopyOfItsBytes) {
    // A second vector has its own address, so the sharing checked below has to go by the contents.
    const std::vector<uint8_t> again = CarlitoBytes();   // equal bytes from elsewhere
    auto small = ImageFont::Load(CarlitoBytes(), 16);
    auto large = ImageFont::Load(again, 34);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->FaceData(), large->FaceData());
    EXPECT_NE(small->FaceData(), CarlitoBytes().data()) << "still a copy of the caller's bytes";

    std::ifstream in("/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf", std::ios::binary);
    const std::vector<uint8_t> bold((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto other = ImageFont::Load(bold, 16);
    ASSERT_TRUE(other);
    EXPECT_NE(other->FaceData(), small->FaceData());
    // Different widths show that the bold bytes are really used and not just stored at another
    // address.
    EXPECT_GT(other->TextWidth(u"Brenno"), small->TextWidth(u"Brenno")) << "the bold face, not the regular";
}

// The third argument is the style: 4 has the smooth bit set and gives filtered, mipmapped images,
// while 0 gives images with no flags.
TEST(ImageFont, StyleWithoutSmoothBitMakesPlainGlyphImages) {
    auto smooth = ImageFont::Load(CarlitoBytes(), 16, 4);
    auto plain = ImageFont::Load(CarlitoBytes(), 16, 0);
    ASSERT_TRUE(smooth && plain);
    EXPECT_EQ(smooth->GetGlyph(u'a').image->Flags(), platform::FILTEREDIMAGE | platform::MIPMAPPEDIMAGE);
    EXPECT_EQ(plain->GetGlyph(u'a').image->Flags(), 0);
}
