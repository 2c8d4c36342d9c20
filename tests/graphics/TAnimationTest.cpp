// The tick timer drives every timed motion of the game: counters, phase
// changes, loops, turns and ratios are checked tick by tick.
#include "graphics/TAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TimerFixture.h"
#include "core/Globals.h"

namespace {

using TAnimationTest = TimerTest;

// Runs Manage until it returns 1 (or the limit passes); the 1-based call.
int CallsUntilEnd(TAnimation& timer, const std::vector<float>& deltas, int limit = 10000) {
    // The deltas repeat in turn, so {1, 1, 0.5} begins again on call 4; an empty list would divide
    // by zero in the remainder. Counting starts at 1 on each use, so a second use on the same
    // timer measures its next run alone.
    for (int call = 1; call <= limit; ++call) {
        Delta = deltas[(call - 1) % deltas.size()];
        if (timer.Manage() == 1) return call;
    }
    return -1;
}

// A tick is 5 ms here, so 700 / 5 = 140. With a Delta of 1 the counter falls from 140 to 0: 139
// calls return 0 and call 140 returns 1.
TEST_F(TAnimationTest, SevenHundredMillisecondsCountDownOverOneHundredFortyTicks) {
    auto timer = TAnimation::Create(700, 0, 0, 0, 0);
    EXPECT_EQ(timer->Active, 0) << "Create does not start the timer";
    timer->Start();
    EXPECT_FLOAT_EQ(timer->GetRatio(), 1.0f);
    for (int call = 1; call <= 139; ++call) {
        ASSERT_EQ(timer->Manage(), 0) << "call " << call;
        if (call == 70) {
            EXPECT_FLOAT_EQ(timer->GetRatio(), 0.5f);
        }
    }
    EXPECT_EQ(timer->Manage(), 1);
    EXPECT_EQ(timer->Active, 0);
    EXPECT_EQ(timer->Finished, 1);
    EXPECT_FLOAT_EQ(timer->Counter, 0.0f);
    EXPECT_FLOAT_EQ(timer->GetRatio(), 0.0f);
    EXPECT_FLOAT_EQ(timer->GetRatioInv(), 1.0f);
    EXPECT_EQ(timer->Manage(), 0) << "an inactive timer does nothing";
}

TEST_F(TAnimationTest, EndsOnTheCallInWhichTheSummedDeltaReachesTheLength) {
    struct Case {
        const char* name;
        int ms;
        int reverse;
        std::vector<float> deltas;
        int endCall;
    };
    // Quarter and half ticks are exact in binary, so no rounding error can move the end by a call.
    // 560 x 0.25 and 56 x 2.5 both make 140; 186 x 0.75 is 139.5, so call 187 is needed. A
    // reversed timer counts up from 0 and has not yet ended at 140, which costs it one call more.
    // A length of 0 is passed by the first step in either direction.
    const Case cases[] = {
        {"whole ticks", 700, 0, {1.0f}, 140},
        {"quarter ticks", 700, 0, {0.25f}, 560},
        {"mixed fractions sum 2.5 per three calls", 700, 0, {1.0f, 1.0f, 0.5f}, 168},
        {"overshoot in mid-tick", 700, 0, {0.75f}, 187},
        {"reversed must pass the length", 700, 1, {1.0f}, 141},
        {"reversed quarter ticks", 700, 1, {0.25f}, 561},
        {"zero-length phase ends at once", 0, 0, {1.0f}, 1},
        {"zero-length reversed phase ends at once", 0, 1, {1.0f}, 1},
    };
    for (const auto& c : cases) {
        auto timer = TAnimation::Create(c.ms, 0, c.reverse, 0, 0);
        timer->Start();
        EXPECT_EQ(CallsUntilEnd(*timer, c.deltas), c.endCall) << c.name;
        EXPECT_EQ(timer->Active, 0) << c.name;
        EXPECT_EQ(timer->Finished, 1) << c.name;
    }
}

TEST_F(TAnimationTest, GameSpeedShortensThePhase) {
    // The speed is set before Create because Length is read straight after it: 700 / 5 / 2 = 70
    // ticks.
    Game->CurrentSpeed = 2.0f;
    auto timer = TAnimation::Create(700, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(timer->Length[0], 70.0f);
}

TEST_F(TAnimationTest, ReversedRatioRisesFromZero) {
    auto timer = TAnimation::Create(100, 0, 1, 0, 0);  // 20 ticks
    timer->Start();
    EXPECT_FLOAT_EQ(timer->GetRatio(), 0.0f);
    for (int i = 0; i < 10; ++i) timer->Manage();
    EXPECT_FLOAT_EQ(timer->GetRatio(), 0.5f);
    // The counter now stands at 20, its full length, and the call still returns 0; the next step,
    // to 21, passes the length and ends the run.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(timer->Manage(), 0);
    EXPECT_FLOAT_EQ(timer->GetRatio(), 1.0f);
    EXPECT_EQ(timer->Manage(), 1);
}

TEST_F(TAnimationTest, LeaveActiveHoldsTheEndAndReportsItEveryTick) {
    struct Case {
        int reverse;
        float heldRatio;
    };
    // The run up ends on a step to 11 of 10 ticks, yet the held ratio must read 1 and not 1.1.
    for (const auto& c : {Case{0, 0.0f}, Case{1, 1.0f}}) {
        auto timer = TAnimation::Create(50, 1, c.reverse, 0, 0);  // 10 ticks
        timer->Start();
        EXPECT_NE(CallsUntilEnd(*timer, {1.0f}), -1);
        for (int tick = 0; tick < 5; ++tick) {
            EXPECT_EQ(timer->Active, 1) << "reverse " << c.reverse;
            EXPECT_EQ(timer->Finished, 1);
            EXPECT_FLOAT_EQ(timer->GetRatio(), c.heldRatio);
            EXPECT_EQ(timer->Manage(), 1) << "reverse " << c.reverse << " tick " << tick;
        }
    }
}

TEST_F(TAnimationTest, PhasesRunInTurnWithoutCarryingOvershoot) {
    auto timer = TAnimation::Create(50, 0, 0, 0, 0);  // 10 ticks
    timer->AddPhase(100);                              // 20 ticks
    timer->AddPhase(25);                               // 5 ticks
    ASSERT_EQ(timer->TotalPhases, 3);
    timer->Start();
    Delta = 3.0f;
    std::vector<int> endsAt;
    std::vector<int> phaseAfter;
    // The bound of 20 calls keeps the loop finite if the timer failed to stop. Manage returns 1 at
    // the end of a phase too, so both lists gain an entry per phase.
    for (int call = 1; call <= 20 && timer->Active; ++call) {
        if (timer->Manage() == 1) {
            endsAt.push_back(call);
            phaseAfter.push_back(timer->CurrentPhase);
            if (timer->Active) {
                // A full counter shows that the 2 ticks by which 12 overshoots 10 are dropped.
                // Carrying them over would move the ends to calls 4, 10 and 12.
                EXPECT_FLOAT_EQ(timer->Counter, timer->Length[timer->CurrentPhase]);
            }
        }
    }
    // 10 ticks take 4 calls of 3; the overshoot is dropped, so 20 take 7
    // more and 5 take 2 more.
    EXPECT_EQ(endsAt, (std::vector<int>{4, 11, 13}));
    EXPECT_EQ(phaseAfter, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(timer->Active, 0);
    EXPECT_EQ(timer->Finished, 1);
}

TEST_F(TAnimationTest, CycleRestartsUntilTheLoopTotal) {
    auto timer = TAnimation::Create(25, 0, 0, 1, 0);  // 5 ticks
    // The end of the first loop refills the counter to 5 and keeps the timer running; the end of
    // the second stops it. Manage returns 1 both times, so the return value alone does not tell
    // that the run is over; Active and Finished do.
    timer->LoopTotal = 2;
    timer->Start();
    EXPECT_EQ(CallsUntilEnd(*timer, {1.0f}), 5);
    EXPECT_EQ(timer->Active, 1);
    EXPECT_EQ(timer->Finished, 0);
    EXPECT_EQ(timer->LoopCount, 1);
    EXPECT_FLOAT_EQ(timer->Counter, 5.0f);
    EXPECT_EQ(CallsUntilEnd(*timer, {1.0f}), 5);
    EXPECT_EQ(timer->Active, 0);
    EXPECT_EQ(timer->Finished, 1);
}

TEST_F(TAnimationTest, PingPongTurnsRoundCarryingTheOvershoot) {
    auto timer = TAnimation::Create(500, 0, 0, 1, 1);  // 100 ticks
    timer->Start();
    Delta = 3.0f;
    // Thirty-three steps of 3 leave 100 - 99 = 1. The next reaches -2, and the turn folds that
    // back to 2, now counting up, so no time is lost at the end.
    for (int call = 1; call <= 33; ++call) ASSERT_EQ(timer->Manage(), 0);
    EXPECT_FLOAT_EQ(timer->Counter, 1.0f);
    EXPECT_EQ(timer->Manage(), 1);
    EXPECT_FLOAT_EQ(timer->Counter, 2.0f);
    EXPECT_EQ(timer->Reverse, 1);
    EXPECT_EQ(timer->Direction, 0);
    EXPECT_EQ(timer->Active, 1);

    // Up from 2 by 3: 101 passes the length on the 33rd call and turns down
    // again at 100 - 1.
    for (int call = 1; call <= 32; ++call) ASSERT_EQ(timer->Manage(), 0);
    EXPECT_EQ(timer->Manage(), 1);
    EXPECT_FLOAT_EQ(timer->Counter, 99.0f);
    EXPECT_EQ(timer->Reverse, 0);
    EXPECT_EQ(timer->Direction, 1);
}

TEST_F(TAnimationTest, PingPongRatioSwingsWithoutJumps) {
    auto timer = TAnimation::Create(500, 0, 0, 1, 1);
    timer->Start();
    Delta = 3.0f;
    float previous = timer->GetRatio();
    int turns = 0;
    // The first leg counts down, so the last step starts out negative; otherwise the first call
    // would count as a turn.
    float lastStep = -0.03f;
    for (int call = 0; call < 300; ++call) {
        timer->Manage();
        const float ratio = timer->GetRatio();
        const float step = ratio - previous;
        // A step moves the ratio by 3 / 100 at most. At a turn it is shorter: from 1 to 2 ticks it
        // is 0.01.
        EXPECT_LE(std::fabs(step), 0.03f + 1e-5f) << "call " << call;
        if ((step > 0) != (lastStep > 0)) ++turns;
        lastStep = step;
        previous = ratio;
    }
    EXPECT_GE(turns, 5);
}

TEST_F(TAnimationTest, StartKeepsARunningCounterAndResetRestarts) {
    auto timer = TAnimation::Create(500, 0, 0, 0, 0);
    timer->AddPhase(500);
    timer->Start();
    for (int i = 0; i < 100; ++i) timer->Manage();  // into phase 1
    for (int i = 0; i < 60; ++i) timer->Manage();
    ASSERT_EQ(timer->CurrentPhase, 1);
    ASSERT_FLOAT_EQ(timer->Counter, 40.0f);
    // Start goes back to phase 0 but leaves the remaining 40 ticks in the counter; Reset is the
    // call that fills it again.
    timer->Start();
    EXPECT_FLOAT_EQ(timer->Counter, 40.0f);
    EXPECT_EQ(timer->CurrentPhase, 0);
    timer->Reset();
    EXPECT_FLOAT_EQ(timer->Counter, 100.0f);
    EXPECT_EQ(timer->Active, 1);
}

TEST_F(TAnimationTest, StopEndsAOneShotRunAndStartsTheNextLoopOfACycle) {
    auto oneShot = TAnimation::Create(500, 0, 0, 0, 0);
    oneShot->Start();
    oneShot->Manage();
    oneShot->Stop();
    EXPECT_EQ(oneShot->Active, 0);
    EXPECT_EQ(oneShot->Finished, 1);

    auto cycling = TAnimation::Create(500, 0, 0, 1, 0);
    cycling->Start();
    cycling->Manage();
    // On a cycling timer Stop acts as the end of one loop: it counts the loop and refills the
    // counter from 99 to 100. Clear, by contrast, halts a cycling timer as well.
    cycling->Stop();
    EXPECT_EQ(cycling->Active, 1);
    EXPECT_EQ(cycling->Finished, 0);
    EXPECT_EQ(cycling->LoopCount, 1);
    EXPECT_FLOAT_EQ(cycling->Counter, 100.0f);
}

TEST_F(TAnimationTest, InsertPhaseShiftsTheLaterPhasesUp) {
    auto timer = TAnimation::Create(50, 0, 0, 0, 0);
    timer->AddPhase(100);
    timer->AddPhase(150);
    EXPECT_EQ(timer->InsertPhase(200, 1), 0);
    ASSERT_EQ(timer->TotalPhases, 4);
    EXPECT_EQ((std::vector<float>(timer->Length.begin(), timer->Length.begin() + 4)),
              (std::vector<float>{10.0f, 40.0f, 20.0f, 30.0f}));
}

TEST_F(TAnimationTest, APhaseBeyondCapacityIsRefused) {
    auto timer = TAnimation::Create(5, 0, 0, 0, 0);
    // Create has already made phase 0, so the loop starts at 1 and fills the remaining MAX_PHASES
    // - 1 places.
    for (int i = 1; i < TAnimation::MAX_PHASES; ++i) ASSERT_EQ(timer->AddPhase(5), 0);
    ASSERT_EQ(timer->TotalPhases, TAnimation::MAX_PHASES);
    EXPECT_EQ(timer->AddPhase(5), -1);
    EXPECT_EQ(timer->InsertPhase(5, 0), -1);
    EXPECT_EQ(timer->TotalPhases, TAnimation::MAX_PHASES);

    // With one phase in use, place 1 is the end of the list and the highest allowed; 2 would leave
    // a gap.
    auto small = TAnimation::Create(5, 0, 0, 0, 0);
    EXPECT_EQ(small->InsertPhase(5, 2), -1) << "past the last phase";
    EXPECT_EQ(small->InsertPhase(5, -1), -1);
    EXPECT_EQ(small->InsertPhase(5, 1), 0) << "appending at the end is allowed";
}

TEST_F(TAnimationTest, RatiosAndTheirEasedForms) {
    struct Case {
        float counter;
        float ratio, inv, sine, invSine, sine180, invSine180;
    };
    // The sine form is sin(ratio x 90 degrees). The 180 form is (1 - cos(ratio x 180 degrees)) /
    // 2, at 0.25 (1 - 0.7071) / 2 = 0.1464. The inverse forms ease the inverse ratio: at 0.25 the
    // inverse sine is sin(67.5 degrees) = 0.9239, not 1 - 0.3827.
    const Case cases[] = {
        {100.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
        {50.0f, 0.5f, 0.5f, 0.70710678f, 0.70710678f, 0.5f, 0.5f},
        {25.0f, 0.25f, 0.75f, 0.38268343f, 0.92387953f, 0.14644661f, 0.85355339f},
        {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f},
    };
    auto timer = TAnimation::Create(500, 0, 0, 0, 0);
    for (const auto& c : cases) {
        timer->Counter = c.counter;
        EXPECT_NEAR(timer->GetRatio(), c.ratio, 1e-6f) << c.counter;
        EXPECT_NEAR(timer->GetRatioInv(), c.inv, 1e-6f) << c.counter;
        EXPECT_NEAR(timer->GetRatioSine(), c.sine, 1e-6f) << c.counter;
        EXPECT_NEAR(timer->GetRatioInvSine(), c.invSine, 1e-6f) << c.counter;
        EXPECT_NEAR(timer->GetRatioSine180(), c.sine180, 1e-6f) << c.counter;
        EXPECT_NEAR(timer->GetRatioInvSine180(), c.invSine180, 1e-6f) << c.counter;
    }
}

TEST_F(TAnimationTest, APhaseOfNoLengthGivesZeroNotNaN) {
    auto timer = TAnimation::Create(0, 0, 0, 0, 0);
    // A plain 3 / 0 would be infinite, so the getters must return 0 before such a value reaches a
    // frame index.
    timer->Counter = 3.0f;
    EXPECT_EQ(timer->GetRatio(), 0.0f);
    EXPECT_EQ(timer->GetRatioSine(), 0.0f);
    EXPECT_EQ(timer->GetAnimFrame(8), 0);
    auto frames = TAnimation::Create(500, 0, 0, 0, 0);
    frames->Start();
    EXPECT_EQ(frames->GetAnimFrame(0), 0) << "an animation of no frames";
}

TEST_F(TAnimationTest, AnimationFramesPlayForwardsAndProperPlaysReversedBackwards) {
    struct Case {
        int reverse;
        float counter;
        int frame, proper;
    };
    // With 55 of 100 ticks on the counter, a timer counting down has run 0.45 of its time: 4.5 of
    // 10 frames, cut to 4. Reversed, 0.55 gives frame 5, and the proper form mirrors it to 9 - 5 =
    // 4. At the very end the share is 1, which would give frame 10, so the result is held at 9,
    // the last index.
    const Case cases[] = {
        {0, 100.0f, 0, 0}, {0, 55.0f, 4, 4}, {0, 0.0f, 9, 9},
        {1, 0.0f, 0, 9},   {1, 55.0f, 5, 4}, {1, 100.0f, 9, 0},
    };
    for (const auto& c : cases) {
        auto timer = TAnimation::Create(500, 0, c.reverse, 0, 0);
        timer->Counter = c.counter;
        EXPECT_EQ(timer->GetAnimFrame(10), c.frame) << c.reverse << " " << c.counter;
        EXPECT_EQ(timer->GetAnimFrameProper(10), c.proper) << c.reverse << " " << c.counter;
    }
}

TEST_F(TAnimationTest, ClearKeepsTheLengthsAndStopsTheTimer) {
    auto timer = TAnimation::Create(500, 1, 1, 1, 1);
    timer->AddPhase(100);
    timer->Start();
    timer->Clear();
    EXPECT_EQ(timer->Active, 0);
    EXPECT_EQ(timer->TotalPhases, 1);
    EXPECT_EQ(timer->Reverse, 0);
    EXPECT_EQ(timer->Direction, 1);
    EXPECT_FLOAT_EQ(timer->Length[0], 100.0f);
    // Entry 1 still holds its 20 ticks although the count is back to 1, so TotalPhases and not
    // Length tells which phases are in use.
    EXPECT_FLOAT_EQ(timer->Length[1], 20.0f);
}

}  // namespace
