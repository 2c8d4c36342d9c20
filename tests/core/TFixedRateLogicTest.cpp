/*
 * Checks how elapsed milliseconds become logic ticks of 5 ms, and how the frame loop spends them.
 * The tests move a hand-driven clock forward and call Calc, which measures the time since the
 * previous measurement and sets NumTicks, with its fraction, and Current, the whole part. Init
 * restarts the measuring, so time that passed before it does not count. The later tests go through
 * MainLogicLoop and read the Delta values that a probe screen recorded, one for each tick run.
 */
#include "CoreFixture.h"

#include "core/TFixedRateLogic.h"

namespace {

using coretest::CoreTest;
using coretest::ProbeScreen;

// Gives each test a clock object of its own, with jitter correction off so that a frame counts for
// exactly its own time. Init comes last in the set-up, so measuring starts there.
class TickClockTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        clock = std::make_shared<TFixedRateLogic>();
        clock->Create();
        clock->JitterCorrection = 0;
        clock->Init();
    }
    std::shared_ptr<TFixedRateLogic> clock;
};

TEST_F(TickClockTest, FrameTimesBecomeTicks) {
    struct Case {
        int ms;
        double ticks;
        int whole;
    };
    // The fraction is not carried over: 16 ms gives 3.2 even though the 3 ms frame before it left
    // 0.6. A frame is capped at 10 ticks, so 80 ms gives 10 and not 16.
    const Case cases[] = {
        {0, 0.0, 0}, {3, 0.6, 0}, {16, 3.2, 3}, {17, 3.4, 3}, {50, 10.0, 10}, {80, 10.0, 10}, {2000, 10.0, 10},
    };
    for (const Case& c : cases) {
        services.clock->Advance(c.ms);
        clock->Calc();
        EXPECT_NEAR(clock->NumTicks, c.ticks, 1e-9) << c.ms << " ms";
        EXPECT_EQ(clock->Current, c.whole) << c.ms << " ms";
    }
    // The maximum is the highest whole count since Init.
    EXPECT_EQ(clock->maximum, 10);
}

TEST_F(TickClockTest, ClockGoingBackwardsRepeatsThePreviousFrame) {
    services.clock->Advance(16);
    clock->Calc();
    // The negative difference is not used, and NumTicks stays at 3.2. The set-back time still
    // becomes the new starting point, so the next 10 ms give 2.0.
    services.clock->Set(services.clock->Millisecs() - 500);
    clock->Calc();
    EXPECT_NEAR(clock->NumTicks, 3.2, 1e-9);
    // Measuring goes on from the earlier time.
    services.clock->Advance(10);
    clock->Calc();
    EXPECT_NEAR(clock->NumTicks, 2.0, 1e-9);
}

TEST_F(TickClockTest, InitMeasuresFromItselfWithAWholeStep) {
    services.clock->Advance(40);
    clock->Calc();
    // Stands for the partial step that a fractional tick leaves in Delta; Init has to put it back
    // to 1.
    clock->SetDelta(0.3f);
    services.clock->Advance(1000);  // a blocking load
    clock->Init();
    EXPECT_FLOAT_EQ(Delta, 1.0f);
    EXPECT_EQ(clock->NumTicks, 0.0);
    EXPECT_EQ(clock->maximum, 0);
    services.clock->Advance(5);
    clock->Calc();
    EXPECT_NEAR(clock->NumTicks, 1.0, 1e-9);
}

TEST_F(TickClockTest, JitterCorrectionAveragesAfterTheFirstFiveFrames) {
    clock->JitterCorrection = 1;
    Game->VSync = 0;
    clock->Init();
    // The first five frames stay out of the average as well: the sixth gives 20 / 5 = 4, where
    // averaging all six would give about 2.3. The seventh gives (20 + 30) / 2 / 5 = 5.
    const int frames[] = {10, 10, 10, 10, 10, 20, 30};
    std::vector<double> ticks;
    for (int ms : frames) {
        services.clock->Advance(ms);
        clock->Calc();
        ticks.push_back(clock->NumTicks);
    }
    // Five frames on their own time, then the ring's average: 20, then 25.
    EXPECT_NEAR(ticks[4], 2.0, 1e-9);
    EXPECT_NEAR(ticks[5], 4.0, 1e-9);
    EXPECT_NEAR(ticks[6], 5.0, 1e-9);

    // With vertical sync a frame 2 ms off the average takes its own time.
    Game->VSync = 1;
    // Without this the 20 and 30 ms frames from the first half would still weigh on the average.
    clock->HistoryClear();
    clock->Init();
    for (int i = 0; i < 6; ++i) {
        services.clock->Advance(16);
        clock->Calc();
    }
    services.clock->Advance(17);
    clock->Calc();
    EXPECT_NEAR(clock->NumTicks, (16.0 * 1 + 17.0) / 2 / 5.0, 1e-9);  // 1 ms off: the average
    services.clock->Advance(19);
    clock->Calc();
    // The average of 16, 17 and 19 would give about 3.47 ticks; the frame's own time gives 3.8.
    EXPECT_NEAR(clock->NumTicks, 19.0 / 5.0, 1e-9);
}

TEST_F(TickClockTest, DisplayPadsBothCounts) {
    clock->Label = u"Ticks   ";
    clock->Current = 3;
    clock->maximum = 10;
    EXPECT_EQ(clock->GetDisplay(), u"Ticks   003/010");
}

// The frame loop runs whole ticks with Delta 1 and then one fractional tick.
TEST_F(CoreTest, FrameRunsWholeTicksThenTheFraction) {
    struct Case {
        int ms;
        std::vector<float> deltas;
    };
    // A frame without elapsed time runs no tick at all, and a capped frame has no fraction left to
    // run.
    const Case cases[] = {
        {0, {}},
        {3, {0.6f}},
        {16, {1.0f, 1.0f, 1.0f, 0.2f}},
        {17, {1.0f, 1.0f, 1.0f, 0.4f}},
        {80, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    };
    auto screen = RunningGame();
    for (const Case& c : cases) {
        screen->deltas.clear();
        services.clock->Advance(c.ms);
        ASSERT_EQ(Game->MainLogicLoop(), 1);
        ASSERT_EQ(screen->deltas.size(), c.deltas.size()) << c.ms << " ms";
        for (std::size_t i = 0; i < c.deltas.size(); ++i) EXPECT_NEAR(screen->deltas[i], c.deltas[i], 1e-5);
    }
}

// A tick that resets the clock (a screen start) cancels the fraction, but
// the whole ticks counted before still run.
TEST_F(CoreTest, ClockResetInATickCancelsOnlyTheFraction) {
    class Resetting : public ProbeScreen {
    public:
        Resetting() : ProbeScreen(u"resetting") {}
        int Logic() override {
            ProbeScreen::Logic();
            // The base class has already recorded this tick, so a size of 1 means the first one.
            // Init sets NumTicks to 0 here, while the loop is still running.
            if (deltas.size() == 1) Game->FixedRateLogic->Init();
            return 0;
        }
    };
    RunningGame();
    auto screen = std::make_shared<Resetting>();
    screen->fadeIn = false;
    screen->PreStart();
    Game->FixedRateLogic->Init();
    services.clock->Advance(17);
    Game->MainLogicLoop();
    // 17 ms are 3.4 ticks: all three whole ones ran, and the closing 0.4 did not.
    EXPECT_EQ(screen->deltas, (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

// At 5 ms a tick, 500 ms are 100 ticks and 7 ticks are 35 ms. Short durations keep their fraction
// instead of rounding to 0.
TEST_F(CoreTest, DurationsBecomeTicks) {
    InitGame();
    EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100.0f);
    EXPECT_FLOAT_EQ(Game->CalcAnimLength(3), 0.6f);
    EXPECT_EQ(Game->CalcMilliSecsFromFrames(7), 35);
}

TEST(TFixedRateLogicTest, MillisecondsPerTickOfARate) {
    EXPECT_FLOAT_EQ(ccCalcMSPerFrame(200), 5.0f);
    EXPECT_FLOAT_EQ(ccCalcMSPerFrame(0), 0.0f) << "a rate of 0 gives 0, not infinity";
}

}  // namespace
