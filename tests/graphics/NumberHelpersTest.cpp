// Numbers as grouped text cut to their decimals and fitted to a field,
// rounding half away from zero, and the C library's quick generator.
#include "graphics/NumberHelpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/String.h"

namespace {

TEST(NumberHelpers, FormatsGroupedCutAndFittedToTheField) {
    struct Case {
        double value;
        int decimals, groupSize, width;
        const char* text;
    };
    const Case cases[] = {
        {1234.5678, 2, 3, 0, "1,234.56"},
        {1234.5678, 0, 3, 0, "1,234"},
        {1234.5678, 2, 3, 4, "  Error"},
        {1234.5678, 2, 3, 5, "1,234.56"},   // a field of 5 + 2 + 1
        {1234.5678, 2, 3, 9, "    1,234.56"},
        {1234.5678, 2, 0, 0, "1234.56"},
        {1234567.0, 1, 3, 0, "1,234,567.0"},
        {-1234.5, 1, 3, 0, "-1,234.5"},
        {-123.25, 1, 3, 0, "-123.2"},      // no separator after the sign
        {0.5, 0, 3, 0, "0"},
        {123456.0, 0, 2, 0, "12,34,56"},
        {2.5, 20, 0, 0, "2.5000000000000000    "},   // places past the digits are spaces
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ToUtf8(ccFormatNumber(c.value, c.decimals, c.groupSize, c.width)), c.text)
            << c.value << " " << c.decimals << " " << c.groupSize << " " << c.width;
}

TEST(NumberHelpers, RoundsHalfAwayFromZero) {
    struct Case {
        float value;
        int places;
        float rounded;
    };
    const Case cases[] = {
        {-2.5f, 0, -3.0f}, {2.5f, 0, 3.0f}, {0.125f, 2, 0.13f}, {-0.125f, 2, -0.13f},
        {2.4999f, 0, 2.0f}, {0.0f, 3, 0.0f}, {1.23456f, 4, 1.2346f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ccRoundFloat(c.value, c.places), c.rounded) << c.value << " " << c.places;
}

TEST(NumberHelpers, TheQuickGeneratorStaysInItsRangeAndRepeatsFromASeed) {
    ccFastRandSeed(77);
    std::vector<int> first;
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        const int value = ccFastRand(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 6);
        low = low || value == 3;
        high = high || value == 6;
        if (i < 10) first.push_back(value);
    }
    EXPECT_TRUE(low && high) << "both ends come up";
    ccFastRandSeed(77);
    for (int expected : first) EXPECT_EQ(ccFastRand(3, 6), expected);
    EXPECT_EQ(ccFastRand(5, 4), 5) << "an empty range gives its lower end";
    // The widest range is worked out without overflowing (the sanitizer
    // build would stop here).
    ccFastRand(-2147483647 - 1, 2147483647);
}

}  // namespace
