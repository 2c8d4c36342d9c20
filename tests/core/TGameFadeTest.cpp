/*
 * Checks the game's screen fade: its ratio, its black overlay, the channel volumes that follow it,
 * and the reports to the current screen when it ends. A fade starts with Init and moves one step
 * with each Manage call, so the tests count calls and need no clock. The ratio runs from 0 to 1
 * for a fade-in and from 1 to 0 for a fade-out. All tests use the game's own fade object, which
 * refuses a new Init while Active is set.
 */
#include "CoreFixture.h"

namespace {

using coretest::CoreTest;
using coretest::ProbeScreen;

// Starts a running game so that the fade has a current screen to report to; the probe screen
// counts the fade-ins and fade-outs that ended.
class FadeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        screen = RunningGame();
        fade = Game->GameFade;
        music = platform::ActiveAudio().AllocChannel();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) fade->Manage();
    }
    std::shared_ptr<ProbeScreen> screen;
    std::shared_ptr<TGameFade> fade;
    std::shared_ptr<platform::Channel> music;
};

TEST_F(FadeTest, RatioFollowsTheTicksLinearly) {
    struct Case {
        int out;
        int ticks;
        float ratio;
        float overlayAlpha;
    };
    const Case cases[] = {
        {1, 0, 1.0f, 0.0f}, {1, 25, 0.75f, 0.25f}, {1, 50, 0.5f, 0.5f},
        {0, 0, 0.0f, 1.0f}, {0, 25, 0.25f, 0.75f}, {0, 99, 0.99f, 0.01f},
    };
    for (const Case& c : cases) {
        // The previous case stopped partway, and Init would return 0 and change nothing while that
        // fade is active.
        fade->Active = 0;
        ASSERT_EQ(fade->Init(FADE_SPEED, c.out, music, 0, 0, nullptr), 1);
        EXPECT_EQ(fade->Length, 100);
        Ticks(c.ticks);
        EXPECT_NEAR(fade->Ratio, c.ratio, 1e-5) << "out " << c.out << " after " << c.ticks;
        // The overlay covers what the ratio does not show.
        auto& renderer = services.display->renderer;
        renderer.Clear();
        fade->Draw();
        ASSERT_FALSE(renderer.Calls().empty());
        EXPECT_NEAR(renderer.Calls().back().state.alpha, c.overlayAlpha, 1e-5);
        // The volume is first set by Manage, so it is not checked before the first tick. After 25
        // ticks of a fade-out it is 0.75 of the game's music volume.
        if (c.ticks > 0) {
            EXPECT_NEAR(music->Volume(), c.ratio * Game->GetMusicVolume() / 100.0f, 1e-5);
        }
    }
}

TEST_F(FadeTest, EndsAfterItsLengthOnceAndReportsOnce) {
    fade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
    Ticks(99);
    EXPECT_EQ(fade->Active, 1);
    // The hundredth call ends the fade and returns 1. A call on a fade still running returns 0, as
    // does one after the end, and -1 means that a key or click cut it short.
    EXPECT_EQ(fade->Manage(), 1);
    EXPECT_EQ(fade->Active, 0);
    EXPECT_FLOAT_EQ(fade->Ratio, 1.0f);
    EXPECT_EQ(screen->fadeInsEnded, 1);
    // Reading the done flag clears it, so only one caller learns of the end.
    EXPECT_EQ(fade->GetDone(), 1);
    EXPECT_EQ(fade->GetDone(), 0);
    EXPECT_EQ(fade->Manage(), 0);
}

TEST_F(FadeTest, AFadeAlreadyRunningKeepsGoing) {
    fade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
    Ticks(10);
    // The refused call would have made this a fade-out of another length; direction, length and
    // progress all stay as they were.
    EXPECT_EQ(fade->Init(1000, 1, music, 1, 0, nullptr), 0);
    EXPECT_EQ(fade->Out, 0);
    EXPECT_EQ(fade->Length, 100);
    EXPECT_FLOAT_EQ(fade->Counter, 10.0f);
}

TEST_F(FadeTest, KeyOrClickFinishesItEarly) {
    struct Case {
        const char* name;
        int out;
        int keyHits;
        bool click;
        int result;
        float ratio;
    };
    // Finishing early jumps to the end value of the fade's direction. A key counts only with
    // exactly one hit, so two hits in a tick let the fade go on, from 0.01 to 0.02.
    const Case cases[] = {
        {"key during a fade-in", 0, 1, false, -1, 1.0f},
        {"click during a fade-in", 0, 0, true, -1, 1.0f},
        {"key during a fade-out", 1, 1, false, -1, 0.0f},
        {"key pressed twice in one tick", 0, 2, false, 0, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fade->Active = 0;
        fade->Init(FADE_SPEED, c.out, nullptr, 0, 0, nullptr);
        Ticks(1);
        Keys[40] = c.keyHits;
        if (c.click) {
            Game->Mouse->h1 = 1;
            // Setting h1 by hand does not update the pointer's totals, so they are recomputed
            // before the fade looks for a click.
            Game->Mouse->CalcButtonTotals();
        }
        EXPECT_EQ(fade->Manage(), c.result);
        EXPECT_NEAR(fade->Ratio, c.ratio, 1e-5);
        // A click that ended the fade is taken; the screen does not see it.
        EXPECT_EQ(Game->Mouse->GetMh(0), 0);
        Keys.fill(0);
    }
}

TEST_F(FadeTest, FadesSwitchedOffEndAtOnce) {
    Game->Fade = 0;
    // Init still returns 1 and the screen still gets its report, so code waiting for the end of a
    // fade works with fades off too.
    EXPECT_EQ(fade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(fade->Active, 0);
    EXPECT_EQ(screen->fadeInsEnded, 1);
    const int flips = services.display->renderer.Flips();
    fade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
    EXPECT_EQ(screen->fadeOutsEnded, 1);
    // No black frame is shown when fades are off.
    EXPECT_EQ(services.display->renderer.Flips(), flips);
}

TEST_F(FadeTest, FadeOutEndsOnABlackFrameAndSilencesItsChannels) {
    fade->Init(FADE_SPEED, 1, music, 1, 0, nullptr);
    const int flips = services.display->renderer.Flips();
    Ticks(100);
    EXPECT_EQ(fade->Active, 0);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    // The speech channel is silenced as well, though only the music channel was handed to Init.
    EXPECT_EQ(Game->SpeechChannel->Volume(), 0.0f);
    EXPECT_EQ(services.display->renderer.Flips(), flips + 1);
    EXPECT_EQ(screen->fadeOutsEnded, 1);
    EXPECT_EQ(Game->FadeMusic, 1);
}

}  // namespace
