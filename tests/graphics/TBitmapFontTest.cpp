// Reading the glyph descriptor, measuring and drawing bitmap text: the
// score card and the table's messages are laid out from these numbers.
#include "graphics/TBitmapFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DrawingFixture.h"
#include "graphics/Globals.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

namespace {

using gfxtest::FontFrom;
using gfxtest::TinyDescriptor;
using platform::DrawCall;

using TBitmapFontTest = gfxtest::DrawingTest;

// Codes up to 255 use the slot of the same number; higher ones are appended from 256, so code and
// slot differ there: 321 sits in slot 256.
struct Glyph {
    int code;
    int slot;
    double x, width, yOffset, xAdvance;
};

TEST_F(TBitmapFontTest, ReadsTheDescriptorLayouts) {
    const std::string glyphA = "char id=65    x=1    y=1    width=8   height=10  xoffset=0   yoffset=2   xadvance=9\n";
    struct Case {
        const char* name;
        std::string descriptor;
        int adjust;
        double scale;
        // Counts the glyph lines taken in: a skipped line adds nothing, but a second line for the
        // same code counts again although it fills the same slot.
        int numChars;
        Glyph probe;
    };
    // The scale, page and chars lines may be missing. A value that is missing, unreadable or not
    // finite reads 0, except the scale, where 0 would shrink the text to nothing and 1 is used
    // instead. A line whose id reads 0, is negative or does not fit 16 bits is dropped whole, and
    // the glyph after it is still read.
    const Case cases[] = {
        {"the usual layout; kerning ends the glyphs", TinyDescriptor(), 0, 1.0, 9, {66, 66, 11, 7, 2, 8}},
        {"a scale line before the info line",
         "scaleF=2.0\ninfo face=x\ncommon scaleW=64   scaleH=32\npage id=0\nchars count=1\n" + glyphA, 0, 2.0, 1,
         {65, 65, 1, 8, 2, 9}},
        {"upper-case key on the scale line", "ScaleF=1.5\ninfo\ncommon scaleW=64\n" + glyphA, 0, 1.5, 1,
         {65, 65, 1, 8, 2, 9}},
        {"a scale line without a value reads as natural size", "SCALEF\ninfo\ncommon\n" + glyphA, 0, 1.0, 1,
         {65, 65, 1, 8, 2, 9}},
        {"a scale of 0 reads as natural size", "scaleF=0.0\ninfo\ncommon\n" + glyphA, 0, 1.0, 1, {65, 65, 1, 8, 2, 9}},
        {"no page and no chars line", "info\ncommon scaleW=64\n" + glyphA, 0, 1.0, 1, {65, 65, 1, 8, 2, 9}},
        {"CR LF line ends", "info\r\ncommon\r\npage\r\nchars\r\n" + glyphA.substr(0, glyphA.size() - 1) + "\r\n", 0,
         1.0, 1, {65, 65, 1, 8, 2, 9}},
        {"a last line without LF is still read", "info\ncommon\n" + glyphA.substr(0, glyphA.size() - 1), 0, 1.0, 1,
         {65, 65, 1, 8, 2, 9}},
        {"vertical adjustment moves every glyph down", TinyDescriptor(), 2, 1.0, 9, {233, 233, 1, 7, -1, 8}},
        {"glyphs above 255 are appended from slot 256", TinyDescriptor(), 0, 1.0, 9, {321, 256, 11, 8, 2, 8}},
        {"a key far into a long line is found",
         "info\ncommon\nchar id=65 " + std::string(300, ' ') +
             "x=1    y=1    width=8   height=10  xoffset=0   yoffset=2   xadvance=9\n",
         0, 1.0, 1, {65, 65, 1, 8, 2, 9}},
        {"lines without a usable id are skipped",
         "info\ncommon\nchar id=0     x=5\nchar id=-3    x=5\nchar x=5\n\nchar id=abc  x=5\n" + glyphA, 0, 1.0, 1,
         {65, 65, 1, 8, 2, 9}},
        {"an unreadable value reads 0", "info\ncommon\nchar id=65    x=??   y=1    width=8   xadvance=9\n", 0, 1.0, 1,
         {65, 65, 0, 8, 0, 9}},
        {"a value longer than its slice is cut", "info\ncommon\nchar id=65    x=123456 width=8\n", 0, 1.0, 1,
         {65, 65, 1234, 8, 0, 0}},
        {"numbers that are not finite read 0",
         "scaleF=inf\ninfo\ncommon\nchar id=65    x=inf  y=1    width=nan height=10  xoffset=0   yoffset=2   "
         "xadvance=inf\n",
         0, 1.0, 1, {65, 65, 0, 0, 2, 0}},
        {"an id that is not finite or not a 16-bit code is skipped",
         "info\ncommon\nchar id=inf   x=5\nchar id=nan   x=5\nchar id=65536 x=5\n" + glyphA, 0, 1.0, 1,
         {65, 65, 1, 8, 2, 9}},
        {"a later line for a code below 256 replaces the earlier",
         "info\ncommon\n" + glyphA + "char id=65    x=40   width=5   xadvance=6\n", 0, 1.0, 2, {65, 65, 40, 5, 0, 6}},
    };
    for (const auto& c : cases) {
        auto font = FontFrom(c.descriptor, c.adjust);
        EXPECT_DOUBLE_EQ(font->ScaleFactor, c.scale) << c.name;
        EXPECT_EQ(font->NumChars, c.numChars) << c.name;
        const int slot = c.probe.slot;
        EXPECT_EQ(font->ID[slot], c.probe.code) << c.name;
        EXPECT_DOUBLE_EQ(font->xPos[slot], c.probe.x) << c.name;
        EXPECT_DOUBLE_EQ(font->width[slot], c.probe.width) << c.name;
        // The table holds the offset as the descriptor gives it; the font stores it with the
        // adjustment added, so -1 with an adjustment of 2 is stored as 1.
        EXPECT_DOUBLE_EQ(font->yOffset[slot], c.probe.yOffset + c.adjust) << c.name;
        EXPECT_DOUBLE_EQ(font->xAdvance[slot], c.probe.xAdvance) << c.name;
    }
}

TEST_F(TBitmapFontTest, ADescriptorWhoseIdIsInfinityHoldsNoGlyph) {
    auto bytes = platform::ReadWholeFile(std::string(ZM_TEST_FIXTURES) + "/damaged/font-descriptor-id-inf.fnt");
    ASSERT_TRUE(bytes);
    auto font = FontFrom(std::string(bytes->begin(), bytes->end()));
    // Turning an infinite number into an integer is undefined in C++, so the id has to be refused
    // before it is used as a slot; the line then shows in neither count.
    EXPECT_EQ(font->NumChars, 0);
    EXPECT_EQ(font->NumExtraChars, 0);
}

TEST_F(TBitmapFontTest, CommonLineGivesThePageSize) {
    auto font = FontFrom(TinyDescriptor());
    EXPECT_DOUBLE_EQ(font->TextureW, 64.0);
    EXPECT_DOUBLE_EQ(font->TextureH, 32.0);
    EXPECT_EQ(font->NumExtraChars, 1);
}

TEST_F(TBitmapFontTest, ManyHighCodesGrowTheTablesAndRepeatsFindTheFirst) {
    std::string descriptor = "info\ncommon\n";
    // Codes 1000 to 1150 take slots 256 to 406. The tables start with 406 places, 0 to 405, so the
    // 151st glyph makes them grow by 100 to 506.
    for (int i = 0; i < 151; ++i) {
        descriptor += "char id=" + std::to_string(1000 + i) + "  x=" + std::to_string(i) + "\n";
    }
    // A repeated high code is appended as number 152 and does not replace the first, unlike codes
    // below 256. FindChar returns the first match, slot 256, and 0 when there is no glyph.
    descriptor += "char id=1000  x=999\n";
    auto font = FontFrom(descriptor);
    EXPECT_EQ(font->NumExtraChars, 152);
    EXPECT_EQ(font->ArraySize, 506);
    EXPECT_EQ(font->ID[406], 1150) << "the 151st lands in the first grown slot";
    EXPECT_EQ(font->FindChar(String(1, char16_t(1000))), 256);
    EXPECT_EQ(font->FindChar(String(1, char16_t(1150))), 406);
    EXPECT_EQ(font->FindChar(u"Q"), 0);
    EXPECT_EQ(font->FindChar(String(1, char16_t(2000))), 0);
}

TEST_F(TBitmapFontTest, MeasuresWidthsAndTheLineHeight) {
    auto font = FontFrom(TinyDescriptor());
    struct Case {
        String text;
        double width;
    };
    // Widths are sums of advances: A has 9, B 8, the space 4 and U+0141 8, so "A B" is 9 + 4 + 8 =
    // 21.
    const Case cases[] = {
        {u"", 0.0},
        {u"A", 9.0},
        {u"AB", 17.0},
        {u"A B", 21.0},
        {u"\u0141A", 17.0},
        {u"A?", 9.0},   // no glyph: no advance
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(font->StringWidth(c.text), c.width) << platform::ToUtf8(c.text);

    font->CharGap = 1.0;
    EXPECT_DOUBLE_EQ(font->StringWidth(u"AB"), 18.0) << "one gap between two glyphs";
    font->CharGap = 0.0;
    font->ScaleFactor = 2.0;
    EXPECT_DOUBLE_EQ(font->StringWidth(u"AB"), 34.0);
    EXPECT_DOUBLE_EQ(font->StringHeight(font->TestString), 24.0);
    font->ScaleFactor = 1.0;

    // Six glyphs 10 high: 60 / 5, the line height of 1.2 x the mean.
    EXPECT_DOUBLE_EQ(font->StringHeight(font->TestString), 12.0);
    // The height is the sum of the glyph heights divided by the number of glyphs less one. For a
    // single glyph that divisor is 0, and the result is 0 in place of the division.
    EXPECT_DOUBLE_EQ(font->StringHeight(u"A"), 0.0) << "one glyph would divide by zero";
    EXPECT_DOUBLE_EQ(font->StringHeight(u" "), 0.0);
}

TEST_F(TBitmapFontTest, TruncatesToTheWidthLimit) {
    auto font = FontFrom(TinyDescriptor());
    struct Case {
        int limit;
        String expected;
    };
    // A glyph stays if the width up to and including it does not exceed the limit: 9 just fits A,
    // 8 does not. The whole text is 34 wide, so 100 cuts nothing.
    for (const auto& c : {Case{0, u""}, Case{8, u""}, Case{9, u"A"}, Case{17, u"AB"}, Case{100, u"ABAB"}}) {
        EXPECT_EQ(font->TruncateString(u"ABAB", c.limit), c.expected) << c.limit;
    }
    font->ScaleFactor = 2.0;
    // The limit is in unscaled units: A is 18 wide now, and 9 x 2 = 18 still lets it in.
    EXPECT_EQ(font->TruncateString(u"ABAB", 9), u"A") << "the limit scales with the font";
}

TEST_F(TBitmapFontTest, DrawsGlyphsSnappedToWholePixelsAtScaleOne) {
    auto font = FontFrom(TinyDescriptor());
    // The glyph's own offset of 2 is added before the check: 20.6 + 2 = 22.6 gives a top of 23,
    // and 10.4 goes down to 10.
    font->Draw(u"AB", 10.4, 20.6, 0, 0, 1, 1, 0, 0);
    const auto glyphs = Calls(DrawCall::SubImage);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[0].x, 10.0f);
    EXPECT_FLOAT_EQ(glyphs[0].y, 23.0f);
    EXPECT_FLOAT_EQ(glyphs[0].w, 8.0f);
    EXPECT_FLOAT_EQ(glyphs[0].h, 10.0f);
    EXPECT_FLOAT_EQ(glyphs[0].sx, 1.0f);
    EXPECT_FLOAT_EQ(glyphs[0].sw, 8.0f);
    EXPECT_FLOAT_EQ(glyphs[1].x, 20.0f) << "10.4 + 9 + offset 1, rounded";
    EXPECT_FLOAT_EQ(glyphs[1].sx, 11.0f);
    EXPECT_EQ(glyphs[0].image, font->Image.get());
    EXPECT_FLOAT_EQ(font->Image->HandleX(), 0.0f);
}

// Offsets and advances grow with both scales, the glyph size passed on with the font scale alone.
// Centred, 100 - 17 / 2 = 91.5 rounds to 92, and B lands at 91.5 + 9 + 1 = 101.5, so 102. At
// drawing scale 2 the text is 34 wide: it starts at 100 - 17 = 83, and B follows at 83 + 2 x 10 =
// 103. Vertical centring takes off half of 12: 50 - 6 + 2 = 46.
TEST_F(TBitmapFontTest, PlacementFollowsFlagsScalesAndTheFontScale) {
    struct Case {
        const char* name;
        float drawScale;
        double fontScale;
        int centre, right, centreY;
        float firstX, firstY, secondX, glyphW;
    };
    // "AB" is 17 wide; the test string's height is 12. Drawn at (100, 50).
    const Case cases[] = {
        {"left", 1.0f, 1.0, 0, 0, 0, 100.0f, 52.0f, 110.0f, 8.0f},
        {"centred", 1.0f, 1.0, 1, 0, 0, 92.0f, 52.0f, 102.0f, 8.0f},  // halves round up
        {"right", 1.0f, 1.0, 0, 1, 0, 83.0f, 52.0f, 93.0f, 8.0f},
        {"centred both ways", 1.0f, 1.0, 1, 0, 1, 92.0f, 46.0f, 102.0f, 8.0f},
        {"centred at scale 2 starts a whole width left", 2.0f, 1.0, 1, 0, 0, 83.0f, 54.0f, 103.0f, 8.0f},
        {"font scale 2 doubles offsets, sizes and advances", 1.0f, 2.0, 0, 0, 0, 100.0f, 54.0f, 120.0f, 16.0f},
        {"scale 1.5 is not snapped", 1.5f, 1.0, 0, 0, 0, 100.0f, 53.0f, 115.0f, 8.0f},
    };
    for (const auto& c : cases) {
        Gfx().Clear();
        Gfx().SetScale(c.drawScale, c.drawScale);
        auto font = FontFrom(TinyDescriptor());
        font->ScaleFactor = c.fontScale;
        font->Draw(u"AB", 100.0, 50.0, c.centre, c.right, 1, 1, 0, c.centreY);
        const auto glyphs = Calls(DrawCall::SubImage);
        ASSERT_EQ(glyphs.size(), 2u) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].x, c.firstX) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].y, c.firstY) << c.name;
        EXPECT_FLOAT_EQ(glyphs[1].x, c.secondX) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].w, c.glyphW) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].sw, 8.0f) << c.name << ": the page rectangle never scales";
    }
    Gfx().SetScale(1.0f, 1.0f);
}

TEST_F(TBitmapFontTest, ShadowPassDrawsOnlyTheShadowAndLeavesTheTextAlpha) {
    auto font = FontFrom(TinyDescriptor());
    ccShadowTextDepthX = 3.0f;
    ccShadowTextDepthY = 2.0f;
    ccShadowTextAlpha = 0.4f;
    ccTextAlpha = 0.5f;
    Gfx().SetColor(200, 100, 50);
    Gfx().SetAlpha(0.9f);
    // The shadow is drawn first so that the text covers it. It lies at 10 + 3 across and 10 + 2 +
    // the glyph's offset of 2 = 14 down, with an alpha of 0.4 x 0.5 = 0.2.
    font->DrawAlignedWithShadow(u"A", 10.0, 10.0, 0, 1, 1);
    const auto glyphs = Calls(DrawCall::SubImage);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[0].x, 13.0f);
    EXPECT_FLOAT_EQ(glyphs[0].y, 14.0f);
    EXPECT_EQ(glyphs[0].state.r, 0);
    EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.2f);
    EXPECT_FLOAT_EQ(glyphs[1].x, 10.0f);
    EXPECT_EQ(glyphs[1].state.r, 200);
    EXPECT_FLOAT_EQ(glyphs[1].state.alpha, 0.5f);
    int r = 0, g = 0, b = 0;
    Gfx().GetColor(r, g, b);
    EXPECT_EQ(r, 200);
    EXPECT_EQ(g, 100);
    // The colour is put back afterwards but the alpha is not: 0.5 from ccTextAlpha stays in place
    // of 0.9, and a caller that needs its own alpha has to set it again.
    EXPECT_FLOAT_EQ(Gfx().GetAlpha(), 0.5f);
}

TEST_F(TBitmapFontTest, AlignmentsBeyondThreeDrawNothing) {
    auto font = FontFrom(TinyDescriptor());
    // Values past either end of the alignment range draw nothing instead of falling back to the
    // left.
    font->DrawAligned(u"AB", 0, 0, 4, 1, 1, 0);
    font->DrawAligned(u"AB", 0, 0, -1, 1, 1, 0);
    font->Draw(u"", 0, 0, 0, 0, 1, 1, 1, 0);
    EXPECT_TRUE(Calls(DrawCall::SubImage).empty());
}

TEST_F(TBitmapFontTest, LongTextIsDrawnWhole) {
    auto font = FontFrom(TinyDescriptor());
    // The length shows that no fixed buffer cuts the text: the last glyph starts after 599
    // advances of 9.
    const String text(600, u'A');
    font->Draw(text, 0, 0, 0, 0, 0, 0, 0, 0);
    const auto glyphs = Calls(DrawCall::SubImage);
    ASSERT_EQ(glyphs.size(), 600u);
    EXPECT_FLOAT_EQ(glyphs.back().x, 599.0f * 9.0f);
}

TEST_F(TBitmapFontTest, StringArrayStepsByTheLineHeight) {
    auto font = FontFrom(TinyDescriptor());
    // Vertical centring works on the block as a whole, not line by line: the first glyph lies at
    // 82 + 2 = 84, and the line height of 12 is added for each line below.
    font->DrawStringArray({u"A", u"B", u"C"}, 10.0, 100.0, 0, 0, 1, 1, 0, 0, 1);
    const auto glyphs = Calls(DrawCall::SubImage);
    ASSERT_EQ(glyphs.size(), 3u);
    // Centred on 100: 3 lines of 12 start 18 higher; glyph tops are 2 lower.
    EXPECT_FLOAT_EQ(glyphs[0].y, 84.0f);
    EXPECT_FLOAT_EQ(glyphs[1].y, 96.0f);
    EXPECT_FLOAT_EQ(glyphs[2].y, 108.0f);
}

TEST_F(TBitmapFontTest, CreateReadsThePageAndTheDescriptorBesideIt) {
    // Create gets a path without an extension and finds the page as .png and the descriptor as
    // .fnt, so both files must share this base name.
    const std::string base = Scratch() + "/fonts/tiny";
    std::filesystem::create_directories(Scratch() + "/fonts");
    ASSERT_TRUE(platform::SavePixmapPNG(platform::Pixmap(64, 32, 0xFFFFFFFFu), base + ".png"));
    ASSERT_TRUE(platform::WriteFileAtomic(base + ".fnt", TinyDescriptor()));
    // Switched on beforehand so that the checks below can tell that Create turns it off; with
    // centring on, the page's handle would lie in its middle and not at 0.
    platform::AutoMidHandle(true);
    auto font = TBitmapFont::Create(platform::FromUtf8(base), -1, 1, 0, u".png");
    EXPECT_FALSE(platform::AutoMidHandleOn()) << "later images are loaded without centring";
    ASSERT_TRUE(font->Image);
    EXPECT_FLOAT_EQ(font->Image->HandleX(), 0.0f);
    EXPECT_EQ(font->Image->Width(), 64);
    EXPECT_EQ(font->NumChars, 9);
    EXPECT_DOUBLE_EQ(font->ScaleFactor, 1.0);
    EXPECT_EQ(font->CalcVRAM(), 64 * 32 * 4);

    // Neither file exists under this name; the page is loaded first, so the message names the
    // .png.
    const String missing = platform::FromUtf8(Scratch() + "/fonts/none");
    EXPECT_EQ(gfxtest::ErrorOf([&] { TBitmapFont::Create(missing, -1, 1, 0, u".png"); }),
              "Error loading bitmap " + platform::ToUtf8(missing) + ".png");
    // With a page but no descriptor, Create gets past the image and fails on the .fnt.
    ASSERT_TRUE(platform::SavePixmapPNG(platform::Pixmap(8, 8), Scratch() + "/fonts/nodesc.png"));
    const String noDescriptor = platform::FromUtf8(Scratch() + "/fonts/nodesc");
    EXPECT_EQ(gfxtest::ErrorOf([&] { TBitmapFont::Create(noDescriptor, -1, 1, 0, u".png"); }),
              "Error loading file littleendian::" + platform::ToUtf8(noDescriptor) + ".fnt");
}

}  // namespace
