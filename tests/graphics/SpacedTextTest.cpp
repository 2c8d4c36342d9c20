// Spaced text lays each glyph where the drawing layer would put it, moved
// along the screen by the spacing of every character before it; the
// rounded form cuts only the horizontal position to a whole pixel.
#include "graphics/SpacedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DrawingFixture.h"
#include "platform/ImageFont.h"

namespace {

using platform::DrawCall;

class SpacedTextTest : public gfxtest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        font_ = gfxtest::Carlito(20);
        ASSERT_TRUE(font_);
        Gfx().SetImageFont(font_);
    }
    std::shared_ptr<platform::ImageFont> font_;
};

TEST_F(SpacedTextTest, EachGlyphMovesByTheSpacingOfThoseBeforeIt) {
    struct Case {
        const char* name;
        float x, y;
        int spacing;
        float scale, rotation;
        bool rounded;
    };
    const Case cases[] = {
        {"plain", 10.0f, 20.0f, 0, 1.0f, 0.0f, false},
        {"spaced by 5", 10.0f, 20.0f, 5, 1.0f, 0.0f, false},
        {"spaced at half a pixel, rounded down", 10.5f, 20.5f, 3, 1.0f, 0.0f, true},
        {"doubled and turned: the spacing still runs along the screen", 100.0f, 50.0f, 4, 2.0f, 90.0f, false},
    };
    // A blank in the middle: it draws nothing but moves the pen, and its
    // index still counts for the spacing after it.
    const String text = u"A B";
    for (const auto& c : cases) {
        Gfx().Clear();
        Gfx().SetScale(c.scale, c.scale);
        Gfx().SetRotation(c.rotation);
        if (c.rounded) {
            ccDrawTextSpacedRounded(text, c.x, c.y, c.spacing);
        } else {
            ccDrawTextSpaced(text, c.x, c.y, c.spacing);
        }
        const auto glyphs = Calls(DrawCall::SubImage);
        ASSERT_EQ(glyphs.size(), 2u) << c.name;
        const auto& a = font_->GetGlyph(u'A');
        const auto& blank = font_->GetGlyph(u' ');
        const auto& b = font_->GetGlyph(u'B');
        const float turn = c.rotation == 0.0f ? 0.0f : 1.0f;   // sin of 0 or 90 degrees
        const float keep = 1.0f - turn;                        // cos
        const float penB = static_cast<float>(a.advance + blank.advance) * c.scale;
        struct Spot {
            const platform::Glyph& glyph;
            float pen;
            int index;
        };
        const Spot spots[] = {{a, 0.0f, 0}, {b, penB, 2}};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& glyph = spots[i].glyph;
            const float ox = static_cast<float>(glyph.x) * c.scale, oy = static_cast<float>(glyph.y) * c.scale;
            float x = c.x + spots[i].pen * keep + ox * keep - oy * turn + static_cast<float>(spots[i].index * c.spacing);
            const float y = c.y + spots[i].pen * turn + ox * turn + oy * keep;
            if (c.rounded) x = std::floor(x);
            EXPECT_NEAR(glyphs[i].x, x, 1e-3) << c.name << " glyph " << i;
            EXPECT_NEAR(glyphs[i].y, y, 1e-3) << c.name << " glyph " << i;
            EXPECT_FLOAT_EQ(glyphs[i].sw, static_cast<float>(glyph.image->Width())) << c.name << ": the whole glyph";
            EXPECT_FLOAT_EQ(glyphs[i].sx, 0.0f);
        }
    }
}

TEST_F(SpacedTextTest, NothingIsDrawnWithoutAFont) {
    Gfx().SetImageFont(nullptr);
    EXPECT_EQ(ccDrawTextSpaced(u"AB", 0.0f, 0.0f, 2), 0);
    EXPECT_TRUE(Gfx().Calls().empty());
}

}  // namespace
