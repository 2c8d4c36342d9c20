/*
 * Pins down the random generator: its exact sequence, how seeds are folded into states, and the
 * limits of its integer and real ranges. A new Random starts from state 4660, so every run draws
 * the same numbers and the statistical checks can't fail by chance. The last test ties the
 * program-wide shorthands to a separate Random stepped alongside them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "platform/Random.h"

using platform::Random;

namespace {
// 2^31 - 1, which is also INT_MAX; valid states run from 1 to one below it.
constexpr int kModulus = 2147483647;
}

TEST(Random, FollowsTheMinimalStandardRecurrenceFromState4660) {
    // state' = state * 48271 mod (2^31 - 1). By hand for the first step:
    // 4660 * 48271 = 224942860, below the modulus, so it stands as it is.
    const int expected[] = {224942860, 539475828, 650989866, 1951098782, 1446483090};
    Random r;
    EXPECT_EQ(r.State(), 4660);
    for (int value : expected) EXPECT_EQ(r.Next(), value);
}

TEST(Random, LargestStateDoesNotOverflow) {
    // (2^31 - 2) * 48271 needs more than 32 bits; the result is 2^31 - 1 - 48271.
    Random r;
    // This state equals -1 modulo 2^31 - 1, so one step gives -48271, that is 2147483647 - 48271.
    r.Seed(kModulus - 1);
    EXPECT_EQ(r.Next(), 2147435376);
}

TEST(Random, SeedNeverLeavesTheGeneratorStuckAtZero) {
    struct Case { int seed; int state; };
    // Seeds are reduced modulo 2^31 - 1, and a result of 0 falls back to 4660. That is why both
    // signs of the modulus give 4660.
    const Case cases[] = {
        {0, 4660},
        {kModulus, 4660},
        {-kModulus, 4660},
        {1, 1},
        {12345, 12345},
        {-1, kModulus - 1},          // a clock reading past 2^31 ms comes in negative
        {INT_MIN, kModulus - 1},     // -2^31 = -(2^31 - 1) - 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Random r;
        r.Seed(c.seed);
        EXPECT_EQ(r.State(), c.state);
        // Zero times the multiplier is zero again, so a single zero would repeat for good.
        for (int i = 0; i < 100; ++i) ASSERT_NE(r.Next(), 0);
    }
}

TEST(Random, IntegerRangesIncludeBothEndsInEitherOrder) {
    struct Case { int a, b, lo, hi; };
    const Case cases[] = {
        {1, 6, 1, 6},
        {6, 1, 1, 6},
        {0, 1, 0, 1},
        {0, 7, 0, 7},
        {-5, 5, -5, 5},
        {100, 255, 100, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        Random r;
        std::set<int> seen;
        // The widest range, 100 to 255, has 156 values, so each gets about 128 draws on average.
        for (int i = 0; i < 20000; ++i) {
            const int v = r.Rand(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.insert(v);
        }
        // Every value of the range comes up, the two ends included.
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
    }
}

TEST(Random, DegenerateAndExtremeRanges) {
    Random r;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(r.Rand(5, 5), 5);
        EXPECT_EQ(r.Rand(-3, -3), -3);
    }
    // The span of the whole int range does not fit in an int.
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Rand(INT_MIN, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(Random, RealRangesRunFromTheLowerValueUpToTheUpper) {
    struct Case { double a, b, lo, hi; };
    const Case cases[] = {
        {0.0, 1.0, 0.0, 1.0},
        {-0.05, 0.05, -0.05, 0.05},
        {0.0, -2.0, -2.0, 0.0},
        {0.2, 0.5, 0.2, 0.5},
    };
    for (const Case& c : cases) {
        Random r;
        // Each starts at the opposite end, so the draws have to pull it across.
        double least = c.hi, most = c.lo;
        for (int i = 0; i < 20000; ++i) {
            const double v = r.Rnd(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        const double width = c.hi - c.lo;
        // The draws must come within 1% of both ends: for 0 to -2, below -1.98 and above -0.02.
        EXPECT_LT(least, c.lo + width * 0.01);
        EXPECT_GT(most, c.hi - width * 0.01);
    }
}

TEST(Random, ProgramGeneratorShorthandsShareOneState) {
    // Same state and same order of calls on both sides; the equal states at the end show that each
    // shorthand used up as many steps as its counterpart.
    platform::SeedRnd(4660);
    Random reference;
    EXPECT_EQ(platform::Rand(1, 6), reference.Rand(1, 6));
    EXPECT_DOUBLE_EQ(platform::Rnd(), reference.Rnd(0.0, 1.0));
    EXPECT_EQ(platform::Rng().State(), reference.State());
}
