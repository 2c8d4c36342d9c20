// The sine counter behind glows and pulses: wrapping, stopping and its sine.
#include "graphics/TSineCounter.h"

#include <gtest/gtest.h>

#include "TimerFixture.h"
#include "core/Globals.h"

namespace {

using TSineCounterTest = TimerTest;

TEST_F(TSineCounterTest, WrapsOrStopsAtItsLimits) {
    struct Case {
        const char* name;
        float start, end, speed;
        int runOnce;
        int calls;
        float delta;
        float counter;
        int active;
    };
    // Each call adds speed times Delta, so ten calls at 2 and 0.5 give 10. Backwards, 0 - 1 = -1
    // gains 360 and becomes 359. In the narrow range 90 goes to 140, then 190, and loses 90 to
    // become 100. A run-once counter stays on the limit it reached.
    const Case cases[] = {
        {"a full turn wraps 360 to 0", 0, 360, 1.0f, 0, 360, 1.0f, 0.0f, 1},
        {"run once stops at the end", 0, 360, 1.0f, 1, 360, 1.0f, 360.0f, 0},
        {"backwards from 0 wraps to 359", 0, 360, -1.0f, 0, 1, 1.0f, 359.0f, 1},
        {"backwards run once stops at the start", 0, 360, -1.0f, 1, 1, 1.0f, 0.0f, 0},
        {"fractional steps", 0, 360, 2.0f, 0, 10, 0.5f, 10.0f, 1},
        {"a narrow range wraps by one range", 90, 180, 50.0f, 0, 2, 1.0f, 100.0f, 1},
    };
    for (const auto& c : cases) {
        auto counter = TSineCounter::Create(c.start, c.end, c.speed, c.runOnce);
        Delta = c.delta;
        for (int i = 0; i < c.calls; ++i) counter->Manage();
        EXPECT_FLOAT_EQ(counter->Counter, c.counter) << c.name;
        EXPECT_EQ(counter->Active, c.active) << c.name;
    }
}

TEST_F(TSineCounterTest, AStoppedCounterDoesNothing) {
    auto counter = TSineCounter::Create(0, 360, 1.0f, 1);
    // The call that reaches 360 still answers 1; only the one after it reports that the counter
    // has stopped.
    for (int i = 0; i < 360; ++i) EXPECT_EQ(counter->Manage(), 1);
    EXPECT_EQ(counter->Manage(), 0);
    EXPECT_FLOAT_EQ(counter->Counter, 360.0f);
}

TEST_F(TSineCounterTest, RatioIsTheSineOfTheAngleInDegrees) {
    auto counter = TSineCounter::Create(0, 360, 1.0f, 0);
    EXPECT_EQ(counter->ratio, 0.0f);
    for (int i = 0; i < 90; ++i) counter->Manage();
    EXPECT_NEAR(counter->ratio, 1.0f, 1e-6f);
    // 90 steps have been taken already, so these lead to 270 degrees, where the sine is -1.
    for (int i = 0; i < 180; ++i) counter->Manage();
    EXPECT_NEAR(counter->ratio, -1.0f, 1e-6f);
    // Setting the angle directly updates the sine at once: 30 degrees gives 0.5.
    counter->SetCounter(30.0f);
    EXPECT_NEAR(counter->ratio, 0.5f, 1e-6f);

    // Init starts the angle afresh but the sine only follows at the next step.
    counter->Init(90, 360, 1.0f, 0);
    EXPECT_FLOAT_EQ(counter->Counter, 90.0f);
    // The old value was 0.5 and the sine of 90 degrees is 1, so 0 shows that Init clears the ratio
    // without computing it.
    EXPECT_EQ(counter->ratio, 0.0f);
}

}  // namespace
