// Frames at the display's rate when the buffer swap does not wait for it,
// with the logic clock's 200 ticks a second untouched. The headless clock
// stands still while a frame is drawn, so only the loop's own sleeps move it.
#include <numeric>

#include "CoreFixture.h"
#include "core/TFramePacer.h"

namespace {

using coretest::CoreTest;
using coretest::ProbeScreen;

// The loop as the program entry runs it, for whole frames: the clock when
// each frame's flip had returned and the loop was ready for the next one.
std::vector<int> FrameTimes(platform::ManualClock& clock, int frames) {
    std::vector<int> times;
    for (int i = 0; i < frames; ++i) {
        EXPECT_NE(Game->MainLogicLoop(), -1);
        Game->ScreenDraw();
        times.push_back(clock.Millisecs());
    }
    return times;
}

TEST_F(CoreTest, SwapThatReturnsAtOnceStillGivesFramesAtTheRefreshInterval) {
    struct Case {
        int hertz;   // what the display reports; 0: it does not say
        int shortest, longest;
        int frames;  // a second's worth
    };
    const Case cases[] = {{60, 16, 17, 60}, {0, 16, 17, 60}, {75, 13, 14, 75}, {144, 6, 7, 144}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hertz);
        TearDown();
        SetUp();
        auto screen = RunningGame();
        services.display->refreshRate = c.hertz;
        const int flips = services.display->renderer.Flips();
        // The first frame starts the schedule.
        const std::vector<int> times = FrameTimes(*services.clock, c.frames + 1);
        EXPECT_EQ(services.display->renderer.Flips() - flips, c.frames + 1);
        for (std::size_t i = 1; i < times.size(); ++i) {
            const int gap = times[i] - times[i - 1];
            EXPECT_GE(gap, c.shortest) << "frame " << i;
            EXPECT_LE(gap, c.longest) << "frame " << i;
        }
        EXPECT_NEAR(times.back() - times.front(), 1000, 1);
        // The logic still runs 200 ticks a second, whatever the frame rate.
        screen->deltas.clear();
        FrameTimes(*services.clock, c.frames);
        const float ticks = std::accumulate(screen->deltas.begin(), screen->deltas.end(), 0.0f);
        EXPECT_NEAR(ticks, 200.0f, 1.0f);
    }
}

TEST(FramePacer, SleepsOnlyWhatTheFrameLeftOfItsInterval) {
    struct Case {
        const char* name;
        int hertz;
        std::vector<int> work;    // milliseconds each frame took up to the pacer
        std::vector<int> sleeps;  // what the pacer slept after each
    };
    const Case cases[] = {
        {"swap returns at once", 60, {3, 3, 3, 3, 3}, {0, 14, 14, 13, 14}},
        {"swap waits for the display", 60, {17, 16, 17, 17, 16}, {0, 0, 0, 0, 0}},
        {"a slow frame starts the schedule again", 60, {3, 3, 40, 3, 3}, {0, 14, 0, 14, 14}},
        {"within a millisecond of its time", 60, {3, 16, 16}, {0, 0, 0}},
        {"frames that take no time (left out as unchanged)", 60, {0, 0, 0, 0, 0, 0}, {0, 17, 17, 16, 17, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::HeadlessServices services = platform::InstallHeadlessServices(0);
        TFramePacer pacer;
        std::vector<int> sleeps;
        for (int work : c.work) {
            services.clock->Advance(work);
            sleeps.push_back(pacer.Wait(c.hertz));
        }
        EXPECT_EQ(sleeps, c.sleeps);
    }
}

TEST(FramePacer, ClockThatJumpsBackIsNoReasonToSleepLong) {
    platform::HeadlessServices services = platform::InstallHeadlessServices(100000);
    TFramePacer pacer;
    pacer.Wait(60);
    services.clock->Set(50000);
    EXPECT_EQ(pacer.Wait(60), 0);
    services.clock->Advance(3);
    EXPECT_EQ(pacer.Wait(60), 14);
}

}  // namespace
