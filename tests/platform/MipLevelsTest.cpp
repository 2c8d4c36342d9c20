/*
 * Checks HalfSize, the step from one mip level to the next, against small grids worked out by
 * hand. A table pairs each source level with its expected half, and one loop runs every pair.
 * Sizes are asserted before pixels, so a wrong size ends the test before unlike buffers are
 * compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/MipLevels.h"

using platform::HalfSize;
using platform::Pixmap;

namespace {

// The assignment replaces the whole buffer, so pixels must hold w * h values, listed row by row.
Pixmap Map(int w, int h, const std::vector<uint32_t>& pixels) {
    Pixmap map(w, h);
    map.Pixels() = pixels;
    return map;
}

}  // namespace

TEST(MipLevels, EachPixelOfTheNextLevelIsTheRoundedAverageOfThePixelsItStandsFor) {
    struct Case {
        const char* name;
        Pixmap level;
        Pixmap expected;
    };
    // In the first case blue sums to 255, and 255 / 4 = 63.75 gives 0x40; truncation would give
    // 0x3F.
    const Case cases[] = {
        {"two by two, every channel alpha included, rounded to nearest",
         Map(2, 2, {0xFF000000, 0x00FF0000, 0x0000FF00, 0x010101FF}), Map(1, 1, {0x40404040})},
        {"rounding up from a half", Map(2, 2, {0x02020202, 0x00000000, 0x00000000, 0x00000000}),
         Map(1, 1, {0x01010101})},
        {"four by two halves each side",
         Map(4, 2, {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF,   //
                    0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}),
         Map(2, 1, {0xFF000000, 0xFFFFFFFF})},
        {"an odd side leaves its last column and row out",
         Map(3, 3, {0xFF101010, 0xFF303030, 0xFFFFFFFF,   //
                    0xFF101010, 0xFF303030, 0xFFFFFFFF,   //
                    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}),
         Map(1, 1, {0xFF202020})},
        {"one wide averages down the column", Map(1, 4, {0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00}),
         Map(1, 2, {0xFF000080, 0xFF00FF00})},
        {"one tall averages along the row", Map(2, 1, {0x80FF0000, 0x00FF0000}), Map(1, 1, {0x40FF0000})},
        {"one by one stays", Map(1, 1, {0x12345678}), Map(1, 1, {0x12345678})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixmap half = HalfSize(c.level);
        ASSERT_EQ(half.Width(), c.expected.Width());
        ASSERT_EQ(half.Height(), c.expected.Height());
        EXPECT_EQ(half.Pixels(), c.expected.Pixels());
    }
    // An empty map has nothing to average and must come back empty.
    EXPECT_TRUE(HalfSize(Pixmap()).Empty());
}
