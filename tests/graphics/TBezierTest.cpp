// The Bezier mover steps its parameter forward or back, wraps or stops at
// the ends, keeps a steady pixel speed with speed correction (and a step
// of 0 where the curve stands still), draws its curve with the handles,
// and saves its whole state to 64 bytes.
#include "graphics/TBezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "platform/Stream.h"

namespace {

using platform::DrawCall;
using TBezierTest = gfxtest::EffectsTest;

// An arch from (0, 0) up over to (100, 0): the handles stand at (0, 100)
// and (100, 100), so the top, at t = 0.5, is (50, 75).
void Arch(TBezier& curve, float speed, int correct, int backward, int wrap) {
    curve.Init(0, 0, 0, 100, 100, 100, 100, 0, speed, correct, backward, wrap);
}

// A reference worked out in double, apart from the mover: the cubic with the zero coordinates left
// out. x has no terms for the first two points, y none for the two ends, and 3 x 100 gives the
// 300. At t = 0.5, x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 = 75.
void ArchPoint(double t, float& x, float& y) {
    const double u = 1.0 - t;
    x = static_cast<float>(300.0 * u * t * t + 100.0 * t * t * t);
    y = static_cast<float>(300.0 * u * u * t + 300.0 * u * t * t);
}

uint32_t Bits(float value) {
    uint32_t bits = 0;
    // Comparing bit patterns tells 0 from -0, which == on floats does not, and lets a NaN equal
    // itself.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST_F(TBezierTest, TheCurvePointMatchesTheArchAlsoOutsideItsEnds) {
    TBezier curve;
    Arch(curve, 0.0f, 0, 0, 1);
    // Parameters beyond 0 to 1 matter because a tick reports its point before t is held or
    // wrapped, as at 1.2 in the next test.
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f, 1.5f, -0.5f}) {
        float x = 0, y = 0, ex = 0, ey = 0;
        curve.GetPoint(t, x, y);
        ArchPoint(t, ex, ey);
        EXPECT_NEAR(x, ex, 1e-3) << t;
        EXPECT_NEAR(y, ey, 1e-3) << t;
    }
    float x = 0, y = 0;
    curve.GetPoint(0.5f, x, y);
    EXPECT_FLOAT_EQ(x, 50.0f);
    EXPECT_FLOAT_EQ(y, 75.0f);
}

TEST_F(TBezierTest, StepsTickByTickAndWrapsOrStopsAtTheEnds) {
    struct Step {
        float t;          // stored after the tick
        float pointAt;    // the parameter of the position it reports
        int finished;
    };
    struct Case {
        const char* name;
        float speed;
        int backward, wrap;
        std::vector<Step> steps;
    };
    // From 0.9 a step of 0.3 gives 1.2: the point is taken there, then t goes to 0 when wrapping
    // or to 1 when stopping. Held at 1, t steps to 1.3 and back each tick. Landing exactly on 1 is
    // not past it, so t stays there for that tick; 0.25 is exact in binary, so four steps do land
    // on it. Finished means that t stands at 1: a backward mover is finished on wrapping to 1, but
    // not when held at 0.
    const Case cases[] = {
        {"forward and wrapping: past 1 back to 0, never finished",
         0.3f, 0, 1, {{0.3f, 0.3f, 0}, {0.6f, 0.6f, 0}, {0.9f, 0.9f, 0}, {0.0f, 1.2f, 0}, {0.3f, 0.3f, 0}}},
        {"forward and wrapping: finished only when a step lands on 1",
         0.25f, 0, 1, {{0.25f, 0.25f, 0}, {0.5f, 0.5f, 0}, {0.75f, 0.75f, 0}, {1.0f, 1.0f, 1}, {0.0f, 1.25f, 0}}},
        {"forward and stopping: held at 1, shown one step beyond",
         0.3f, 0, 0, {{0.3f, 0.3f, 0}, {0.6f, 0.6f, 0}, {0.9f, 0.9f, 0}, {1.0f, 1.2f, 1}, {1.0f, 1.3f, 1}, {1.0f, 1.3f, 1}}},
        {"backward and wrapping: below 0 to 1, then finished", 0.3f, 1, 1, {{1.0f, -0.3f, 1}, {0.7f, 0.7f, 0}}},
        {"backward and stopping at the start stays there", 0.3f, 1, 0, {{0.0f, -0.3f, 0}, {0.0f, -0.3f, 0}}},
    };
    for (const auto& c : cases) {
        TBezier curve;
        Arch(curve, c.speed, 0, c.backward, c.wrap);
        EXPECT_FLOAT_EQ(curve.currSpeed, c.speed) << c.name << ": without correction the step is the speed";
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            float x = 0, y = 0, ex = 0, ey = 0;
            // MovePoint and Logic take turns on the same mover, so the run fits the table only if
            // both take the same step.
            if (i % 2 == 0) {
                curve.MovePoint(x, y);
            } else {
                curve.Logic(x, y);
            }
            ArchPoint(c.steps[i].pointAt, ex, ey);
            EXPECT_NEAR(curve.t, c.steps[i].t, 1e-5) << c.name << " tick " << i + 1;
            EXPECT_NEAR(x, ex, 1e-2) << c.name << " tick " << i + 1;
            EXPECT_NEAR(y, ey, 1e-2) << c.name << " tick " << i + 1;
            EXPECT_FLOAT_EQ(curve.x, x) << c.name;
            EXPECT_EQ(curve.IsFinished(), c.steps[i].finished) << c.name << " tick " << i + 1;
        }
    }
}

TEST_F(TBezierTest, SpeedCorrectionKeepsASteadyPixelSpeedFromTheSecondTick) {
    TBezier curve;
    Arch(curve, 2.0f, 1, 0, 0);
    float x = 0, y = 0;
    // With correction on, currSpeed is still 0 at the first tick. The tick moves by 0 and then
    // works out the step for the next one: the wanted distance divided by the slope at t. That
    // slope is 3 x 100 at the start but 150 at the top, where the step has to double to 2 / 150.
    curve.MovePoint(x, y);
    EXPECT_FLOAT_EQ(x, 0.0f) << "a new mover has no step yet";
    EXPECT_FLOAT_EQ(y, 0.0f);
    // At the start the arch leaves at 300 pixels per unit of t.
    EXPECT_NEAR(curve.currSpeed, 2.0f / 300.0f, 1e-6);
    float lastX = x, lastY = y;
    int ticks = 1;
    double shortest = 1e9, longest = 0;
    while (curve.IsFinished() == 0 && ticks < 1000) {
        curve.MovePoint(x, y);
        // The finishing tick is left out because its point may lie past the curve's end, at a t
        // above 1.
        if (curve.IsFinished() == 0) {
            const double step = std::hypot(x - lastX, y - lastY);
            shortest = std::min(shortest, step);
            longest = std::max(longest, step);
        }
        lastX = x;
        lastY = y;
        ++ticks;
    }
    EXPECT_GT(shortest, 1.9) << "about 2 pixels a tick all along";
    EXPECT_LT(longest, 2.1);
    // The arch is about 200 pixels long: about 100 ticks, where a fixed
    // step would not care about its length.
    EXPECT_NEAR(ticks, 100, 4);
}

TEST_F(TBezierTest, WhereTheCurveStandsStillTheCorrectedStepIsZero) {
    struct Case {
        const char* name;
        int points[8];
        float t;
    };
    // The slope at the start is 3 x (b - a), which is 0 when the handle sits on the start point.
    // In the second case the curve moves on elsewhere, but a step of 0 leaves t at 0, so the mover
    // stays where it began.
    const Case cases[] = {
        {"all four points on one spot", {50, 50, 50, 50, 50, 50, 50, 50}, 0.0f},
        {"a handle on the start point, at the start", {10, 10, 10, 10, 90, 40, 90, 10}, 0.0f},
    };
    for (const auto& c : cases) {
        TBezier curve;
        const int* p = c.points;
        curve.Init(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], 3.0f, 1, 0, 1);
        curve.t = c.t;
        float x = 0, y = 0;
        for (int tick = 0; tick < 3; ++tick) curve.MovePoint(x, y);
        EXPECT_EQ(curve.currSpeed, 0.0f) << c.name;
        // Dividing the speed of 3 by a slope of 0 would give an infinite step, and the next point
        // would no longer be a finite number.
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << c.name;
        EXPECT_FLOAT_EQ(x, static_cast<float>(p[0])) << c.name;
    }
}

TEST_F(TBezierTest, SavesAndLoadsAllSixteenFieldsBitForBit) {
    TBezier saved;
    // Values such as 0.1 and 1 / 3 have no exact binary form, so rounding them on the way to the
    // stream would change their bits.
    Arch(saved, 0.015625f, 1, 1, 0);
    saved.t = 0.1f;
    saved.x = -3.5e-7f;
    saved.y = 1234.5678f;
    saved.currSpeed = 1.0f / 3.0f;
    platform::MemoryStream stream;
    saved.Save(stream);
    ASSERT_EQ(stream.Data().size(), 64u);
    const auto& bytes = stream.Data();
    const uint8_t header[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x42};   // 0, 0, 0, 100
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 16), std::vector<uint8_t>(header, header + 16));
    // Offset 52 is 13 x 4, just behind the floats. The three integers that follow are speedCorr,
    // goBackward and reset, which holds the wrap flag given to Init as 0.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 52, bytes.end()),
              (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));

    TBezier loaded;
    stream.Seek(0);
    loaded.Load(stream);
    const float TBezier::*floats[] = {&TBezier::ax, &TBezier::ay, &TBezier::bx, &TBezier::by, &TBezier::cx,
                                      &TBezier::cy, &TBezier::dx, &TBezier::dy, &TBezier::t, &TBezier::x,
                                      &TBezier::y, &TBezier::baseSpeed, &TBezier::currSpeed};
    for (auto field : floats) EXPECT_EQ(Bits(loaded.*field), Bits(saved.*field));
    EXPECT_EQ(loaded.speedCorr, 1);
    EXPECT_EQ(loaded.goBackward, 1);
    EXPECT_EQ(loaded.reset, 0);

    // Four bytes short, the stream ends before the last integer, and Load must raise an error
    // instead of accepting it.
    platform::MemoryStream cut(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 60));
    EXPECT_EQ(gfxtest::ErrorOf([&] { loaded.Load(cut); }), "Error reading from stream");
}

TEST_F(TBezierTest, DrawsBothHandlesAndTheCurveInAHundredAndOneSamples) {
    TBezier curve;
    Arch(curve, 0.1f, 0, 0, 1);
    Gfx().SetColor(200, 150, 20);
    curve.DrawCurve();
    const auto lines = Calls(DrawCall::Line);
    const auto dots = Calls(DrawCall::Rect);
    // Two handle lines and 101 segments: the first segment runs from the start point to the sample
    // at t = 0, so it has no length, and a hundred more join the samples.
    ASSERT_EQ(lines.size(), 103u);
    ASSERT_EQ(dots.size(), 101u);
    // The handles first: a to b, c to d, each with its last pixel.
    EXPECT_FLOAT_EQ(lines[0].y2, 100.0f);
    EXPECT_FLOAT_EQ(lines[1].x, 100.0f);
    EXPECT_FLOAT_EQ(lines[1].y2, 0.0f);
    for (const auto& line : lines) EXPECT_TRUE(line.lastPixel);
    // Then a chain of segments from the start through every sample.
    EXPECT_FLOAT_EQ(lines[2].x, 0.0f);
    EXPECT_FLOAT_EQ(lines[2].x2, 0.0f);
    for (std::size_t i = 3; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i].x, lines[i - 1].x2);
        EXPECT_FLOAT_EQ(lines[i].y, lines[i - 1].y2);
    }
    EXPECT_NEAR(dots[50].x, 49.0f, 1e-3) << "3 x 3 around the top at (50, 75)";
    EXPECT_NEAR(dots[50].y, 74.0f, 1e-3);
    EXPECT_FLOAT_EQ(dots[50].w, 3.0f);
    // Near the end y falls by about 300 per unit of t, so a dot within 0.01 of -1 puts t within
    // about 0.00003 of 1.
    EXPECT_NEAR(dots[100].y, -1.0f, 1e-2) << "the last sample just short of the end";
    EXPECT_GT(dots[100].y, -1.0f);
    EXPECT_EQ(dots[100].state.r, 200) << "in the caller's colour";
    EXPECT_FLOAT_EQ(curve.t, 0.0f) << "drawing leaves the mover where it was";
}

TEST_F(TBezierTest, TheTestCurveDragsTheHandlesWithTheHeldButtons) {
    struct Case {
        const char* name;
        int b1, b2;
        float bx, by, cx, cy;
    };
    const Case cases[] = {
        {"no button: the handles stay", 0, 0, 0, 100, 100, 100},
        {"left: the first handle to the pointer", 1, 0, 321, 123, 100, 100},
        {"right: the second handle", 0, 1, 0, 100, 321, 123},
        {"both", 1, 1, 321, 123, 321, 123},
    };
    for (const auto& c : cases) {
        TBezier curve;
        Arch(curve, 0.1f, 0, 0, 1);
        Game->Mouse->x = 321;
        Game->Mouse->y = 123;
        Game->Mouse->b1 = c.b1;
        Game->Mouse->b2 = c.b2;
        // Drops the calls recorded for the case before, or the count of 101 dots would grow from
        // case to case.
        Gfx().Clear();
        curve.TestCurve(10, 20, 700, 500);
        EXPECT_FLOAT_EQ(curve.ax, 10.0f) << c.name;
        EXPECT_FLOAT_EQ(curve.dy, 500.0f) << c.name;
        EXPECT_FLOAT_EQ(curve.bx, c.bx) << c.name;
        EXPECT_FLOAT_EQ(curve.by, c.by) << c.name;
        EXPECT_FLOAT_EQ(curve.cx, c.cx) << c.name;
        EXPECT_FLOAT_EQ(curve.cy, c.cy) << c.name;
        EXPECT_EQ(Calls(DrawCall::Rect).size(), 101u) << c.name << ": and draws it";
        float x = 0, y = 0;
        // At t = 1 the curve is at its end point whatever the handles are, so 700 holds in all
        // four cases. GetCurrentPoint reads the place at t without taking a step.
        curve.t = 1.0f;
        curve.GetCurrentPoint(x, y);
        EXPECT_FLOAT_EQ(x, 700.0f) << c.name;
    }
}

}  // namespace
