// Vector arithmetic and the circle-segment test of the geometry toolkit.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/GeometryHelpers.h"
#include "graphics/TLine.h"
#include "graphics/TVector.h"

namespace {

TEST(GeometryTest, CircleAgainstSegment) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, cx, cy, r;
        int hit;
    };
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
    ball->Rebound(*TVector::Create(10, 0));
    EXPECT_NEAR(ball->x, 3.0, 1e-12);
    EXPECT_NEAR(ball->y, -4.0, 1e-12);

    auto turned = TVector::Create(1, 0);
    turned->Rotate(90);
    EXPECT_NEAR(turned->x, 0.0, 1e-7);
    EXPECT_NEAR(turned->y, 1.0, 1e-12);

    auto zero = TVector::Create(0, 0);
    zero->Normalise();
    EXPECT_TRUE(std::isnan(zero->x));
}

TEST(GeometryTest, LineLengthIsOnlyWhatCalcLengthLastFound) {
    auto line = TLine::Create(0, 0, 3, 4);
    EXPECT_DOUBLE_EQ(line->length, 0.0);
    line->CalcLength();
    EXPECT_DOUBLE_EQ(line->length, 5.0);
    line->SetFromVector(*TVector::Create(6, 8), 1, 1);
    EXPECT_DOUBLE_EQ(line->ex, 7.0);
    EXPECT_DOUBLE_EQ(line->length, 5.0);
}

}  // namespace
