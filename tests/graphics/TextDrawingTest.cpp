// Text placement, shadows and word wrap. Layouts elsewhere are built from
// these positions and line breaks, so they are checked to the pixel.
#include "graphics/TextDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "platform/Files.h"
#include "platform/ImageFont.h"

namespace {

using gfxtest::Carlito;
using gfxtest::FontFrom;
using gfxtest::TinyDescriptor;
using platform::DrawCall;

// Gives each test a renderer whose current image font is Carlito at size 20, and reads back the
// recorded text draws. Expected positions are worked out from that font's own width and height
// instead of being written down as numbers.
class TextDrawingTest : public gfxtest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        font_ = Carlito(20);
        // A fatal failure here keeps gtest from running the test body, so no test goes on to
        // measure with a null font.
        ASSERT_TRUE(font_);
        Gfx().SetImageFont(font_);
    }
    std::vector<DrawCall> Texts() const { return Calls(DrawCall::Text); }
    // Measures with the renderer's current image font, so it matches a draw only while font_ is
    // the one in use. The float result lets an odd width keep its half pixel when it is halved.
    float Width(const String& text) { return static_cast<float>(Gfx().TextWidth(text)); }
    std::shared_ptr<platform::ImageFont> font_;
};

// A shadowed text leaves two draws, the shadow first so that the text covers it. The shadow's
// alpha is its own setting times the text alpha: in the second case 0.4 * 0.5 gives 0.2, and a
// depth of 3 moves it from 10, 20 to 13, 23.
TEST_F(TextDrawingTest, ShadowIsABlackCopyAtTheShadowSettings) {
    struct Case {
        float depthX, depthY, shadowAlpha, textAlpha;
        float shadowX, shadowY, expectedShadowAlpha;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.5f, 1.0f, 11.0f, 21.0f, 0.5f},
        {3.0f, 3.0f, 0.4f, 0.5f, 13.0f, 23.0f, 0.2f},
    };
    for (const auto& c : cases) {
        Gfx().Clear();
        ccShadowTextSet(c.depthX, c.depthY, c.shadowAlpha);
        ccTextAlpha = c.textAlpha;
        Gfx().SetColor(200, 150, 100);
        // Starts from a blend other than blendAlpha, so that the shadow's own blend and the return
        // to the caller's blend can be told apart.
        Gfx().SetBlend(blendLight);
        ccDrawText(u"Score", 10, 20, 1, 0);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_FLOAT_EQ(texts[0].x, c.shadowX);
        EXPECT_FLOAT_EQ(texts[0].y, c.shadowY);
        EXPECT_EQ(texts[0].state.r, 0);
        EXPECT_FLOAT_EQ(texts[0].state.alpha, c.expectedShadowAlpha);
        EXPECT_EQ(texts[0].state.blend, blendAlpha);
        EXPECT_FLOAT_EQ(texts[1].x, 10.0f);
        EXPECT_EQ(texts[1].state.r, 200);
        EXPECT_FLOAT_EQ(texts[1].state.alpha, c.textAlpha);
        EXPECT_EQ(Gfx().GetBlend(), blendLight) << "the blend mode comes back";
        EXPECT_FLOAT_EQ(Gfx().GetAlpha(), c.textAlpha);
    }
}

TEST_F(TextDrawingTest, PlacementOfTheSingleLineForms) {
    const String text = u"Yatzy";
    const float w = Width(text);
    const float h = static_cast<float>(font_->Height());
    struct Case {
        const char* name;
        float scale;
        // Called only after the loop has set the row's scale, because the placement depends on the
        // scale in force at the time of the draw.
        std::function<void()> draw;
        float x, y;
    };
    // Rounding is half up, so -0.5 becomes 0 and not -1. Centring at scale 2 takes off half of the
    // doubled width, which is w, and raises the text by half a line, the half of its extra height;
    // at scale 1 y stays put. In the box case both halves are integer divisions, so an odd
    // remainder loses its half pixel. The RoundX form snaps after centring: with a width of 41,
    // 300.3 - 20.5 = 279.8 would snap to 280.
    const Case cases[] = {
        {"plain, rounded half up", 1.0f, [&] { ccDrawText(text, 10.5f, 20.49f, 0, 1); }, 11.0f, 20.0f},
        {"rounding -0.5 gives 0", 1.0f, [&] { ccDrawText(text, -0.5f, 7.0f, 0, 1); }, 0.0f, 7.0f},
        {"not rounded", 1.0f, [&] { ccDrawText(text, 10.49f, 3.25f, 0, 0); }, 10.49f, 3.25f},
        {"centred at scale 1", 1.0f, [&] { ccDrawTextCentred(text, 300, 50, 0, 0); }, 300 - w / 2, 50},
        {"centred at scale 2 moves a whole width and half a line", 2.0f,
         [&] { ccDrawTextCentred(text, 300, 50, 0, 0); }, 300 - w, 50 - h / 2},
        {"centred on the screen", 1.0f, [&] { ccDrawTextCentre(text, 80, 0, 0); }, (800 - w) / 2, 80},
        {"centred on the screen at scale 2", 2.0f, [&] { ccDrawTextCentre(text, 80, 0, 0); }, (800 - 2 * w) / 2,
         80 - h / 2},
        {"right", 1.0f, [&] { ccDrawTextRight(text, 500.4f, 9, 0, 1); }, 500 - w, 9},
        {"right at scale 2 keeps the unscaled width", 2.0f, [&] { ccDrawTextRight(text, 500, 9, 0, 0); },
         500 - w, 9},
        {"aligned 1 is centred", 1.0f, [&] { ccDrawTextAligned(text, 300, 50, 0, 1, 0); }, 300 - w / 2, 50},
        {"aligned 2 is right", 1.0f, [&] { ccDrawTextAligned(text, 300, 50, 0, 2, 0); }, 300 - w, 50},
        {"box centred on the whole screen", 1.0f, [&] { ccDrawTextCentreAll(text, 0, 1); },
         static_cast<float>((800 - static_cast<int>(w)) / 2), static_cast<float>((600 - static_cast<int>(h)) / 2)},
        {"centred, x snapped and y kept", 1.0f, [&] { ccDrawTextCentredRoundX(text, 300.3f, 50.7f, 0); },
         std::floor(300.3f - w / 2 + 0.5f), 50.7f},
        {"centred, snapped, at scale 2", 2.0f, [&] { ccDrawTextCentredRoundX(text, 300.3f, 50, 0); },
         std::floor(300.3f - w + 0.5f), 50 - h / 2},
    };
    for (const auto& c : cases) {
        // Drops the draws of the previous row, so the count of one and texts[0] belong to this row
        // alone.
        Gfx().Clear();
        Gfx().SetScale(c.scale, c.scale);
        c.draw();
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(texts[0].x, c.x) << c.name;
        EXPECT_FLOAT_EQ(texts[0].y, c.y) << c.name;
    }
    // The last row leaves the scale at 2, so it is put back.
    Gfx().SetScale(1.0f, 1.0f);
}

// Values on either side of the known alignments are ignored instead of falling back to one of
// them, and no shadow is left behind either.
TEST_F(TextDrawingTest, AlignmentsBeyondTwoDrawNothing) {
    ccDrawTextAligned(u"Yatzy", 10, 10, 1, 3, 1);
    ccDrawTextAligned(u"Yatzy", 10, 10, 1, -1, 1);
    EXPECT_TRUE(Texts().empty());
}

// Two lines give four draws in the order shadow, text, shadow, text, so the odd indices hold the
// texts. Each line is centred on x = 400 by its own width, and the second lies one font height
// below the first.
TEST_F(TextDrawingTest, WrappedShadowTextStepsByTheFontHeight) {
    Gfx().SetColor(0, 220, 220);
    ccShadowTextWrapped(400, 100, {u"One", u"Two lines"}, 1, 0);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    const float h = static_cast<float>(font_->Height());
    EXPECT_FLOAT_EQ(texts[1].x, 400 - Width(u"One") / 2);
    EXPECT_FLOAT_EQ(texts[1].y, 100);
    EXPECT_FLOAT_EQ(texts[3].x, 400 - Width(u"Two lines") / 2);
    EXPECT_FLOAT_EQ(texts[3].y, 100 + h);
    EXPECT_EQ(texts[2].state.r, 0);
    // The caller's green is back after the second shadow was drawn in black.
    EXPECT_EQ(texts[3].state.g, 220);
}

TEST_F(TextDrawingTest, MultiLineTextIsTwentyFivePixelsALine) {
    struct Case {
        const char* name;
        String text;
        float x, y;
        int bottomAnchored, alignment;
        std::vector<float> lineYs;
    };
    // Anchored at the bottom, the last line sits on y and the others stack upwards: 500 - 2 * 25 =
    // 450 for the first of three. From the top, 100.7 drops its fraction to give 100, not 101, and
    // a CR LF pair counts as one break.
    const Case cases[] = {
        {"bottom-anchored", u"a\nb\nc", 20, 500, 1, 0, {450, 475, 500}},
        {"from the top, CR LF lines", u"a\r\nb", 20, 100.7f, 0, 0, {100, 125}},
        {"empty text", u"", 20, 100, 0, 0, {}},
    };
    for (const auto& c : cases) {
        Gfx().Clear();
        // A dark colour and no font beforehand, so the white text and font_ found afterwards can
        // only come from the call itself.
        Gfx().SetColor(10, 10, 10);
        Gfx().SetImageFont(nullptr);
        vqDrawMultiLineText(c.text, c.x, c.y, font_, 1, c.bottomAnchored, 1, c.alignment);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2 * c.lineYs.size()) << c.name << ": every line is shadowed";
        for (std::size_t i = 0; i < c.lineYs.size(); ++i) {
            EXPECT_FLOAT_EQ(texts[2 * i + 1].y, c.lineYs[i]) << c.name << " line " << i;
            EXPECT_EQ(texts[2 * i + 1].state.r, 255) << c.name << ": the white flag";
        }
        // Empty text draws nothing, and the test makes no demand on which font is current after
        // it.
        if (!c.text.empty()) {
            EXPECT_EQ(Gfx().GetImageFont(), font_) << c.name;
        }
    }
}

// An x of -1 is a marker and not a position: each line is centred on the 800 wide screen by its
// own width, so the two lines start at different places.
TEST_F(TextDrawingTest, MultiLineTextCentresOnTheScreenForXMinusOne) {
    vqDrawMultiLineText(u"Yatzy\nBrenno", -1.0f, 100, font_, 0, 0, 0, 0);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_FLOAT_EQ(texts[1].x, (800 - Width(u"Yatzy")) / 2);
    EXPECT_FLOAT_EQ(texts[3].x, (800 - Width(u"Brenno")) / 2);
}

// The three lines give four glyphs, A and B, then A, then B, so glyphs 0, 2 and 3 are the first of
// their lines. With y = 300 and no gap the tops are 302, 327 and 352. Anchoring at the bottom puts
// the last line at 300, so the first starts at 250 and its top is 252.
TEST_F(TextDrawingTest, BitmapMultiLineTextPlacesItsLines) {
    auto font = FontFrom(TinyDescriptor());
    struct Case {
        const char* name;
        float x;
        // The gap only moves the starting line up: 30 turns 300 into 270, hence a top of 272.
        // Centring takes half of the first line's 17 off x and lands on a whole pixel, 92 for x =
        // 100.
        int bottomAnchored, halfWidth, gap;
        std::vector<float> tops;   // glyph tops are the line's y + 2
        float firstLeft;
    };
    // Lines "AB", "A", "B": 17, 9 and 8 wide.
    const Case cases[] = {
        {"gap 30 starts 30 higher but still steps 25", 100, 0, 0, 30, {272, 297, 322}, 100},
        {"gap 15", 100, 0, 0, 15, {287, 312, 337}, 100},
        {"bottom-anchored", 100, 1, 0, 0, {252, 277, 302}, 100},
        {"half-width centring", 100, 0, 1, 0, {302, 327, 352}, 92},
        {"x -1 centres on 400 whatever the half-width flag", -1.0f, 0, 0, 0, {302, 327, 352}, 392},
        {"x -1 with the half-width flag", -1.0f, 0, 1, 0, {302, 327, 352}, 392},
    };
    for (const auto& c : cases) {
        Gfx().Clear();
        vqDrawMultiLineTextBitmapFont(u"AB\nA\nB", c.x, 300, font, 0, c.bottomAnchored, c.halfWidth, 0, c.gap);
        const auto glyphs = Calls(DrawCall::SubImage);
        ASSERT_EQ(glyphs.size(), 4u) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].y, c.tops[0]) << c.name;
        EXPECT_FLOAT_EQ(glyphs[2].y, c.tops[1]) << c.name;
        EXPECT_FLOAT_EQ(glyphs[3].y, c.tops[2]) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].x, c.firstLeft) << c.name;
    }
}

TEST_F(TextDrawingTest, BitmapTextShadowFirstAndNothingForEmptyText) {
    auto font = FontFrom(TinyDescriptor());
    vqDrawBitmapText(u"", 10, 10, font, 0, 0, 1, 1);
    EXPECT_TRUE(Calls(DrawCall::SubImage).empty());
    // The fraction in x shows the snapping: the text lands on 10 and its shadow one pixel further,
    // on 11.
    vqDrawBitmapText(u"A", 10.4f, 10, font, 0, 0, 1, 0);
    const auto glyphs = Calls(DrawCall::SubImage);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[0].x, 11.0f);
    EXPECT_EQ(glyphs[0].state.r, 0);
    EXPECT_FLOAT_EQ(glyphs[1].x, 10.0f) << "snapped to the pixel";
    EXPECT_EQ(glyphs[1].state.r, 255);
}

TEST_F(TextDrawingTest, WordWrapBreaksAtBlanksWithoutLosingWords) {
    auto font = FontFrom(TinyDescriptor());   // A 9, B 8, blank 4
    struct Case {
        const char* name;
        std::vector<String> lines;
        int width;
        float scale;
        std::vector<String> expected;
    };
    // "A A" measures 9 + 4 + 9 = 22, so it fits in 22 and breaks in 21; at scale 2 it measures 44
    // and breaks in 43. Runs of blanks count as one: "AB AB" is 17 + 4 + 17 = 38 and fits in 40,
    // while a further " A" would make 51. A leading blank leaves an empty line in front when the
    // first word, 17 wide, does not fit in 10.
    const Case cases[] = {
        {"an empty line stays one empty line", {u""}, 100, 1.0f, {u""}},
        {"a line that fits", {u"AB A"}, 100, 1.0f, {u"AB A"}},
        {"exactly at the width", {u"A A"}, 22, 1.0f, {u"A A"}},
        {"one pixel short", {u"A A"}, 21, 1.0f, {u"A", u"A"}},
        {"the scale multiplies the measure", {u"A A"}, 43, 2.0f, {u"A", u"A"}},
        {"a word wider than the width stands alone", {u"ABABAB"}, 10, 1.0f, {u"ABABAB"}},
        {"width 0 gives every word its own line", {u"A B AB"}, 0, 1.0f, {u"A", u"B", u"AB"}},
        {"two blanks wrap like one", {u"AB  AB  A"}, 40, 1.0f, {u"AB AB", u"A"}},
        {"a long run of blanks keeps the words after it", {u"A     B   A"}, 100, 1.0f, {u"A B A"}},
        {"trailing blanks are dropped", {u"A B   "}, 100, 1.0f, {u"A B"}},
        {"a leading blank whose first word does not fit", {u" AB"}, 10, 1.0f, {u"", u"AB"}},
        {"each input line wraps on its own", {u"AB AB", u"", u"A"}, 20, 1.0f, {u"AB", u"AB", u"", u"A"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ccWordWrapArray(c.lines, c.width, font, c.scale), c.expected) << c.name;
    }
}

TEST_F(TextDrawingTest, WordWrapMeasuresWithTheImageFontWithoutABitmapFont) {
    const String line = u"Throw the dice again";
    // The limit is exactly the width of the first three words, so they just fit and "again" has to
    // move down.
    const int width = Gfx().TextWidth(u"Throw the dice");
    EXPECT_EQ(ccWordWrapArray({line}, width, nullptr, 1.0f),
              (std::vector<String>{u"Throw the dice", u"again"}));
}

}  // namespace
