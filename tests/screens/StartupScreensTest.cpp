// The start of a run: the maker's splash with its times and skip,
// and the load screen's first frame, which loads behind the bar and hands
// over to the title; a close request during either ends the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ScreensFixture.h"
#include "app/Startup.h"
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
    int Splash(int sound, SteppingClock::Input input, int at) {
        auto* pump = static_cast<platform::ScriptedEventPump*>(platform::Get().pump.get());
        auto clock = std::make_unique<SteppingClock>(10, pump, input, at);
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
    using Input = SteppingClock::Input;
    struct Case {
        const char* what;
        int sound;
        Input input;
        int at;
        int endsFrom, endsBy;
        int flips;   // at least: a frame a pass while fading, none held
    };
    // Each phase ends within two passes of its time.
    const Case cases[] = {
        {"whole", 1, Input::None, 0, 4000, 4150, 120},
        {"silent", 0, Input::None, 0, 4000, 4150, 120},
        {"skipped in the hold", 1, Input::Key, 2000, 2000, 2100, 60},
        {"skipped fading out", 1, Input::Key, 3500, 3500, 3600, 90},
        {"ended by a close request fading in", 1, Input::Close, 700, 700, 800, 30},
        {"ended by a close request in the hold", 1, Input::Close, 2000, 2000, 2100, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gfx().Clear();
        Game->TerminatedEvent = 0;
        const int flipsBefore = services.display->renderer.Flips();
        const int ended = Splash(c.sound, c.input, c.at);
        EXPECT_GE(ended, c.endsFrom);
        EXPECT_LE(ended, c.endsBy);
        const int flips = services.display->renderer.Flips() - flipsBefore;
        EXPECT_GE(flips, c.flips);
        EXPECT_LE(flips, c.flips + 10);
        EXPECT_EQ(Game->TerminatedEvent, c.input == Input::Close ? 1 : 0) << "the request stays for the start-up";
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

// The pump of a termination signal that comes once the loading bar has
// reached a step (0: at the first look at the events).
class CloseAtBarStep : public platform::EventPump {
public:
    explicit CloseAtBarStep(int step) : step_(step) {}
    void Pump(platform::EventQueue& queue) override {
        const bool reached = step_ == 0 || (LoadingScreen->LoadingBar && LoadingScreen->LoadingBar->CurrentStep >= step_);
        if (sent_ || !reached) return;
        sent_ = true;
        queue.Post({platform::EVENT_APPTERMINATE});
    }

private:
    int step_;
    bool sent_ = false;
};

// A close request during the start-up's loading ends the game through the
// shut-down within the frame that loads, before the title: whether the
// first tick took it or it came while the loading ran.
TEST_F(StartupScreensTest, ACloseRequestDuringTheLoadingEndsTheGameAtOnce) {
    struct Case {
        const char* what;
        int barStep;
    };
    const Case cases[] = {
        {"taken by the first tick", 0},
        {"come after the sounds", 2},
        {"come among the backgrounds", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string config = DataFolder() + "config.ini";
        std::filesystem::remove(DataFolder() + "goodexit.dat");
        std::filesystem::remove(config);
        LoadData();
        Game->FixedRateLogic->Init();
        CloseAtBarStep pump(c.barStep);
        platform::Events().SetPump(&pump);
        EXPECT_EXIT(
            {
                if (Frame(5) == -1) Shutdown(0);
                std::exit(3);
            },
            ::testing::ExitedWithCode(0), "");
        platform::Events().SetPump(services.pump);
        EXPECT_TRUE(coretest::Exists(DataFolder() + "goodexit.dat"));
        EXPECT_NE(coretest::ReadText(config).find("FIRSTRUN=0\r\n"), std::string::npos) << "config.ini saved";
    }
}

}  // namespace
