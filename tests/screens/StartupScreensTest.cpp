// The start of a run: the maker's splash with its times and skip,
// and the load screen's first frame, which loads behind the bar and hands
// over to the title.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "core/Input.h"
#include "core/TExitScreen.h"
#include "graphics/DrawingFixture.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "screens/MakerSplash.h"
#include "screens/TSplashScreen.h"
#include "widgets/QVLoadingScreen.h"
#include "widgets/TLoadingBar.h"

namespace {

using gfxtest::SteppingClock;

class StartupScreensTest : public screentest::ScreensTest {
protected:
    // Runs the maker's splash on the stepping clock; the clock's time when
    // it ended.
    int Splash(int sound, int keyAt) {
        auto* pump = static_cast<platform::ScriptedEventPump*>(platform::Get().pump.get());
        auto clock = std::make_unique<SteppingClock>(10, pump, keyAt >= 0 ? SteppingClock::Key : SteppingClock::None,
                                                     keyAt);
        auto* stepping = clock.get();
        auto kept = std::move(platform::Get().clock);
        platform::Get().clock = std::move(clock);
        QuorvanelSplash(sound, 0);
        const int ended = stepping->Millisecs();
        platform::Get().clock = std::move(kept);
        return ended;
    }
};

TEST_F(StartupScreensTest, TheMakersSplashRunsItsTimesWithItsSoundOrIsSkipped) {
    struct Case {
        const char* what;
        int sound;
        int keyAt;
        int endsFrom, endsBy;
        int flips;   // at least: a frame a pass while fading, none held
    };
    // Each phase ends within two passes of its time.
    const Case cases[] = {
        {"whole", 1, -1, 4000, 4150, 120},
        {"silent", 0, -1, 4000, 4150, 120},
        {"skipped in the hold", 1, 2000, 2000, 2100, 60},
        {"skipped fading out", 1, 3500, 3500, 3600, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gfx().Clear();
        const int flipsBefore = services.display->renderer.Flips();
        const int ended = Splash(c.sound, c.keyAt);
        EXPECT_GE(ended, c.endsFrom);
        EXPECT_LE(ended, c.endsBy);
        const int flips = services.display->renderer.Flips() - flipsBefore;
        EXPECT_GE(flips, c.flips);
        EXPECT_LE(flips, c.flips + 10);
        EXPECT_EQ(ccPolledInputState, 0) << "polled input is off again";
        const auto& state = Gfx().State();
        EXPECT_EQ(state.blend, platform::SOLIDBLEND);
        EXPECT_FLOAT_EQ(state.alpha, 1.0f);
        // The logo is drawn centred (the splash has let its picture go by
        // now: only the recorded size is read).
        bool centred = false;
        for (const auto& call : Gfx().Calls())
            if (call.kind == platform::DrawCall::Image && call.w == 460.0f)
                centred = centred || (call.x == 170.0f && call.y == 150.0f);
        EXPECT_TRUE(centred);
    }
}

TEST_F(StartupScreensTest, TheLoadScreensFirstFrameLoadsEverythingAndShowsTheTitle) {
    WriteProfile("Anna");
    Remember(u"Anna");
    LoadData();
    EXPECT_EQ(Game->CurrentTScreen, LoadScreen);
    Game->FixedRateLogic->Init();
    const int flipsBefore = services.display->renderer.Flips();
    Frame(5);
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_EQ(LoadingScreen->LoadingBar->CurrentStep, 14) << "14 of its 15 steps";
    EXPECT_EQ(LoadingScreen->Finished, 0);
    // The loading display itself and each step, then the frame's own flip.
    EXPECT_EQ(services.display->renderer.Flips() - flipsBefore, 1 + 14 + 1);
    for (const auto* bank : {&imagesGameplay, &imagesDice, &imagesOppScreen, &imagesScorecard})
        EXPECT_FALSE((*bank)->empty());
    EXPECT_TRUE(sounds->Find(u"cast"));
    Run(20);
    EXPECT_TRUE(Shows("Welcome, Anna!"));
}

TEST_F(StartupScreensTest, ACloseRequestDuringStartUpStillEndsTheProgram) {
    LoadData();
    Game->FixedRateLogic->Init();
    // The window was closed while the splash blocked.
    Game->TerminatedEvent = 1;
    EXPECT_NE(FramesUntilExit(400), -1);
    EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
}

}  // namespace
