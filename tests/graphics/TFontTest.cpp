// Text styles hand their colour, shadow, text alpha, font and scale to the
// drawing state; what each variant leaves alone matters as much.
#include "graphics/TFont.h"

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "graphics/Globals.h"
#include "graphics/TextDrawing.h"
#include "platform/Files.h"
#include "platform/ImageFont.h"

namespace {

using gfxtest::FontFrom;
using gfxtest::TinyDescriptor;

// Loads a real image font before each test, so styles can be built around something with a
// measurable height. The tests then set the shared drawing state and the text globals to known
// values, call one style method and read back what changed. That state outlives a single call, so
// values meant to survive have to be set again before each check.
class TFontTest : public gfxtest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The font comes from an absolute path, so these tests need that file installed. A failed
        // assertion in SetUp keeps the test body from running, so no test sees a null imageFont_.
        auto bytes = platform::ReadWholeFile("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
        ASSERT_TRUE(bytes);
        imageFont_ = platform::ImageFont::Load(*bytes, 20);
        ASSERT_TRUE(imageFont_);
    }
    std::shared_ptr<platform::ImageFont> imageFont_;
};

TEST_F(TFontTest, ApplyHandsOnOnlyWhatTheStyleHas) {
    struct Case {
        const char* name;
        // Whether the style is built with a colour and a shadow; the numbers below are the state
        // expected after Apply.
        bool color, shadow;
        int r;
        float alpha, textAlpha, depthX;
    };
    // Before each case: colour (1, 2, 3) at alpha 0.9, text alpha 0.8, shadow depth 1.
    const Case cases[] = {
        {"colour only leaves the text alpha", true, false, 40, 0.25f, 0.8f, 1.0f},
        {"shadow only leaves the colour and the text alpha", false, true, 1, 0.9f, 0.8f, 4.0f},
        {"colour and shadow take the text alpha from the colour", true, true, 40, 0.25f, 0.25f, 4.0f},
        {"neither only selects the font", false, false, 1, 0.9f, 0.8f, 1.0f},
    };
    for (const auto& c : cases) {
        // The cases share one drawing state. Without this reset the red of 40 from the first case
        // would still be there in the second, which expects 1.
        Gfx().SetColor(1, 2, 3);
        Gfx().SetAlpha(0.9f);
        Gfx().SetImageFont(nullptr);
        // 0.8 differs from the drawing alpha of 0.9 and the style's 0.25, so the result shows
        // whether the text alpha was kept or taken from the colour.
        ccTextAlpha = 0.8f;
        ccShadowTextSet(1.0f, 1.0f, 0.5f);
        auto style = TFont::Create(imageFont_, c.color ? TColor::Create(40, 50, 60, 0.25f) : nullptr,
                                   c.shadow ? TShadow::Create(4.0f, 5.0f, 0.3f) : nullptr, 0, nullptr, nullptr,
                                   u"style");
        style->Apply();
        EXPECT_EQ(Gfx().State().r, c.r) << c.name;
        EXPECT_FLOAT_EQ(Gfx().GetAlpha(), c.alpha) << c.name;
        EXPECT_FLOAT_EQ(ccTextAlpha, c.textAlpha) << c.name;
        EXPECT_FLOAT_EQ(ccShadowTextDepthX, c.depthX) << c.name;
        EXPECT_EQ(Gfx().GetImageFont(), imageFont_) << c.name;
    }
}

TEST_F(TFontTest, CustomAndInverseColours) {
    auto style = TFont::Create(imageFont_, TColor::Create(10, 10, 10, 1.0f), TShadow::Create(2, 2, 0.5f), 0,
                               nullptr, nullptr, u"");
    ccTextAlpha = 0.7f;
    style->ApplyCustomColor(nullptr);
    EXPECT_FLOAT_EQ(ccTextAlpha, 0.7f) << "an empty colour leaves the text alpha";
    style->ApplyCustomColor(TColor::Create(90, 0, 0, 0.6f));
    // The style's own red is 10, so 90 shows that the colour passed in wins.
    EXPECT_EQ(Gfx().State().r, 90);
    EXPECT_FLOAT_EQ(ccTextAlpha, 0.6f);

    Gfx().SetImageFont(nullptr);
    Gfx().SetColor(5, 5, 5);
    // 9 differs from the style's shadow depth of 2, as red 5 does from its 10, so anything
    // ApplyInverse hands on by mistake would show.
    ccShadowTextSet(9, 9, 0.1f);
    style->ApplyInverse();
    EXPECT_EQ(Gfx().State().r, 5) << "no inverse colour: only the font";
    EXPECT_EQ(Gfx().GetImageFont(), imageFont_);
    style->InverseColor = TColor::Create(255, 200, 0, 1.0f);
    style->ApplyInverse();
    EXPECT_EQ(Gfx().State().g, 200);
    EXPECT_FLOAT_EQ(ccShadowTextDepthX, 9.0f) << "the shadow settings stay";
}

TEST_F(TFontTest, ScaleGoesToTheDrawingLayerOrReplacesTheBitmapScale) {
    auto plain = TFont::Create(imageFont_, nullptr, nullptr, 0, nullptr, nullptr, u"");
    // Starting at 2 tells a return to 1 apart from a return to the earlier scale.
    Gfx().SetScale(2.0f, 2.0f);
    plain->ApplyScale(1.5f);
    EXPECT_FLOAT_EQ(Gfx().State().scaleX, 1.5f);
    plain->RestoreScale();
    EXPECT_FLOAT_EQ(Gfx().State().scaleX, 1.0f) << "back to 1, not to what it was";

    auto bitmap = FontFrom(TinyDescriptor());
    bitmap->ScaleFactor = 1.2;
    auto styled = TFont::Create(nullptr, nullptr, nullptr, 0, bitmap, nullptr, u"");
    styled->ApplyScale(2.0f);
    // The factor is replaced, not multiplied: 1.2 becomes 2.0 rather than 2.4, and the drawing
    // scale stays at 1.
    EXPECT_DOUBLE_EQ(bitmap->ScaleFactor, 2.0);
    EXPECT_FLOAT_EQ(Gfx().State().scaleX, 1.0f);
    styled->RestoreScale();
    EXPECT_DOUBLE_EQ(bitmap->ScaleFactor, 1.2);
}

TEST_F(TFontTest, HeightComesFromTheFontInUse) {
    Gfx().SetImageFont(nullptr);
    auto plain = TFont::Create(imageFont_, nullptr, nullptr, 0, nullptr, nullptr, u"");
    EXPECT_FLOAT_EQ(plain->H, static_cast<float>(imageFont_->Height()));
    EXPECT_EQ(Gfx().GetImageFont(), imageFont_) << "measuring selects the font";

    Gfx().SetImageFont(nullptr);
    // Given both kinds of font, the style measures and draws with the bitmap one, so the image
    // font cleared above has to stay null.
    auto bitmap = TFont::Create(imageFont_, TColor::Create(1, 1, 1, 1), nullptr, 0, FontFrom(TinyDescriptor()),
                                nullptr, u"");
    EXPECT_FLOAT_EQ(bitmap->H, 12.0f);
    bitmap->Apply();
    EXPECT_EQ(Gfx().GetImageFont(), nullptr) << "a bitmap style leaves the image font alone";
}

}  // namespace
