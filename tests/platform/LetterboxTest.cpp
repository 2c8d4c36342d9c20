/*
 * Checks how the 800 x 600 logical screen is placed in an outer area of another size, and how
 * pixel positions are converted between the two. The box from the fitting step is the input for
 * both conversions.
 */
#include <gtest/gtest.h>

#include "platform/Letterbox.h"

using platform::FitLogicalScreen;
using platform::Letterbox;

// The smaller of the two scales decides. For 1920 x 1080 that is 1080 / 600 = 1.8, so the width is
// 1440 and the remaining 480 pixels make two bars of 240. An empty outer area gives the unscaled
// box.
TEST(Letterbox, FitsTheLogicalShapeCentred) {
    struct Case {
        int outerW, outerH;
        Letterbox expected;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1000, 600, {100, 0, 800, 600}},     // bars left and right
        {800, 700, {0, 50, 800, 600}},       // bars above and below
        {1600, 1200, {0, 0, 1600, 1200}},    // scaled, no bars
        {1920, 1080, {240, 0, 1440, 1080}},
        {0, 0, {0, 0, 800, 600}},            // nothing to fit into
    };
    for (const Case& c : cases) {
        Letterbox box = FitLogicalScreen(c.outerW, c.outerH);
        EXPECT_EQ(box.x, c.expected.x) << c.outerW << "x" << c.outerH;
        EXPECT_EQ(box.y, c.expected.y) << c.outerW << "x" << c.outerH;
        EXPECT_EQ(box.w, c.expected.w) << c.outerW << "x" << c.outerH;
        EXPECT_EQ(box.h, c.expected.h) << c.outerW << "x" << c.outerH;
    }
}

TEST(Letterbox, MapsBetweenOuterAndLogicalPixels) {
    struct Case {
        int outerW, outerH;
        int outerX, outerY;
        int logicalX, logicalY;
    };
    // Positions in a bar are not clamped: 50 minus the bar of 100 gives -50. At double size 3,5
    // rounds down to 1,2.
    const Case cases[] = {
        {800, 600, 0, 0, 0, 0},
        {800, 600, 799, 599, 799, 599},
        {1000, 600, 100, 0, 0, 0},
        {1000, 600, 899, 599, 799, 599},
        {1000, 600, 500, 300, 400, 300},
        {1000, 600, 50, 10, -50, 10},        // in the left bar: off the screen
        {1600, 1200, 3, 5, 1, 2},
        {1920, 1080, 960, 540, 400, 300},
    };
    for (const Case& c : cases) {
        Letterbox box = FitLogicalScreen(c.outerW, c.outerH);
        int lx = 0, ly = 0;
        platform::OuterToLogical(box, c.outerX, c.outerY, lx, ly);
        EXPECT_EQ(lx, c.logicalX) << c.outerW << "x" << c.outerH << " at " << c.outerX << "," << c.outerY;
        EXPECT_EQ(ly, c.logicalY) << c.outerW << "x" << c.outerH << " at " << c.outerX << "," << c.outerY;
        // And back: the outer pixel found lies on the same logical pixel.
        int ox = 0, oy = 0;
        platform::LogicalToOuter(box, lx, ly, ox, oy);
        int lx2 = 0, ly2 = 0;
        platform::OuterToLogical(box, ox, oy, lx2, ly2);
        // Compared in logical pixels because several outer pixels can share one, so the way back
        // need not return the starting point.
        EXPECT_EQ(lx2, lx);
        EXPECT_EQ(ly2, ly);
    }
}
