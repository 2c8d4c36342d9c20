// The small helpers every drawable leans on: rounding, sizes, easing,
// frame indexes, and the drawing state each leaves behind.
#include "graphics/DrawHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "DrawingFixture.h"
#include "core/DrawingLayer.h"
#include "graphics/TBox.h"
#include "graphics/TColor.h"
#include "graphics/TShadow.h"
#include "platform/Pixmap.h"

namespace {

using platform::DrawCall;
using DrawHelpersTest = gfxtest::DrawingTest;

// Halves go toward the larger number on both sides of zero: -2.5 becomes -2 and -0.5 becomes 0.
// std::round would give -3 and -1, so it cannot stand in for ccRound.
TEST(DrawArithmeticTest, RoundingHalvesUp) {
    struct Case {
        float in;
        int out;
    };
    for (const auto& c : {Case{2.5f, 3}, Case{2.49f, 2}, Case{-2.5f, -2}, Case{-2.6f, -3}, Case{0.0f, 0},
                          Case{-0.5f, 0}, Case{10.5f, 11}}) {
        EXPECT_EQ(ccRound(c.in), c.out) << c.in;
    }
}

// The smallest power of two that is not below the input, and at least 1, also for zero and
// negative input. Above 1 << 30 the next power does not fit a signed 32-bit int, so the result
// stays at 1 << 30 and is then smaller than the input.
TEST(DrawArithmeticTest, PowerOfTwoSizes) {
    struct Case {
        int in, out;
    };
    for (const auto& c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{5, 8}, Case{64, 64},
                          Case{1000, 1024}, Case{(1 << 30) + 1, 1 << 30}}) {
        EXPECT_EQ(ccPow2Size(c.in), c.out) << c.in;
    }
}

// The values fit (1 - cos(180 degrees x ratio)) / 2: at 0.25 that is (1 - 0.7071) / 2 = 0.1464.
// The ratio is not limited to 1, so 1.5 is already halfway back down.
TEST(DrawArithmeticTest, SShapedEasingFollowsTheSine) {
    struct Case {
        float in, out;
    };
    for (const auto& c : {Case{0.0f, 0.0f}, Case{0.25f, 0.14644661f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f},
                          Case{1.5f, 0.5f}}) {
        EXPECT_NEAR(ccRatioToSine180(c.in), c.out, 1e-6f) << c.in;
    }
}

// The counter runs down, so a full one shows frame 0 and an empty one the last frame. At 55 of
// 100, 0.45 of the time has passed and 0.45 x 10 gives frame 4; in reverse 0.55 x 10 gives 5. A
// counter above its length is treated as full, and a length or frame count of 0 gives frame 0.
TEST(DrawArithmeticTest, AnimationFrameOfATimer) {
    struct Case {
        float counter;
        int length, frames, reverse, frame;
    };
    const Case cases[] = {
        {100, 100, 10, 0, 0}, {0, 100, 10, 0, 9}, {55, 100, 10, 0, 4}, {55, 100, 10, 1, 5},
        {100, 100, 10, 1, 9}, {150, 100, 10, 1, 9}, {150, 100, 10, 0, 0}, {50, 0, 10, 0, 0},
        {50, 100, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ccCalcAnimFrame(c.counter, c.length, c.frames, c.reverse), c.frame)
            << c.counter << "/" << c.length << " of " << c.frames << " reverse " << c.reverse;
    }
}

TEST_F(DrawHelpersTest, RecordsDefaultToBlackAndAHalfShadow) {
    TColor color;
    // Apply puts the record into the renderer, so the defaults are read back from the drawing
    // state and not from the record.
    color.Apply();
    EXPECT_EQ(Gfx().State().r, 0);
    EXPECT_FLOAT_EQ(Gfx().State().alpha, 1.0f);
    TShadow shadow;
    EXPECT_FLOAT_EQ(shadow.X, 1.0f);
    EXPECT_FLOAT_EQ(shadow.Y, 1.0f);
    EXPECT_FLOAT_EQ(shadow.Alpha, 0.5f);
}

// The shadow is drawn first at 10 + 2, 20 + 3 in black with its own alpha of 0.6, not multiplied
// by the caller's 0.3. The caller's red then returns for the rectangle itself, but with alpha 1,
// so a caller that wants a translucent rectangle cannot get it by setting alpha beforehand.
TEST_F(DrawHelpersTest, ShadowedRectangleKeepsTheColourButNotItsAlpha) {
    Gfx().SetColor(255, 0, 0);
    Gfx().SetAlpha(0.3f);
    ccDrawRect(10, 20, 30, 40, TShadow::Create(2, 3, 0.6f));
    const auto rects = Calls(DrawCall::Rect);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_FLOAT_EQ(rects[0].x, 12.0f);
    EXPECT_FLOAT_EQ(rects[0].y, 23.0f);
    EXPECT_EQ(rects[0].state.r, 0);
    EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.6f);
    EXPECT_EQ(rects[1].state.r, 255);
    EXPECT_FLOAT_EQ(rects[1].state.alpha, 1.0f);
    EXPECT_FLOAT_EQ(rects[1].w, 30.0f);
}

// Unlike the rectangle helper, the shadowed image does not bring back the caller's colour: the
// image is drawn white and opaque. The second call has no shadow and adds a single draw, which
// makes three.
TEST_F(DrawHelpersTest, ShadowedImageDrawsTheCopyThenTheImageInNeutralState) {
    auto image = platform::Image::FromPixmap(platform::Pixmap(4, 4, 0xFFFFFFFFu));
    Gfx().SetColor(10, 20, 30);
    ccDrawImage(*image, 5, 6, TShadow::Create(1, 1, 0.5f));
    ccDrawImage(*image, 50, 60);
    const auto draws = Calls(DrawCall::Image);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_FLOAT_EQ(draws[0].x, 6.0f);
    EXPECT_EQ(draws[0].state.r, 0);
    EXPECT_EQ(draws[1].state.r, 255) << "after the shadow copy: white";
    EXPECT_FLOAT_EQ(draws[1].state.alpha, 1.0f);
    EXPECT_FLOAT_EQ(draws[2].x, 50.0f);
}

// Starts from another blend mode, so that the alpha blend seen in the call and afterwards must
// have been set by the helper.
TEST_F(DrawHelpersTest, DimScreenCoversTheScreenAndLeavesNeutralAlphaBlend) {
    Gfx().SetBlend(blendLight);
    ccDimScreen(0.7f);
    const auto rects = Calls(DrawCall::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].w, 800.0f);
    EXPECT_FLOAT_EQ(rects[0].h, 600.0f);
    EXPECT_EQ(rects[0].state.r, 0);
    EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.7f);
    EXPECT_EQ(rects[0].state.blend, blendAlpha);
    EXPECT_EQ(Gfx().State().r, 255);
    EXPECT_FLOAT_EQ(Gfx().State().alpha, 1.0f);
    EXPECT_EQ(Gfx().GetBlend(), blendAlpha);
}

// The last column is 10 + 5 - 1 = 14 and the last row 20 + 3 - 1 = 22; using the sizes without the
// - 1 would draw one pixel too far. The lines run round the rectangle, each starting where the one
// before ended.
TEST_F(DrawHelpersTest, OutlineCoversExactlyTheRectangle) {
    ccDrawRectOutline(10, 20, 5, 3);
    const auto lines = Calls(DrawCall::Line);
    ASSERT_EQ(lines.size(), 4u);
    struct End {
        float x, y, x2, y2;
    };
    const End expected[] = {{10, 20, 14, 20}, {14, 20, 14, 22}, {14, 22, 10, 22}, {10, 22, 10, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(lines[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(lines[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(lines[i].x2, expected[i].x2) << i;
        EXPECT_FLOAT_EQ(lines[i].y2, expected[i].y2) << i;
        // Each line leaves out its end pixel because the next line draws it as its start. With
        // translucent colour, a corner drawn twice would show.
        EXPECT_FALSE(lines[i].lastPixel) << i;
    }
}

TEST_F(DrawHelpersTest, ImageAreaIgnoresTheHandleAndGivesItBack) {
    auto image = platform::Image::FromPixmap(platform::Pixmap(40, 20));
    // The centre handle is at 20, 10 and would move the area to x = 80 if it counted. The area
    // must start at 100, and the handle must read 20 again afterwards.
    image->MidHandle();
    ccDrawImageArea(*image, 100, 50, 8, 4, 16, 10, 0);
    const auto draws = Calls(DrawCall::SubImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].x, 100.0f);
    EXPECT_FLOAT_EQ(draws[0].w, 16.0f);
    EXPECT_FLOAT_EQ(draws[0].sx, 8.0f);
    EXPECT_FLOAT_EQ(draws[0].sh, 10.0f);
    EXPECT_FLOAT_EQ(image->HandleX(), 20.0f);
}

// Only the first Draw leaves a rectangle: the killed box draws nothing, and neither does a default
// box that was never given a colour.
TEST_F(DrawHelpersTest, BoxDrawsInItsSharedColourUntilKilled) {
    auto color = TColor::Create(10, 20, 30, 0.5f);
    auto box = TBox::Create(1, 2, 3, 4, color);
    color->Set(90, 80, 70, 0.25f);   // the box sees the change
    box->Draw();
    box->Kill();
    box->Draw();
    TBox empty;
    empty.Draw();
    const auto rects = Calls(DrawCall::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].state.r, 90);
    EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.25f);
    EXPECT_EQ(Gfx().State().r, 255);
    EXPECT_FLOAT_EQ(Gfx().State().alpha, 1.0f);
}

// Three flips are expected from two calls of ccFlip, because ccClsVSync flips too, and does so
// with sync. The other two follow ccFlipSync as it stands at the moment of the call.
TEST_F(DrawHelpersTest, SolidModeClearAndFlip) {
    ccRestoreSolidMode();
    EXPECT_EQ(Gfx().GetBlend(), blendSolid);
    ccClsVSync(1, 2, 3);
    ccFlipSync = 0;
    ccFlip();
    // Goes back to 1 for the last flip, which also keeps the global from staying at 0 after the
    // test.
    ccFlipSync = 1;
    ccFlip();
    const auto flips = Calls(DrawCall::Flip);
    ASSERT_EQ(flips.size(), 3u);
    EXPECT_TRUE(flips[0].sync);
    EXPECT_FALSE(flips[1].sync);
    EXPECT_TRUE(flips[2].sync);
    EXPECT_EQ(Calls(DrawCall::Cls).at(0).state.clsB, 3);
}

// The date depends on when the test runs, so only the length of the name, its separators and its
// ending are compared.
TEST_F(DrawHelpersTest, ScreenshotIsNamedByTheDateInTheGivenFolder) {
    const std::string folder = Scratch() + "/";
    ccScreenShot(platform::FromUtf8(folder));
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // "YYYY-MM-DD HHNNSS screenshot.png"
        EXPECT_EQ(name.size(), std::string("2024-01-31 235959 screenshot.png").size()) << name;
        // The ending is 15 characters long, counting the space in front of it.
        EXPECT_EQ(name.substr(name.size() - 15), " screenshot.png");
        EXPECT_EQ(name[4], '-');
        EXPECT_EQ(name[10], ' ');
        ++found;
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
