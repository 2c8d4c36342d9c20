/*
 * Checks the renderer that records draw calls instead of drawing them, and through it the glyph
 * placement of the base Renderer. Each call is stored with a copy of the state at that moment, and
 * Flip divides the calls into frames. GlyphRecorder sends text through the base class so that it
 * arrives as one image call per visible glyph. The text tests need the Carlito font installed on
 * the system.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/Renderer.h"

using platform::DrawCall;
using platform::RecordingRenderer;

namespace {

std::shared_ptr<platform::ImageFont> Carlito(int size) {
    std::ifstream in("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. If the font
    // file is absent the bytes are empty, so callers assert on the font before using it.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ImageFont::Load(bytes, size);
}

// Lays text out with the drawing layer's own glyph placement, so the
// recorded image calls show where every glyph goes.
class GlyphRecorder : public RecordingRenderer {
public:
    // The qualified call skips RecordingRenderer's own DrawText, which would store the whole
    // string as a single Text call.
    void DrawText(const String& text, float x, float y) override { Renderer::DrawText(text, x, y); }
};

}  // namespace

TEST(RecordingRenderer, EveryCallKeepsTheStateItWasMadeIn) {
    RecordingRenderer r;
    auto image = platform::Image::FromPixmap(platform::Pixmap(4, 4, 0xFFFFFFFF));

    r.SetColor(255, 0, 0);
    r.SetAlpha(0.5f);
    r.DrawRect(1, 2, 3, 4);
    r.SetBlend(platform::LIGHTBLEND);
    r.SetScale(2, 3);
    r.SetRotation(45);
    r.DrawImage(*image, 10, 20, 0);
    r.SetColor(255, 255, 255);
    r.SetBlend(platform::ALPHABLEND);
    r.SetScale(1, 1);
    r.SetRotation(0);
    r.DrawLine(0, 0, 5, 6, false);

    const auto& calls = r.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, DrawCall::Rect);
    EXPECT_EQ(calls[0].state.r, 255);
    EXPECT_EQ(calls[0].state.g, 0);
    EXPECT_EQ(calls[0].state.alpha, 0.5f);
    // No blend was set before the rectangle, so this is the starting state.
    EXPECT_EQ(calls[0].state.blend, platform::ALPHABLEND);
    EXPECT_EQ(calls[0].h, 4.0f);

    EXPECT_EQ(calls[1].kind, DrawCall::Image);
    // Compared by address: the call has to point to the very image that was drawn.
    EXPECT_EQ(calls[1].image, image.get());
    EXPECT_EQ(calls[1].state.blend, platform::LIGHTBLEND);
    EXPECT_EQ(calls[1].state.scaleY, 3.0f);
    EXPECT_EQ(calls[1].state.rotation, 45.0f);
    EXPECT_EQ(calls[1].state.g, 0) << "the later colour change does not reach back";

    EXPECT_EQ(calls[2].kind, DrawCall::Line);
    EXPECT_EQ(calls[2].x2, 5.0f);
    EXPECT_EQ(calls[2].y2, 6.0f);
    EXPECT_FALSE(calls[2].lastPixel);
    EXPECT_EQ(calls[2].state.scaleX, 1.0f);
}

TEST(RecordingRenderer, FramesSplitAtFlip) {
    RecordingRenderer r;
    r.Cls();
    r.DrawRect(0, 0, 1, 1);
    // Cls is recorded as a call of its own, so the frame holds two.
    EXPECT_EQ(r.CurrentFrame().size(), 2u);
    EXPECT_TRUE(r.LastFrame().empty());

    r.Flip(true);
    EXPECT_EQ(r.Flips(), 1);
    // The Flip closes the frame but is not part of it; it appears only in the full list from
    // Calls.
    ASSERT_EQ(r.LastFrame().size(), 2u);
    EXPECT_EQ(r.LastFrame()[1].kind, DrawCall::Rect);
    EXPECT_TRUE(r.CurrentFrame().empty());
    EXPECT_EQ(r.Calls().back().kind, DrawCall::Flip);
    EXPECT_TRUE(r.Calls().back().sync);

    r.Plot(3, 4);
    r.Flip(false);
    // Just the Plot: a frame begins after the previous Flip, not at the start of the recording.
    ASSERT_EQ(r.LastFrame().size(), 1u);
    EXPECT_EQ(r.LastFrame()[0].kind, DrawCall::Plot);
    EXPECT_FALSE(r.Calls().back().sync);

    // After Clear the next frame starts from nothing, not from the old split.
    r.Clear();
    EXPECT_TRUE(r.CurrentFrame().empty());
    r.DrawOval(1, 1, 2, 2);
    ASSERT_EQ(r.CurrentFrame().size(), 1u);
    r.Flip(false);
    EXPECT_EQ(r.LastFrame().size(), 1u);
    // Clear drops the calls but not the flip count, which still includes the two flips before it.
    EXPECT_EQ(r.Flips(), 3);
}

TEST(RecordingRenderer, TextIsOneCallMeasuredInTheCurrentFont) {
    RecordingRenderer r;
    r.DrawText(u"no font", 5, 6);
    auto font = Carlito(20);
    ASSERT_TRUE(font);
    r.SetImageFont(font);
    r.DrawText(u"Yatzy", 7, 8);

    ASSERT_EQ(r.Calls().size(), 2u);
    // Text drawn without a font is still recorded, with no width.
    EXPECT_EQ(r.Calls()[0].w, 0.0f);
    const DrawCall& text = r.Calls()[1];
    EXPECT_EQ(text.kind, DrawCall::Text);
    EXPECT_EQ(text.text, u"Yatzy");
    EXPECT_EQ(text.w, float(font->TextWidth(u"Yatzy")));
    EXPECT_EQ(text.h, float(font->Height()));
    // Even an empty string has the height of the font's line.
    EXPECT_EQ(r.TextHeight(u""), font->Height());
}

TEST(RecordingRenderer, GrabGivesAnOpaqueBlackMap) {
    RecordingRenderer r;
    platform::Pixmap grab = r.GrabScreen(10, 10, 30, 20);
    ASSERT_EQ(grab.Width(), 30);
    ASSERT_EQ(grab.Height(), 20);
    // The far corner of the 30 x 20 grab, so the fill has to reach the last row and column.
    EXPECT_EQ(grab.ReadPixel(29, 19), 0xFF000000u);
}

TEST(Renderer, TextPlacesGlyphsByOffsetAndAdvanceTurnedWithTheState) {
    auto font = Carlito(25);
    ASSERT_TRUE(font);
    const platform::Glyph& t = font->GetGlyph(u'T');
    const platform::Glyph& blank = font->GetGlyph(u' ');
    const platform::Glyph& o = font->GetGlyph(u'o');

    struct Case {
        const char* name;
        float scaleX, scaleY, rotation;
    };
    // At 90 degrees an offset (dx, dy) becomes (-dy, dx): a point 10 to the right of the start
    // lands 10 below it, at (100, 60).
    const Case cases[] = {{"plain", 1, 1, 0}, {"scaled", 2, 0.5f, 0}, {"turned", 1, 1, 90}};
    for (const Case& c : cases) {
        GlyphRecorder r;
        r.SetImageFont(font);
        r.SetScale(c.scaleX, c.scaleY);
        r.SetRotation(c.rotation);
        r.DrawText(u"T o", 100, 50);

        // The blank draws nothing but moves the pen.
        const auto& calls = r.Calls();
        ASSERT_EQ(calls.size(), 2u) << c.name;
        const float rad = c.rotation * 3.14159265f / 180.0f;
        // Expects offsets that are already scaled, since scaling comes before turning, and turns
        // them about the text's starting point (100, 50).
        auto turned = [&](float dx, float dy, float& x, float& y) {
            x = 100 + dx * std::cos(rad) - dy * std::sin(rad);
            y = 50 + dx * std::sin(rad) + dy * std::cos(rad);
        };
        float x, y;
        turned(t.x * c.scaleX, t.y * c.scaleY, x, y);
        EXPECT_NEAR(calls[0].x, x, 1e-3) << c.name;
        EXPECT_NEAR(calls[0].y, y, 1e-3) << c.name;
        // The pen has passed the T and the blank, so both advances count before the o's own
        // offset. Scale applies to the advances too: at 2 the gap doubles along with the glyph.
        turned((t.advance + blank.advance + o.x) * c.scaleX, o.y * c.scaleY, x, y);
        EXPECT_NEAR(calls[1].x, x, 1e-3) << c.name;
        EXPECT_NEAR(calls[1].y, y, 1e-3) << c.name;
        EXPECT_EQ(calls[1].image, o.image.get());
    }
}
