// The global stopwatch on the millisecond clock and the clock texts.
#include <gtest/gtest.h>

#include <string>

#include "platform/Platform.h"
#include "resources/ClockHelpers.h"
#include "resources/Globals.h"

namespace {

using platform::ToUtf8;

class StopwatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is borrowed from the installed services and the fixture never frees it; the
        // tests set the time through At.
        clock_ = platform::InstallHeadlessServices(0).clock;
        // Both globals outlive a test, so they are cleared before and after each one; a stop value
        // left behind would shift the next test's reading.
        TimeClock = 0;
        TimeClockStopValue = 0;
    }
    void TearDown() override {
        TimeClock = 0;
        TimeClockStopValue = 0;
    }
    void At(int ms) { clock_->Set(ms); }

    platform::ManualClock* clock_ = nullptr;
};

TEST_F(StopwatchTest, StoppedTimeDoesNotCount) {
    At(1000);
    vqTimeStartClock();
    At(5000);
    vqTimeStopClock();
    At(7000);
    EXPECT_EQ(ToUtf8(vqTimeGetClock()), "00:04") << "a stopped watch keeps its reading";
    At(9000);
    EXPECT_EQ(ToUtf8(vqTimeGetClock()), "00:04");
    // The watch stood still from 5000 to 9000, and those 4000 ms must drop out. At 10000 it
    // therefore reads 10000 - 1000 - 4000 = 5000 ms, which is 00:05, and at 75000 it reads 70
    // seconds, which is 01:10.
    vqTimeContinueClock();
    EXPECT_EQ(TimeClockStopValue, 0);
    At(10000);
    EXPECT_EQ(ToUtf8(vqTimeGetClock()), "00:05");
    At(10000 + 65000);
    EXPECT_EQ(ToUtf8(vqTimeGetClock()), "01:10");

    vqTimeStartClock();
    EXPECT_EQ(ToUtf8(vqTimeGetClock()), "00:00") << "a start begins from zero";
}

TEST_F(StopwatchTest, ReadingsAcrossTheClocksWrap) {
    At(2147483000);
    vqTimeStartClock();
    // The new time is a negative number, so comparing it with the start would put it before the
    // start. The difference has to be taken with wraparound, and 2296 ms then shows as two whole
    // seconds.
    At(-2147483000 + 1000);  // 2296 ms later, past the 32-bit end
    EXPECT_EQ(ToUtf8(vqTimeGetClock()), "00:02");
}

TEST(ClockTextsTest, MillisecondsAsClockAndSecondsTexts) {
    struct Case {
        int milliseconds;
        const char* clock;
        const char* seconds;
        const char* wholeSeconds;
    };
    // The texts cut off instead of rounding: 567 ms is 0.56 and 59999 ms is still 00:59.
    // Hundredths keep their leading zero, as in 0.05 for 50 ms.
    const Case cases[] = {
        {0, "00:00", "0.00", "0"},
        {50, "00:00", "0.05", "0"},
        {567, "00:00", "0.56", "0"},
        {999, "00:00", "0.99", "0"},
        {1000, "00:01", "1.00", "1"},
        {12345, "00:12", "12.34", "12"},
        {59999, "00:59", "59.99", "59"},
        {60000, "01:00", "60.00", "60"},
        {65000, "01:05", "65.00", "65"},
        {6000000, "00:00", "6000.00", "6000"},  // 100 minutes keep their last two digits
        {-5000, "00:00", "0.00", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(vqTimeGetString(c.milliseconds)), c.clock) << c.milliseconds;
        EXPECT_EQ(ToUtf8(vqTimeGetSecondsString(c.milliseconds)), c.seconds) << c.milliseconds;
        EXPECT_EQ(ToUtf8(vqTimeGetSecondsStringNoDecimals(c.milliseconds)), c.wholeSeconds)
            << c.milliseconds;
    }
}

}  // namespace
