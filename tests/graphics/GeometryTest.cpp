// Vector arithmetic, hit tests, distances and angles of the geometry
// toolkit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Globals.h"
#include "graphics/GeometryHelpers.h"
#include "graphics/TCircle.h"
#include "graphics/TLine.h"
#include "graphics/TVector.h"

namespace {

// Checks free functions and small value types against tables of worked results, with no fixture;
// the one shared value is the global ScreenWidth. Functions that look alike differ in ways callers
// depend on. ccCircleLineIntersect2 leaves out a circle that just touches, while
// ccCircleLineIntersect counts it. CreateFromVectorsSubtracted gives second minus first, while
// ccVectorSubtract gives first minus second. The quad test depends on corner order and the
// triangle test does not.
TEST(GeometryTest, CircleAgainstSegment) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, cx, cy, r;
        int hit;
    };
    // The distance runs to the nearest point of the segment and must be below r. (12, 0) is 2 from
    // the end (10, 0), under 2.5, so it hits; (-3, 0) is 3 from the start and misses.
    const Case cases[] = {
        {"crossing the middle", 0, 0, 10, 0, 5, 1, 2, 1},
        {"touching at exactly r is outside", 0, 0, 10, 0, 5, 2, 2, 0},
        {"beyond the end measures to the end", 0, 0, 10, 0, 12, 0, 2.5, 1},
        {"before the start measures to the start", 0, 0, 10, 0, -3, 0, 2.5, 0},
        {"a segment of no length measures to its point", 4, 4, 4, 4, 5, 4, 1.5, 1},
        {"a far point of no length", 4, 4, 4, 4, 9, 4, 1.5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ccCircleLineIntersect2(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r), c.hit) << c.name;
    }
    // The half width is sqrt(r * r - y * y). A height outside the circle takes the root of 1 - 4 =
    // -3 and gives NaN, so callers must keep y within r; for 5 and 3 it is sqrt(25 - 9) = 4.
    EXPECT_TRUE(std::isnan(ccCircleHalfWidthAtY(1.0f, 2.0f)));
    EXPECT_DOUBLE_EQ(ccCircleHalfWidthAtY(5.0f, 3.0f), 4.0);
}

TEST(GeometryTest, VectorOperations) {
    auto a = TVector::Create(1, 2);
    auto b = TVector::Create(4, 6);
    auto fromAToB = TVector::CreateFromVectorsSubtracted(*a, *b);
    EXPECT_DOUBLE_EQ(fromAToB->x, 3.0) << "second minus first";
    EXPECT_DOUBLE_EQ(fromAToB->CalcLength(), 5.0);

    // Bouncing off a horizontal floor flips the vertical part only.
    auto ball = TVector::Create(3, 4);
    // The argument runs along the surface and is not its normal. Its length of 10 does not scale
    // the result.
    ball->Rebound(*TVector::Create(10, 0));
    EXPECT_NEAR(ball->x, 3.0, 1e-12);
    EXPECT_NEAR(ball->y, -4.0, 1e-12);

    auto turned = TVector::Create(1, 0);
    // The angle is in degrees. A tiny error in it shows up in x directly but in y only squared,
    // hence the looser tolerance for x.
    turned->Rotate(90);
    EXPECT_NEAR(turned->x, 0.0, 1e-7);
    EXPECT_NEAR(turned->y, 1.0, 1e-12);

    // A vector of no length has no direction: the division gives NaN and not zero, so the length
    // has to be checked beforehand.
    auto zero = TVector::Create(0, 0);
    zero->Normalise();
    EXPECT_TRUE(std::isnan(zero->x));
}

TEST(GeometryTest, LineLengthIsOnlyWhatCalcLengthLastFound) {
    auto line = TLine::Create(0, 0, 3, 4);
    EXPECT_DOUBLE_EQ(line->length, 0.0);
    line->CalcLength();
    EXPECT_DOUBLE_EQ(line->length, 5.0);
    // The line now runs from (1, 1) to (7, 9) and is 10 long, but length keeps the old 5 until
    // CalcLength is called again.
    line->SetFromVector(*TVector::Create(6, 8), 1, 1);
    EXPECT_DOUBLE_EQ(line->ex, 7.0);
    EXPECT_DOUBLE_EQ(line->length, 5.0);
}

TEST(GeometryTest, CircleTouchingOrCrossingASegment) {
    struct Case {
        const char* name;
        float cx, cy, r;
        double sx, sy, ex, ey;
        int hit;
    };
    // The nearest point may be an end: (14, 0) is 4 from (10, 0), just over 3.9, and (-13, 1) is
    // sqrt(10) = 3.16 from the start, over 3. For the diagonal the nearest point to (5, 0) is
    // (2.5, 2.5), at 3.54, under 3.6.
    const Case cases[] = {
        {"touching counts", 0, 5, 5, -10, 0, 10, 0, 1},
        {"just clear", 0, 5, 4.9f, -10, 0, 10, 0, 0},
        {"crossing", 0, 1, 2, -10, 0, 10, 0, 1},
        {"segment ending before the circle: its end point", 14, 0, 3.9f, -10, 0, 10, 0, 0},
        {"end point inside", 12, 0, 2.5f, -10, 0, 10, 0, 1},
        {"beyond the start", -13, 1, 3, -10, 0, 10, 0, 0},
        {"segment of no length: its point, inside", 1, 1, 2, 0, 0, 0, 0, 1},
        {"segment of no length: its point, outside", 5, 5, 2, 0, 0, 0, 0, 0},
        {"diagonal segment", 5, 0, 3.6f, 0, 0, 10, 10, 1},
    };
    for (const auto& c : cases) {
        TCircle circle;
        circle.x = c.cx;
        circle.y = c.cy;
        circle.r = c.r;
        const auto line = TLine::Create(c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(ccCircleLineIntersect(circle, *line), c.hit) << c.name;
    }
}

TEST(GeometryTest, PointsInQuadsAndTriangles) {
    struct QuadCase {
        int px, py;
        bool reversed;
        int inside;
    };
    // Points on an edge or a corner, such as (10, 5) and (0, 0), count as outside.
    const QuadCase quads[] = {
        {5, 5, false, 1}, {10, 5, false, 0}, {0, 0, false, 0}, {11, 5, false, 0},
        {1, 9, false, 1}, {5, 5, true, 0},   {1, 9, true, 0},
    };
    // Passing the same corners in the opposite order makes even the centre (5, 5) count as
    // outside, so callers must keep to the order of the second call.
    for (const auto& c : quads) {
        const int inside = c.reversed ? ccGenericPointInQuad(c.px, c.py, 0, 10, 10, 10, 10, 0, 0, 0)
                                      : ccGenericPointInQuad(c.px, c.py, 0, 0, 10, 0, 10, 10, 0, 10);
        EXPECT_EQ(inside, c.inside) << c.px << "," << c.py << (c.reversed ? " reversed" : "");
    }

    // The three corners (0, 0), (10, 0), (0, 10) in both orders.
    const float corners[2][6] = {{0, 0, 10, 0, 0, 10}, {0, 10, 10, 0, 0, 0}};
    struct TriangleCase {
        float px, py;
        int inside;
    };
    // The slanted side is x + y = 10, so (5, 5) lies on it and is outside, while (4.9, 4.9) adds
    // up to 9.8 and is inside. (0, 5) lies on the left side and is outside too.
    const TriangleCase triangles[] = {{1, 1, 1}, {5, 5, 0}, {20, 20, 0}, {0, 5, 0}, {4.9f, 4.9f, 1}, {-1, 1, 0}};
    for (const auto& k : corners) {
        for (const auto& c : triangles) {
            EXPECT_EQ(vqIsInTriangle(c.px, c.py, k[0], k[1], k[2], k[3], k[4], k[5]), c.inside)
                << c.px << "," << c.py << " corners from " << k[0] << "," << k[1];
        }
    }
    EXPECT_EQ(vqIsInTriangle(1, 1, 0, 0, 5, 5, 10, 10), 0) << "a triangle of no area holds nothing";
    EXPECT_EQ(vqIsInTriangle(0, 0, 0, 0, 0, 0, 0, 0), 0);
}

TEST(GeometryTest, RectanglesOverlapOnlyWithSharedArea) {
    struct Case {
        int a[4], b[4];
        int overlap;
    };
    // Each rectangle is x, y, width and height. Starting at 10 only shares an edge; starting at 9
    // shares one unit each way. In the last case the right edge, 2147483600 + 100, is past the int
    // maximum of 2147483647, so the sum needs a wider type to give the right answer.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, 0},
        {{0, 0, 10, 10}, {9, 9, 10, 10}, 1},
        {{0, 0, 10, 10}, {0, 10, 10, 10}, 0},
        {{0, 0, 10, 10}, {-10, 0, 10, 10}, 0},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, 1},
        {{2147483600, 0, 100, 10}, {-2147483600, 0, 100, 10}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ccRectsOverlap(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]), c.overlap)
            << c.b[0] << "," << c.b[1];
}

TEST(GeometryTest, NumbersDistancesAnglesAndPan) {
    struct ZeroCase {
        double value, tolerance;
        int zero;
    };
    // A value equal to the tolerance is not almost zero, yet exact zero passes even with a
    // tolerance of 0.
    const ZeroCase zeros[] = {{0.001, 0.01, 1}, {-0.001, 0.01, 1}, {0.01, 0.01, 0}, {0.0, 0.0, 1}, {1e-9, 0.0, 0}};
    for (const auto& c : zeros) EXPECT_EQ(ccAlmostZero(c.value, c.tolerance), c.zero) << c.value;

    // The coordinates lose their fractions first: (3.9, 4.9) is measured as (3, 4), giving 5 and
    // not about 6.26.
    EXPECT_DOUBLE_EQ(vqGetDistance(0, 0, 3.9f, 4.9f), 5.0);
    EXPECT_DOUBLE_EQ(vqGetDistance(3.9f, 4.9f, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(vqGetDistance(1, 1, 1, 1), 0.0);

    struct AngleCase {
        float angle, wrapped;
    };
    // Only angles beyond 360 either way are reduced, and the sign is kept. Whole turns end on 360
    // and not 0, so 720 gives 360 and -720 gives -360.
    const AngleCase angles[] = {{720, 360}, {361, 1}, {-361, -1}, {360, 360}, {-720, -360}, {1080.5f, 0.5f}, {45, 45}};
    for (const auto& c : angles) EXPECT_FLOAT_EQ(vqWrapAngle(c.angle), c.wrapped) << c.angle;
    // Near 3e12 neighbouring floats are 262144 apart, so taking away 360 at a time would never
    // change the value.
    EXPECT_LE(vqWrapAngle(3.0e12f), 360.0f) << "a huge angle wraps without looping for ever";

    // Pan is x / ScreenWidth - 0.5, so 400 of 800 is the centre. A width of 0 has to be handled
    // before the division.
    ScreenWidth = 800;
    EXPECT_FLOAT_EQ(ccCalcPan(0), -0.5f);
    EXPECT_FLOAT_EQ(ccCalcPan(400), 0.0f);
    EXPECT_FLOAT_EQ(ccCalcPan(800), 0.5f);
    ScreenWidth = 0;
    EXPECT_FLOAT_EQ(ccCalcPan(100), 0.0f) << "no screen yet: the centre";
    // Puts the global back to a usable width for the tests that run after this one.
    ScreenWidth = 800;
}

TEST(GeometryTest, BezierPointsAndVectorShortcuts) {
    struct Case {
        float t, x, y;
    };
    // From (0, 0) to (30, 0) with controls (10, 30) and (20, 30).
    const Case cases[] = {{0, 0, 0}, {1, 30, 0}, {0.5f, 15, 22.5f}, {2, 60, -180}};
    for (const auto& c : cases) {
        // Starts at values no case expects, so an output left unwritten fails. The call takes both
        // end points before the two controls.
        float x = -1, y = -1;
        EXPECT_EQ(ccBezier(0, 0, 30, 0, 10, 30, 20, 30, c.t, x, y), 0);
        EXPECT_FLOAT_EQ(x, c.x) << c.t;
        EXPECT_FLOAT_EQ(y, c.y) << c.t;
    }

    const auto a = TVector::Create(1, 2);
    const auto b = TVector::Create(4, 6);
    EXPECT_DOUBLE_EQ(ccVectorAdd(*a, *b)->y, 8.0);
    const auto difference = ccVectorSubtract(*a, *b);
    EXPECT_DOUBLE_EQ(difference->x, -3.0) << "first minus second";
    EXPECT_DOUBLE_EQ(difference->y, -4.0);
    EXPECT_DOUBLE_EQ(ccVectorMultiply(*b, 0.5f)->x, 2.0);
    EXPECT_DOUBLE_EQ(a->x, 1.0) << "the arguments stay";
}

}  // namespace
