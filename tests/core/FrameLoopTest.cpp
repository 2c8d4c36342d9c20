/*
 * Drives the game one logic tick or one frame at a time, with probe screens that count what is
 * done to them. Leaving a screen starts a fade-out, and the tick that ends the fade makes the
 * destination the current screen. Ending the program takes the same path with Game->ExitScreen as
 * the destination: the switch sets InstantExit and the next LogicWrapper returns -1. Each test
 * starts from RunningGame(), and those with a table of cases rebuild the whole fixture for every
 * row.
 */
#include "CoreFixture.h"

#include "core/TExitScreen.h"
#include "platform/Exceptions.h"

namespace {

using coretest::CoreTest;
using coretest::ProbeScreen;

TEST_F(CoreTest, FadeOutSwitchesToTheDestinationInTheNextTick) {
    auto first = RunningGame();
    auto second = std::make_shared<ProbeScreen>(u"second");
    first->Leave(second);
    // The fade-out lasts 100 ticks, so after 99 it is still active and the old screen, still being
    // shown, must not have been killed.
    for (int i = 0; i < 99; ++i) Game->LogicWrapper();
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(first->kills, 0);
    const int releases = services.display->renderer.ReleaseRequests();
    // The fade-out ends in this tick and the switch follows in the same one.
    Game->LogicWrapper();
    EXPECT_EQ(services.display->renderer.ReleaseRequests(), releases + 1)
        << "what the screen left drew goes with its first frame";
    EXPECT_EQ(first->kills, 1);
    EXPECT_EQ(first->fadeOutsEnded, 1);
    EXPECT_EQ(second->loads, 1);
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(Game->CurrentTScreen, second);
    EXPECT_EQ(Game->LastTScreen, first);
    // The new screen's logic runs in the tick it started in, then waits
    // for its own fade-in.
    EXPECT_EQ(second->deltas.size(), 1u);
    // The count stays at 1 because the fade-in now holds back the second screen's logic.
    Game->LogicWrapper();
    EXPECT_EQ(second->deltas.size(), 1u);
    // A finished fade-in switches nothing.
    for (int i = 0; i < 100; ++i) Game->LogicWrapper();
    EXPECT_EQ(second->fadeInsEnded, 1);
    EXPECT_EQ(Game->CurrentTScreen, second);
    EXPECT_EQ(second->kills, 0);
}

TEST_F(CoreTest, ScreenKeptAliveWhenItAsksNotToBeKilled) {
    auto first = RunningGame();
    first->StopKill = 1;
    first->Leave(std::make_shared<ProbeScreen>(u"second"));
    // The fade takes 100 ticks and the switch comes with the last of them, so the point where the
    // screen would be killed has passed.
    for (int i = 0; i < 101; ++i) Game->LogicWrapper();
    EXPECT_EQ(first->kills, 0);
}

TEST_F(CoreTest, WithFadesOffALeaveIsCarriedOutInTheSameTick) {
    class Leaving : public ProbeScreen {
    public:
        Leaving() : ProbeScreen(u"leaving") {}
        // Leave is called from inside the screen's own logic, so the switch has to wait until
        // Logic has returned, yet still happen within that LogicWrapper.
        int Logic() override {
            ProbeScreen::Logic();
            Leave(next);
            return 0;
        }
        std::shared_ptr<TScreen> next;
    };
    RunningGame();
    Game->Fade = 0;
    auto leaving = std::make_shared<Leaving>();
    auto next = std::make_shared<ProbeScreen>(u"next");
    leaving->next = next;
    // A fade-in would hold back the logic, and Leave would not be reached in the single tick
    // below.
    leaving->fadeIn = false;
    leaving->PreStart();
    Game->LogicWrapper();
    EXPECT_EQ(Game->CurrentTScreen, next);
}

TEST_F(CoreTest, ExitScreenEndsTheProgramAtTheNextTick) {
    auto first = RunningGame();
    first->Leave(Game->ExitScreen);
    for (int i = 0; i < 99; ++i) ASSERT_EQ(Game->LogicWrapper(), 1);
    EXPECT_EQ(Game->InstantExit, 0);
    EXPECT_EQ(Game->LogicWrapper(), 1);  // the fade ends and the switch follows
    EXPECT_EQ(Game->InstantExit, 1);
    EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
    EXPECT_EQ(Game->LogicWrapper(), -1);
}

TEST_F(CoreTest, ScreenWithoutDestinationIsFatal) {
    auto first = RunningGame();
    ccGraphicalErrors = 0;
    Game->DestinationTScreen = nullptr;
    // The fade-out is started directly instead of through Leave, which is given a destination. The
    // missing one is noticed only at the switch, in the hundredth tick, so the first 99 run
    // outside the try.
    Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
    for (int i = 0; i < 99; ++i) Game->LogicWrapper();
    try {
        Game->LogicWrapper();
        FAIL() << "the switch should raise";
    } catch (const TRuntimeException& e) {
        EXPECT_EQ(platform::ToUtf8(e.Message()), "Screen 'first' does not have a destination screen set!");
    }
    ASSERT_EQ(coretest::Alerts().size(), 1u);
}

TEST_F(CoreTest, PauseStopsTheLogicOnlyAfterTheFirstFiveSeconds) {
    auto screen = RunningGame();
    Game->Paused = 1;
    Game->LogicWrapper();
    EXPECT_EQ(screen->deltas.size(), 1u);
    // One millisecond past the five seconds the pause takes hold. LogicWrapper then returns 0 for
    // a tick without screen logic, as against 1 for a normal tick and -1 for the end.
    services.clock->Set(StartTime + 5001);
    EXPECT_EQ(Game->LogicWrapper(), 0);
    EXPECT_EQ(screen->deltas.size(), 1u);
}

// Every way of asking to close ends the program through the exit fade,
// whatever the game is doing when the request comes.
TEST_F(CoreTest, CloseRequestIsNeverLost) {
    struct Case {
        const char* name;
        bool afterGrace;   // past the first five seconds
        bool paused;
        bool unfocused;
        bool duringFadeIn;
        bool commandQ;
    };
    const Case cases[] = {
        {"window close", false, false, false, false, false},
        {"window close after the first seconds", true, false, false, false, false},
        {"during a fade-in", true, false, false, true, false},
        {"while paused", true, true, false, false, false},
        {"while the window is unfocused", true, false, true, false, false},
        {"paused and unfocused", true, true, true, false, false},
        {"Command+Q", true, false, false, false, true},
        {"Command+Q while paused", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once and will run TearDown once more at the
        // end, so this order keeps the calls paired while giving each case a fresh game.
        TearDown();
        SetUp();
        auto screen = RunningGame();
        if (c.afterGrace) services.clock->Set(StartTime + 6000);
        // The clock may just have been moved by hand, so the logic's timing starts afresh from the
        // new time instead of counting the jump as time to catch up on.
        Game->FixedRateLogic->Init();
        if (c.duringFadeIn) {
            Game->GameFade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
            ASSERT_EQ(Frame(5), 1);
        }
        if (c.paused) Game->TogglePause();
        if (c.unfocused) {
            // The suspend event gets a frame of its own, so the game is already suspended when the
            // close request arrives.
            services.pump->Push({platform::EVENT_APPSUSPEND});
            ASSERT_EQ(Frame(5), 1);
            ASSERT_EQ(Game->Suspended, 1);
        }
        if (c.commandQ) {
            // No key-up follows, so key 91 is still held when 81 comes.
            services.pump->Push({platform::EVENT_KEYDOWN, 91});
            services.pump->Push({platform::EVENT_KEYDOWN, 81});
        } else {
            services.pump->Push({platform::EVENT_APPTERMINATE});
        }
        // The limit keeps a lost request from hanging the test: FramesUntilExit gives -1 when the
        // program has not ended within that many frames.
        const int frames = FramesUntilExit(400);
        EXPECT_GT(frames, 0) << "the program never ended";
        EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
    }
}

TEST_F(CoreTest, CommandQNeedsTheLeftCommandKey) {
    struct Case {
        const char* name;
        std::vector<int> keys;
    };
    const Case cases[] = {{"Q alone", {81}}, {"right Command and Q", {92, 81}}, {"left Command alone", {91}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RunningGame();
        for (int key : c.keys) services.pump->Push({platform::EVENT_KEYDOWN, key});
        EXPECT_EQ(FramesUntilExit(200), -1);
    }
}

TEST_F(CoreTest, CloseRequestDuringStartUpWaitsInTheQueue) {
    RunningGame();
    // Start-up's blocking steps throw away the input queued meanwhile, but
    // not a close request.
    services.pump->Push({platform::EVENT_KEYDOWN, 27});
    services.pump->Push({platform::EVENT_APPTERMINATE});
    // This empties the queue of the key press, so Keys[27] stays 0, but must leave the close
    // request for the frames that follow.
    ccDisablePolledInput();
    EXPECT_EQ(Keys[27], 0);
    EXPECT_GT(FramesUntilExit(400), 0);
}

TEST_F(CoreTest, FrameDrawsScreenPointerAndFadeInOrder) {
    RunningGame();
    Game->GameFade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
    auto& renderer = services.display->renderer;
    const int flips = renderer.Flips();
    Game->ScreenDraw();
    EXPECT_EQ(renderer.Flips(), flips + 1);
    const auto& frame = renderer.LastFrame();
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ(frame[0].kind, platform::DrawCall::Cls);      // the screen without background
    EXPECT_EQ(frame[1].kind, platform::DrawCall::Plot);     // the pointer, under the fade
    EXPECT_EQ(frame[2].kind, platform::DrawCall::Rect);     // the fade overlay
    // No logic tick has run since the fade-in was started, so its overlay is still fully opaque.
    EXPECT_FLOAT_EQ(frame[2].state.alpha, 1.0f);
}

}  // namespace
