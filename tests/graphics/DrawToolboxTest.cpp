// The one-call drawing conveniences: where they draw, what they draw with
// and the drawing state they leave behind.
#include "graphics/DrawToolbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "DrawingFixture.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TShadow.h"
#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"

namespace {

using gfxtest::SteppingClock;
using gfxtest::VolumeChannel;
using platform::DrawCall;

// Makes opaque white frames, laid side by side in one strip when there are several. A single frame
// takes the plain route and becomes an ordinary image.
ImagePtr Plain(int w, int h, int frames = 1) {
    platform::Pixmap strip(w * frames, h, 0xFFFFFFFFu);
    if (frames == 1) return platform::Image::FromPixmap(strip);
    return platform::Image::AnimFromPixmap(strip, w, h, 0, frames);
}

// Whole images and parts of images are recorded as different kinds of call, so a helper that draws
// an area never shows up under Images.
class DrawToolboxTest : public gfxtest::DrawingTest {
protected:
    std::vector<DrawCall> Images() const { return Calls(DrawCall::Image); }
    std::vector<DrawCall> Areas() const { return Calls(DrawCall::SubImage); }
};

TEST_F(DrawToolboxTest, DigitStripsStepByTheSpacing) {
    const ImagePtr digits = Plain(12, 16, 10);
    struct Case {
        const char* name;
        String text;
        float x, spacing;
        int centre, round;
        std::vector<float> xs;
        std::vector<int> frames;
    };
    // Centring moves the start left by half of count x spacing: 100 - 3 x 20 / 2 = 70. With
    // rounding, 100.3 - 15 = 85.3 becomes 85; the round flag counts only together with centring,
    // so without it the fraction stays.
    const Case cases[] = {
        {"centred", u"123", 100, 20, 1, 0, {70, 90, 110}, {1, 2, 3}},
        {"centring then rounding", u"12", 100.3f, 15, 1, 1, {85, 100}, {1, 2}},
        {"rounding alone changes nothing", u"12", 100.3f, 15, 0, 1, {100.3f, 115.3f}, {1, 2}},
        {"spacing 0 is the image width", u"905", 10, 0, 0, 0, {10, 22, 34}, {9, 0, 5}},
        {"a character that is not a digit is frame 0", u"4-", 0, 10, 0, 0, {0, 10}, {4, 0}},
    };
    for (const Case& c : cases) {
        Gfx().Clear();
        EXPECT_EQ(ccDrawNumbers(c.text, c.x, 40, digits, c.spacing, c.centre, c.round), 0);
        const auto drawn = Images();
        // The counts must agree before the loop uses one index for both vectors.
        ASSERT_EQ(drawn.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_FLOAT_EQ(drawn[i].x, c.xs[i]) << c.name << " digit " << i;
            EXPECT_FLOAT_EQ(drawn[i].y, 40.0f) << c.name;
            EXPECT_EQ(drawn[i].frame, c.frames[i]) << c.name << " digit " << i;
        }
    }
}

TEST_F(DrawToolboxTest, DigitsOfTheirOwnWidths) {
    const ImagePtr digits = Plain(12, 16, 10);
    const std::vector<int> widths = {10, 4, 8, 8, 9, 8, 8, 7, 9, 8};
    const std::vector<int> offsets = {0, 2, 0, 0, 1, 0, 0, 0, 0, 0};
    // "141": 4 + 9 + 4 wide, two gaps of 2, all at scale 1.5.
    EXPECT_FLOAT_EQ(ccDrawNumbersVariableWidthCalcWidth(u"141", widths, offsets, 2, 1.5f), 31.5f);
    // No digits means no gaps either: the width is 0 and not one gap below it.
    EXPECT_FLOAT_EQ(ccDrawNumbersVariableWidthCalcWidth(u"", widths, offsets, 2, 1.5f), 0.0f);

    // Centring uses the unrounded width of 31.5, while the returned width is rounded up to 32.
    EXPECT_EQ(ccDrawNumbersVariableWidth(u"141", 100, 5, digits, widths, offsets, 2, 1, 1, 1.5f), 32);
    const auto drawn = Images();
    ASSERT_EQ(drawn.size(), 3u);
    // x = round(100 - 15.75) = 84; each frame drawn offset x scale left.
    EXPECT_FLOAT_EQ(drawn[0].x, 84 - 3.0f);
    // The second digit starts one digit and one gap further on, (4 + 2) x 1.5 = 9. Its own offset
    // of 1 x 1.5 then moves only this frame and not the digits after it.
    EXPECT_FLOAT_EQ(drawn[1].x, 84 + 9.0f - 1.5f);
    EXPECT_FLOAT_EQ(drawn[2].x, 84 + 9.0f + 16.5f - 3.0f);
    EXPECT_EQ(drawn[1].frame, 4);
}

// What is cut off on the left or top moves the source start as well: an image at -20 is drawn at 0
// from source column 20, 80 wide. The last two numbers shift only the drawing. The shifted case
// still shows 50 x 20, where clipping after the shift would leave a width of 45.
TEST_F(DrawToolboxTest, ClippingToAViewport) {
    const ImagePtr picture = Plain(100, 50);
    picture->MidHandle();  // ignored: the image is placed by its corner
    struct Case {
        const char* name;
        float x, y, vx, vy, vw, vh;
        int ox, oy;
        bool drawn;
        float dx, dy, sx, sy, w, h;
    };
    const Case cases[] = {
        {"cut on the left", -20, 10, 0, 0, 800, 600, 0, 0, true, 0, 10, 20, 0, 80, 50},
        {"wholly right of the viewport", 800, 10, 0, 0, 800, 600, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {"wholly above", 10, -51, 0, 0, 800, 600, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {"cut on the right and bottom, shifted", 750, 580, 0, 0, 800, 600, 5, -5, true, 755, 575, 0, 0, 50, 20},
        {"inside a small viewport", 100, 100, 120, 110, 30, 20, 0, 0, true, 120, 110, 20, 10, 30, 20},
    };
    for (const Case& c : cases) {
        Gfx().Clear();
        ccClipImageToViewport(picture, c.x, c.y, c.vx, c.vy, c.vw, c.vh, c.ox, c.oy);
        const auto areas = Areas();
        if (!c.drawn) {
            EXPECT_TRUE(areas.empty()) << c.name;
            // Nothing was drawn, so there is no area to compare and indexing the empty vector must
            // be avoided.
            continue;
        }
        ASSERT_EQ(areas.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(areas[0].x, c.dx) << c.name;
        EXPECT_FLOAT_EQ(areas[0].y, c.dy) << c.name;
        EXPECT_FLOAT_EQ(areas[0].sx, c.sx) << c.name;
        EXPECT_FLOAT_EQ(areas[0].sy, c.sy) << c.name;
        EXPECT_FLOAT_EQ(areas[0].sw, c.w) << c.name;
        EXPECT_FLOAT_EQ(areas[0].sh, c.h) << c.name;
    }
    EXPECT_FLOAT_EQ(picture->HandleX(), 50.0f) << "the handle comes back";
}

// Goes through several helpers in one test because each leaves the renderer in its own way: the
// next block starts from the state of the one before, and the recorded calls are cleared where an
// index has to start at 0 again.
TEST_F(DrawToolboxTest, AreasImagesAndTheStateTheyLeave) {
    const ImagePtr picture = Plain(100, 50);
    Gfx().SetColor(10, 20, 30);
    ccDimArea(0.4f, 5, 6, 70, 80);
    const auto rect = Calls(DrawCall::Rect).at(0);
    EXPECT_EQ(rect.state.blend, blendAlpha);
    EXPECT_EQ(rect.state.r, 0);
    EXPECT_FLOAT_EQ(rect.state.alpha, 0.4f);
    EXPECT_FLOAT_EQ(rect.w, 70.0f);
    EXPECT_EQ(Gfx().State().r, 255);
    EXPECT_FLOAT_EQ(Gfx().GetAlpha(), 1.0f);

    Gfx().SetAlpha(0.7f);
    ccDrawImageLight(picture, 3, 4, 0.5f, 1.0f, 0.5f, 0.0f, 0);
    const auto lit = Images().at(0);
    EXPECT_EQ(lit.state.blend, blendLight);
    // Each channel is 255 x brightness x its factor, cut to a whole number: 255 x 0.5 x 1.0 =
    // 127.5 gives 127, and 255 x 0.5 x 0.5 = 63.75 gives 63.
    EXPECT_EQ(lit.state.r, 127);
    EXPECT_EQ(lit.state.g, 63);
    EXPECT_EQ(lit.state.b, 0);
    EXPECT_EQ(Gfx().GetBlend(), blendAlpha);
    EXPECT_EQ(Gfx().State().g, 255);
    EXPECT_FLOAT_EQ(Gfx().GetAlpha(), 0.7f) << "alpha is the caller's";

    Gfx().Clear();
    ccDrawImageCentred(picture, TShadow::Create(3, 4, 0.5f));
    const auto centred = Images();
    ASSERT_EQ(centred.size(), 2u);
    // The centred corner is (800 - 100) / 2 = 350 across and (600 - 50) / 2 = 275 down; the shadow
    // adds its 3 to the first.
    EXPECT_FLOAT_EQ(centred[0].x, 353.0f) << "the shadow first";
    EXPECT_FLOAT_EQ(centred[1].x, 350.0f);
    EXPECT_FLOAT_EQ(centred[1].y, 275.0f);

    Gfx().Clear();
    ccCopyRect(picture, 40, 30, 20, 10, 0);
    const auto copied = Images().at(0);
    // The copy works by narrowing the viewport to the rectangle while the image is drawn. The
    // whole screen must be set again afterwards, or later drawing would be cut to 20 x 10.
    EXPECT_EQ(copied.state.viewX, 40);
    EXPECT_EQ(copied.state.viewW, 20);
    EXPECT_EQ(copied.state.viewH, 10);
    EXPECT_EQ(Gfx().State().viewX, 0);
    EXPECT_EQ(Gfx().State().viewW, 800);
    EXPECT_EQ(Gfx().State().viewH, 600);

    Gfx().Clear();
    const int flips = Gfx().Flips();
    ccCls(9, 8, 7);
    EXPECT_EQ(Calls(DrawCall::Cls).at(0).state.clsR, 9);
    // Clearing the screen with ccCls also flips, so a caller that flips as well shows two frames.
    EXPECT_EQ(Gfx().Flips(), flips + 1);

    ccMidhandle(picture, 1);
    EXPECT_FLOAT_EQ(picture->HandleY(), 25.0f);
    ccMidhandle(picture, 0);
    EXPECT_FLOAT_EQ(picture->HandleX(), 0.0f);

    Gfx().Clear();
    const ImagePtr none;
    ccDrawImageCentred(none, nullptr);
    ccDrawImageLight(none, 0, 0, 1, 1, 1, 1, 0);
    ccDrawNumbers(u"12", 0, 0, none, 10, 0, 0);
    ccClipImageToViewport(none, 0, 0, 0, 0, 800, 600, 0, 0);
    ccCopyRect(none, 0, 0, 10, 10, 0);
    ccMidhandle(none, 1);
    EXPECT_TRUE(Gfx().Calls().empty()) << "a missing image draws nothing";
}

// Only one pixel can ever be hit, so each case comes down to where that pixel lands. With the
// handle at 5, 5 the corner moves to 95, 195 and the pixel to 101, 198. At scale 2 it covers
// columns 112 to 113 and rows 206 to 207. A quarter turn takes the offset 6 right, 3 down to 6
// down and the fourth column left of the handle, which is 96, 206.
TEST_F(DrawToolboxTest, PixelExactImageAgainstRectangle) {
    // A 10 x 10 frame, transparent but for the pixel at (6, 3).
    platform::Pixmap pixels(10, 10, 0x00000000u);
    pixels.WritePixel(6, 3, 0xFF808080u);
    const ImagePtr sprite = platform::Image::FromPixmap(pixels);
    struct Case {
        const char* name;
        float handle;
        float scale, turn;
        int rx, ry, rw, rh;
        int hit;
    };
    // The frame is drawn at (100, 200).
    const Case cases[] = {
        {"rectangle over the opaque pixel", 0, 1, 0, 106, 203, 1, 1, 1},
        {"over the image but only transparent pixels", 0, 1, 0, 100, 200, 6, 10, 0},
        {"edge just short of the pixel", 0, 1, 0, 107, 190, 20, 20, 0},
        {"handle at the centre moves the frame", 5, 1, 0, 101, 198, 1, 1, 1},
        {"nowhere near", 0, 1, 0, 0, 0, 50, 50, 0},
        {"rectangle of no size", 0, 1, 0, 106, 203, 0, 1, 0},
        {"scaled twice, the pixel is 2 x 2 at twice its offset", 0, 2, 0, 113, 207, 1, 1, 1},
        {"scaled, the unscaled place is empty", 0, 2, 0, 106, 203, 1, 1, 0},
        {"turned a quarter clockwise about the handle", 0, 1, 90, 96, 206, 1, 1, 1},
        {"turned, the unturned place is empty", 0, 1, 90, 106, 203, 1, 1, 0},
    };
    // Scale and rotation are not arguments of the collision call: it takes them from the renderer,
    // so they must be set before it and put back after the loop.
    auto& gfx = ccRenderer();
    for (const Case& c : cases) {
        sprite->SetHandle(c.handle, c.handle);
        gfx.SetScale(c.scale, c.scale);
        gfx.SetRotation(c.turn);
        EXPECT_EQ(ccImageRectCollide(sprite, 100, 200, 0, c.rx, c.ry, c.rw, c.rh), c.hit) << c.name;
    }
    gfx.SetScale(1, 1);
    gfx.SetRotation(0);
    sprite->SetHandle(0, 0);
    EXPECT_EQ(ccImageRectCollide(sprite, 100, 200, 3, 100, 200, 10, 10), 0) << "a frame it does not have";
    EXPECT_EQ(ccImageRectCollide(nullptr, 100, 200, 0, 100, 200, 10, 10), 0);

    // It starts from empty layers and leaves its frame in layer 1.
    ccCollisionLayers().Write(*sprite, 0, gfx.State(), 0, 0, platform::allCollisionLayers);
    // The write just above put the opaque pixel at 6, 3, exactly where this rectangle lies. The
    // answer is 0 only because the call empties the layers first, so any entries a caller still
    // needs are lost.
    EXPECT_EQ(ccImageRectCollide(sprite, 100, 200, 0, 6, 3, 1, 1), 0) << "what was written before is gone";
    EXPECT_EQ(ccCollisionLayers().Entries(), 1);
    // The single entry left is the frame of the call above at its own place, 100 + 6 and 200 + 3,
    // although that call reported no hit.
    EXPECT_FALSE(ccCollisionLayers()
                     .Test(platform::CollisionMask::OfRect(106, 203, 1, 1), platform::collisionLayer1)
                     .empty());
    ccCollisionLayers().Clear();
}

// Each pixel carries 10 x y + x in its lowest byte, so a value tells where it came from: 11 is
// column 1, row 1, and 22 is column 2, row 2.
TEST_F(DrawToolboxTest, CopyOfPartOfAnImage) {
    platform::Pixmap pixels(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) pixels.WritePixel(x, y, 0xFF000000u | static_cast<uint32_t>(10 * y + x));
    const ImagePtr source = platform::Image::FromPixmap(pixels);
    const ImagePtr copy = vqCopyImage(source, 1, 1, 2, 2);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Width(), 2);
    EXPECT_EQ(copy->Height(), 2);
    EXPECT_EQ(copy->Frame(0).ReadPixel(0, 0) & 0xFF, 11u);
    EXPECT_EQ(copy->Frame(0).ReadPixel(1, 1) & 0xFF, 22u);
    EXPECT_EQ(source->Width(), 4) << "the source stays";
    EXPECT_EQ(source->Frame(0).ReadPixel(1, 1) & 0xFF, 11u);

    // From 3, 2 only one column and one row are left in the 4 x 3 frame, so the 5 x 5 request
    // shrinks to one pixel. A start at column 4 leaves nothing, and the result is null instead of
    // an empty image.
    const ImagePtr edge = vqCopyImage(source, 3, 2, 5, 5);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->Width(), 1) << "cut to the frame";
    EXPECT_EQ(vqCopyImage(source, 4, 0, 2, 2), nullptr);
    EXPECT_EQ(vqCopyImage(nullptr, 0, 0, 2, 2), nullptr);
}

// Fading out must finish at alpha 0 and fading in at alpha 1, whatever the clock read on the last
// pass. The volume follows the same curve, scaled by the game's setting: 50 counts as 0.5.
TEST_F(DrawToolboxTest, ScreenFadeEndsOnItsEndState) {
    struct Case {
        int out;
        float lastAlpha;
    };
    const Case cases[] = {{1, 0.0f}, {0, 1.0f}};
    for (const Case& c : cases) {
        // Replaces the clock for each case, so the fade does not depend on real time and neither
        // case takes over the time reached by the other.
        platform::Get().clock = std::make_unique<SteppingClock>(100, nullptr, SteppingClock::None, 0);
        Game->SoundVolume = 50;
        Gfx().Clear();
        Gfx().SetBlend(blendLight);
        auto channel = std::make_shared<VolumeChannel>();
        EXPECT_EQ(ccFadeScreen(1000, c.out, channel), 0);
        const auto drawn = Images();
        // Stops the test when too little was drawn, since the checks below read the last picture.
        ASSERT_GE(drawn.size(), 5u) << "one picture a pass";
        EXPECT_FLOAT_EQ(drawn.back().state.alpha, c.lastAlpha);
        EXPECT_FLOAT_EQ(drawn.back().x, 0.0f);
        EXPECT_FLOAT_EQ(channel->volumes.back(), 0.5f * c.lastAlpha);
        // The fade leaves solid blend, not the light blend the caller had set, so a caller has to
        // choose its blend again.
        EXPECT_EQ(Gfx().GetBlend(), blendSolid);
        EXPECT_FLOAT_EQ(Gfx().GetAlpha(), 1.0f);
        EXPECT_EQ(ccPolledInputState, 0) << "polled input as it was";
    }
}

TEST_F(DrawToolboxTest, AKeyCutsTheScreenFadeShort) {
    // The cast relies on the fixture having installed a scripted pump. The pointer is only
    // borrowed; the platform goes on owning the pump.
    auto* pump = static_cast<platform::ScriptedEventPump*>(platform::Get().pump.get());
    platform::Get().clock = std::make_unique<SteppingClock>(100, pump, SteppingClock::Key, 500);
    // Switched on before the fade so that the check at the end can tell giving back the caller's
    // state from simply switching polled input off.
    ccEnablePolledInput();
    Gfx().Clear();
    // The length is far beyond what ten pictures could cover at this clock's pace, so a short run
    // must come from the key. No channel is given, so the fade has no volume to set.
    ccFadeScreen(100000, 1, nullptr);
    const auto drawn = Images();
    ASSERT_FALSE(drawn.empty());
    EXPECT_LT(drawn.size(), 10u) << "the fade stopped at the key";
    EXPECT_FLOAT_EQ(drawn.back().state.alpha, 0.0f) << "and showed its end state";
    EXPECT_EQ(ccPolledInputState, 1) << "left on, as the caller had it";
    // The state is global and was 0 before this test switched it on.
    ccDisablePolledInput();
}

}  // namespace
