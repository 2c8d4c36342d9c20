// Sprites move by Delta, animate their frames, glow and draw with their
// transform, tint, shadow and light pass, and leave the drawing state as
// the rest of the screen expects it.
#include "graphics/TSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TColor.h"
#include "graphics/TSineCounter.h"

namespace {

using gfxtest::EffectsTest;
using TSpriteTest = EffectsTest;

// The position moves first, with the old velocity, then gravity changes the velocity, both scaled
// by Delta. With ygravity 1 and three whole ticks, y gains 0, 1 and 2 and ends at 3 with dy 3;
// with gravity first it would end at 6.
TEST_F(TSpriteTest, MovesByVelocityThenGravityEachTick) {
    struct Case {
        const char* name;
        float dx, dy, xgravity, ygravity;
        std::vector<float> deltas;
        float x, y, endDx, endDy;
    };
    const Case cases[] = {
        {"a fractional tick moves by its fraction", 1.0f, 0.0f, 0.0f, 0.5f, {0.4f}, 0.4f, 0.0f, 1.0f, 0.2f},
        {"position uses the velocity from before the tick", 0.0f, 0.0f, 0.0f, 1.0f, {1, 1, 1}, 0.0f, 3.0f, 0.0f, 3.0f},
        {"whole ticks and a last fraction", 2.0f, -1.0f, 0.0f, 0.0f, {1, 1, 0.5f}, 5.0f, -2.5f, 2.0f, -1.0f},
        {"sideways gravity", 0.0f, 0.0f, -0.5f, 0.0f, {1, 1}, -0.5f, 0.0f, -1.0f, 0.0f},
        {"a zero tick changes nothing", 3.0f, 3.0f, 1.0f, 1.0f, {0.0f}, 0.0f, 0.0f, 3.0f, 3.0f},
    };
    for (const auto& c : cases) {
        // Both sprites get the same motion. Move works on x and y, MoveOriginalCoords on ox and
        // oy, and both change dx and dy, so calling the two on one sprite would apply gravity
        // twice in a tick.
        TSprite moved, unscaled;
        for (TSprite* s : {&moved, &unscaled}) {
            s->dx = c.dx;
            s->dy = c.dy;
            s->xgravity = c.xgravity;
            s->ygravity = c.ygravity;
        }
        for (float d : c.deltas) {
            Delta = d;
            moved.Move();
            unscaled.MoveOriginalCoords();
        }
        EXPECT_FLOAT_EQ(moved.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(moved.y, c.y) << c.name;
        EXPECT_FLOAT_EQ(moved.dx, c.endDx) << c.name;
        EXPECT_FLOAT_EQ(moved.dy, c.endDy) << c.name;
        EXPECT_FLOAT_EQ(unscaled.ox, c.x) << c.name << " (unscaled coordinates)";
        EXPECT_FLOAT_EQ(unscaled.oy, c.y) << c.name << " (unscaled coordinates)";
        EXPECT_FLOAT_EQ(unscaled.x, 0.0f) << c.name << " (the position stays)";
        EXPECT_FLOAT_EQ(unscaled.dy, c.endDy) << c.name;
    }
}

// The shadow is drawn before the image, 3 right and 3 down, in black at half the sprite's alpha
// (0.5 * 0.3 = 0.15); the light pass comes after the image. A glow of 0.5 becomes a grey of 127,
// since 127.5 is cut, while a tint goes into both passes in full and its own alpha of 0.2 has no
// effect.
TEST_F(TSpriteTest, DrawsWithItsTransformTintShadowAndGlowAndRestoresTheState) {
    struct Draw {
        float x, y;
        int blend;
        int r, g, b;
        float alpha;
        float scale = 1.0f;
        float rotation = 0.0f;
    };
    struct Case {
        const char* name;
        void (*setup)(TSprite&);
        std::vector<Draw> draws;
        // Draw does not put the caller's colour back in every case: a light pass leaves white
        // behind, and in the case with UseAlpha 0 the sprite's alpha of 0.3 stays set. Code that
        // draws next must not count on its earlier colour.
        int r, g, b;   // drawing colour afterwards
        float alpha;   // drawing alpha afterwards
    };
    using platform::ALPHABLEND;
    using platform::LIGHTBLEND;
    const Case cases[] = {
        {"plain: once at its position, colour untouched", [](TSprite&) {},
         {{100, 50, ALPHABLEND, 10, 20, 30, 1.0f}}, 10, 20, 30, 1.0f},
        {"invisible: nothing, glow or not",
         [](TSprite& s) {
             s.visible = 0;
             s.SetGlow(1, 0.5f, 0, 0, 1);
         },
         {}, 10, 20, 30, 1.0f},
        {"constant glow adds a light pass in the glow's grey",
         [](TSprite& s) { s.SetGlow(1, 0.5f, 0, 0, 1); },
         {{100, 50, ALPHABLEND, 10, 20, 30, 1.0f}, {100, 50, LIGHTBLEND, 127, 127, 127, 1.0f}}, 255, 255, 255,
         1.0f},
        {"a tint colours the light pass too",
         [](TSprite& s) {
             s.Color = TColor::Create(255, 0, 0, 0.2f);
             s.SetGlow(1, 0.5f, 0, 0, 1);
         },
         {{100, 50, ALPHABLEND, 255, 0, 0, 1.0f}, {100, 50, LIGHTBLEND, 255, 0, 0, 1.0f}}, 255, 255, 255, 1.0f},
        {"shadow takes its alpha times the sprite's, whatever UseAlpha says",
         [](TSprite& s) {
             s.Shadow = 1;
             s.UseAlpha = 0;
             s.Alpha = 0.3f;
         },
         {{103, 53, ALPHABLEND, 0, 0, 0, 0.15f}, {100, 50, ALPHABLEND, 10, 20, 30, 0.3f}}, 10, 20, 30, 0.3f},
        {"scale is base times own, with rotation and alpha",
         [](TSprite& s) {
             s.ScaleX = s.ScaleY = 2.0f;
             s.BaseScaleX = s.BaseScaleY = 1.5f;
             s.Rotation = 45.0f;
             s.Alpha = 0.5f;
         },
         {{100, 50, ALPHABLEND, 10, 20, 30, 0.5f, 3.0f, 45.0f}}, 10, 20, 30, 1.0f},
        {"offset moves image and shadow",
         [](TSprite& s) {
             s.UseOffset = 1;
             s.offx = 10;
             s.offy = -5;
             s.Shadow = 1;
         },
         {{113, 48, ALPHABLEND, 0, 0, 0, 0.5f}, {110, 45, ALPHABLEND, 10, 20, 30, 1.0f}}, 10, 20, 30, 1.0f},
        {"rounded drawing rounds the image, not the shadow",
         [](TSprite& s) {
             // x rounds from 100.5 to 101 and y from 50.4 to 50; the shadow keeps the fractions,
             // 100.5 + 3 = 103.5.
             s.RoundCoords = 1;
             s.x = 100.5f;
             s.y = 50.4f;
             s.Shadow = 1;
         },
         {{103.5f, 53.4f, ALPHABLEND, 0, 0, 0, 0.5f}, {101, 50, ALPHABLEND, 10, 20, 30, 1.0f}}, 10, 20, 30, 1.0f},
    };
    for (const auto& c : cases) {
        Gfx().Clear();
        Gfx().SetBlend(platform::ALPHABLEND);
        // (10, 20, 30) marks the caller's colour: where a case expects it, the pass set no colour
        // of its own.
        Gfx().SetColor(10, 20, 30);
        Gfx().SetAlpha(1.0f);
        auto sprite = TSprite::Create(Picture(40, 40, 1), 100.0f, 50.0f);
        c.setup(*sprite);
        sprite->Draw();

        const auto draws = Images();
        ASSERT_EQ(draws.size(), c.draws.size()) << c.name;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const auto& got = draws[i];
            const auto& want = c.draws[i];
            EXPECT_FLOAT_EQ(got.x, want.x) << c.name << " draw " << i;
            EXPECT_FLOAT_EQ(got.y, want.y) << c.name << " draw " << i;
            EXPECT_EQ(got.state.blend, want.blend) << c.name << " draw " << i;
            EXPECT_EQ(got.state.r, want.r) << c.name << " draw " << i;
            EXPECT_EQ(got.state.g, want.g) << c.name << " draw " << i;
            EXPECT_EQ(got.state.b, want.b) << c.name << " draw " << i;
            EXPECT_FLOAT_EQ(got.state.alpha, want.alpha) << c.name << " draw " << i;
            EXPECT_FLOAT_EQ(got.state.scaleX, want.scale) << c.name << " draw " << i;
            EXPECT_FLOAT_EQ(got.state.rotation, want.rotation) << c.name << " draw " << i;
        }
        const auto& after = Gfx().State();
        EXPECT_EQ(after.blend, platform::ALPHABLEND) << c.name;
        EXPECT_EQ(after.r, c.r) << c.name;
        EXPECT_EQ(after.g, c.g) << c.name;
        EXPECT_EQ(after.b, c.b) << c.name;
        EXPECT_FLOAT_EQ(after.alpha, c.alpha) << c.name;
        EXPECT_FLOAT_EQ(after.scaleX, 1.0f) << c.name;
        EXPECT_FLOAT_EQ(after.scaleY, 1.0f) << c.name;
        EXPECT_FLOAT_EQ(after.rotation, 0.0f) << c.name;
        EXPECT_EQ(sprite->AlternativeImage, nullptr) << c.name;
    }
}

// The other picture serves for one call, so DrawLight must not leave it in place for the Draw that
// follows. The blend mode starts as solid and ends as alpha: it is left at a fixed mode, not put
// back to the caller's.
TEST_F(TSpriteTest, LightPassDrawsTheOtherPictureOnceThenItsOwnAgain) {
    auto own = Picture(40, 40, 1);
    auto other = Picture(20, 20, 1);
    auto sprite = TSprite::Create(own, 10.0f, 10.0f);
    Gfx().SetBlend(platform::SOLIDBLEND);
    EXPECT_EQ(sprite->DrawLight(1.0f, 1.0f, 0.5f, 0.0f, other), 1);
    sprite->Draw();
    const auto draws = Images();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].image, other->image.get());
    EXPECT_EQ(draws[0].state.blend, platform::LIGHTBLEND);
    EXPECT_EQ(draws[0].state.g, 127);
    EXPECT_EQ(draws[1].image, own->image.get());
    EXPECT_EQ(Gfx().State().blend, platform::ALPHABLEND);
}

int hookCalls = 0;
int CountHook(TSprite&) { return ++hookCalls; }

// Counting down, the frame follows from how far the counter has run: length 8 and 4 frames make 2
// ticks a frame, so counter 6 shows frame 1. Reaching 0 in a loop wraps to 8, reports 1 and calls
// the hook. Ping-pong turns round on ticks 8 and 14 and calls no hook.
TEST_F(TSpriteTest, FrameAnimationRunsLoopsStopsAndBounces) {
    struct Case {
        const char* name;
        int frames, length, counterDir, loop, loopCount, pingPong;
        float start;
        std::vector<int> frames_;   // frame after each tick
        std::vector<int> bounds;    // result of each tick
        // The second of two passes ends on tick 8 with result 1 but no hook call; the hook follows
        // on ticks 9 and 10. Without looping it is called in the ending tick itself and again in
        // the next.
        std::vector<int> hooks;     // hook calls so far after each tick
    };
    const Case cases[] = {
        {"looping: wraps at 0, calls the hook, plays 0..3 again", 4, 8, 0, 1, 0, 0, 8.0f,
         {0, 1, 1, 2, 2, 3, 3, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"two passes: the second end stops on the last frame, then reports every tick", 4, 4, 0, 1, 2, 0, 4.0f,
         {1, 2, 3, 0, 1, 2, 3, 3, 3, 3},
         {0, 0, 0, 1, 0, 0, 0, 1, 1, 1},
         {0, 0, 0, 1, 1, 1, 1, 1, 2, 3}},
        {"not looping: stays on the last frame", 4, 4, 0, 0, 0, 0, 4.0f,
         {1, 2, 3, 3, 3},
         {0, 0, 0, 1, 1},
         {0, 0, 0, 1, 2}},
        {"counting up, ping-pong: forward, backward, forward", 4, 8, 1, 1, 0, 1, 0.0f,
         {0, 1, 1, 2, 2, 3, 3, 3, 2, 2, 1, 1, 0, 1, 1, 2},
         {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        hookCalls = 0;
        TSprite sprite;
        sprite.FramesTotal = c.frames;
        sprite.AnimLength = c.length;
        sprite.FrameLength = static_cast<float>(c.length) / static_cast<float>(c.frames);
        sprite.AnimCounterDir = c.counterDir;
        sprite.Loop = c.loop;
        sprite.LoopCount = c.loopCount;
        sprite.PingPong = c.pingPong;
        sprite.AnimCounter = c.start;
        sprite.AnimStoppedFunction = &CountHook;
        std::vector<int> frames, bounds, hooks;
        for (std::size_t tick = 0; tick < c.frames_.size(); ++tick) {
            bounds.push_back(sprite.ManageAnim());
            frames.push_back(sprite.frame);
            hooks.push_back(hookCalls);
        }
        EXPECT_EQ(frames, c.frames_) << c.name;
        EXPECT_EQ(bounds, c.bounds) << c.name;
        EXPECT_EQ(hooks, c.hooks) << c.name;
    }
}

// FrameLength is not set here, and the frame still changes every 25 ticks. A boundary belongs to
// the later frame: at tick 25 the counter is 75, not above it, and frame 1 shows.
TEST_F(TSpriteTest, FourFramesOverOneHundredTicksChangeAtEachQuarter) {
    hookCalls = 0;
    TSprite sprite;
    sprite.FramesTotal = 4;
    sprite.AnimLength = 100;
    sprite.AnimCounter = 100.0f;
    sprite.AnimStoppedFunction = &CountHook;
    for (int tick = 1; tick <= 99; ++tick) {
        ASSERT_EQ(sprite.ManageAnim(), 0) << tick;
        const float counter = 100.0f - static_cast<float>(tick);
        const int expected = counter > 75 ? 0 : counter > 50 ? 1 : counter > 25 ? 2 : 3;
        ASSERT_EQ(sprite.frame, expected) << "counter " << counter;
    }
    EXPECT_EQ(sprite.ManageAnim(), 1);
    // The counter is back at full length in the same tick that uses it up, so the next pass loses
    // no tick. Loop was left at its default.
    EXPECT_FLOAT_EQ(sprite.AnimCounter, 100.0f);
    EXPECT_EQ(hookCalls, 1);
}

// FramesTotal keeps its default, which leaves nothing to animate: counter and frame stay and no
// end is reported, so a still sprite can go through ManageAnim like the others.
TEST_F(TSpriteTest, OneFrameAnimationIsLeftAlone) {
    TSprite sprite;
    sprite.AnimCounter = 5.0f;
    sprite.frame = 2;
    EXPECT_EQ(sprite.ManageAnim(), 0);
    EXPECT_FLOAT_EQ(sprite.AnimCounter, 5.0f);
    EXPECT_EQ(sprite.frame, 2);
}

// 1000 ms is 200 ticks, 50 for each of four frames. Forward play starts a countdown at 200 and a
// count up at 0. In reverse they start from the other end, but the countdown at 0.01, just above
// the 0 at which a pass is over.
TEST_F(TSpriteTest, SetupAnimTimesInTicksAndStartsFromThePlayDirection) {
    struct Case {
        int counterDir, reverse;
        float start;
    };
    const Case cases[] = {{0, 0, 200.0f}, {0, 1, 0.01f}, {1, 0, 0.0f}, {1, 1, 200.0f}};
    for (const auto& c : cases) {
        TSprite sprite;
        sprite.SetupAnim(4, 1000, c.counterDir, c.reverse, 0, 0, 1);
        EXPECT_EQ(sprite.AnimLength, 200);
        EXPECT_FLOAT_EQ(sprite.FrameLength, 50.0f);
        EXPECT_FLOAT_EQ(sprite.AnimCounter, c.start) << c.counterDir << "/" << c.reverse;
    }
}

TEST_F(TSpriteTest, GlowDecaysToExactlyZeroOrPulsesBetweenItsLimits) {
    struct Case {
        const char* name;
        int mode;
        float glow, speed, low, high;
        int ticks;
        float expected;
    };
    const Case cases[] = {
        {"decay: three ticks", 2, 1.0f, 0.3f, 0, 1, 3, 0.1f},
        {"decay: the fourth tick stops at 0", 2, 1.0f, 0.3f, 0, 1, 4, 0.0f},
        {"decay: never below 0", 2, 1.0f, 0.3f, 0, 1, 9, 0.0f},
        {"pulse: top at 90 degrees", 3, 0.0f, 1.0f, 0.2f, 0.8f, 90, 0.8f},
        {"pulse: halfway up at 30 degrees", 3, 0.0f, 1.0f, 0.2f, 0.8f, 30, 0.5f},
        {"pulse: back at the bottom at 180 degrees", 3, 0.0f, 1.0f, 0.2f, 0.8f, 180, 0.2f},
        {"constant: unchanged", 1, 0.6f, 0.3f, 0, 1, 10, 0.6f},
    };
    for (const auto& c : cases) {
        TSprite sprite;
        sprite.SetGlow(c.mode, c.glow, c.speed, c.low, c.high);
        for (int i = 0; i < c.ticks; ++i) sprite.ManageGlow();
        EXPECT_NEAR(sprite.Glow, c.expected, 1e-4) << c.name;
        EXPECT_GE(sprite.Glow, 0.0f) << c.name;
    }
}

// A sprite is out once its rectangle is wholly past an edge; touching the edge still counts as in.
// With the handle in the middle, x = -20 puts the right side at -20 + 20 = 0 and is in, while
// -20.5 is out. With the handle at the corner the limits are -40 and 800.
TEST_F(TSpriteTest, OutOfBoundsUsesTheHandleAndTheUnscaledSize) {
    struct Case {
        int mid;
        float x, y;
        int out;
    };
    const Case cases[] = {
        {1, -20.0f, 300.0f, 0}, {1, -20.5f, 300.0f, 1}, {1, 820.0f, 300.0f, 0}, {1, 820.5f, 300.0f, 1},
        {1, 400.0f, -20.0f, 0}, {1, 400.0f, 620.5f, 1}, {0, -40.0f, 300.0f, 0}, {0, -40.5f, 300.0f, 1},
        {0, 800.0f, 300.0f, 0}, {0, 800.5f, 300.0f, 1}, {0, 400.0f, 600.0f, 0}, {0, 400.0f, 600.5f, 1},
    };
    for (const auto& c : cases) {
        auto sprite = TSprite::Create(Picture(40, 40, c.mid), c.x, c.y);
        // At this scale the picture would be drawn 4 pixels wide, yet the limits stay those of 40
        // pixels, so a shrunken sprite counts as inside for longer than it can be seen.
        sprite->ScaleX = sprite->ScaleY = 0.1f;
        EXPECT_EQ(sprite->OutOfBounds(), c.out) << "mid " << c.mid << " at " << c.x << ", " << c.y;
    }
}

// In a ring a sprite must let go of its attachment before killing it, or the two would call each
// other without end. Clearing the pointers also breaks a cycle of shared pointers that would
// otherwise keep both sprites alive.
TEST_F(TSpriteTest, KillEndsAttachedSpritesOnceEvenInARing) {
    auto first = std::make_shared<TSprite>();
    auto second = std::make_shared<TSprite>();
    auto third = std::make_shared<TSprite>();
    first->AttachedSprite = second;
    second->AttachedSprite = first;   // a ring
    third->AttachedSprite = std::make_shared<TSprite>();
    second->KillAttachedSprite = 1;

    first->Kill();
    EXPECT_EQ(first->AttachedSprite, nullptr);
    EXPECT_EQ(second->AttachedSprite, nullptr);
    first->Kill();   // a second kill is harmless

    // Taken before the kill, since Kill clears third's pointer, the other owner of this sprite.
    auto carried = third->AttachedSprite;
    // This attachment serves as the sign: a kill that reached carried would clear it.
    carried->AttachedSprite = std::make_shared<TSprite>();
    third->KillAttachedSprite = 0;
    third->Kill();
    EXPECT_EQ(third->AttachedSprite, nullptr) << "forgotten";
    EXPECT_NE(carried->AttachedSprite, nullptr) << "but not killed";
}

}  // namespace
