// Opening the display, the window's coordinates, the driver switch and
// what a focus loss does.
#include <functional>
#include <set>

#include "InputFixture.h"
#include "platform/Exceptions.h"

namespace {

using inputtest::InputTest;

// A display on which chosen colour depths fail to open although listed.
class PickyDisplay : public platform::HeadlessDisplay {
public:
    // Lets the headless display open first and closes it again for a failing depth, so the caller
    // meets a refusal with nothing left open.
    bool Open(int width, int height, int depth, int hz) override {
        const bool opened = HeadlessDisplay::Open(width, height, depth, hz);
        if (!opened || failing.count(depth) == 0) return opened;
        Close();
        return false;
    }
    std::set<int> failing;
};

class DisplayTest : public InputTest {
protected:
    // The base set-up comes first, because the picky display replaces the one in the platform
    // services, and InitGame comes last, so that the game starts with the replacement. The
    // platform owns the display; the raw pointer has to be taken before the move, which empties
    // the unique_ptr.
    void SetUp() override {
        InputTest::SetUp();
        auto picky = std::make_unique<PickyDisplay>();
        display = picky.get();
        platform::Get().display = std::move(picky);
        InitGame();
    }
    PickyDisplay* display = nullptr;
};

TEST_F(DisplayTest, FullScreenCoversAnyDesktopThatHoldsThePictureAndFallsBackToAWindow) {
    struct Case {
        const char* name;
        int desktopW, desktopH;
        std::set<int> failing;     // depths the window system will not open
        int depth;                 // 0: a window
        int forced;
    };
    // Full screen needs a desktop of at least 800 x 600, so 1024 x 576 fails on height alone.
    // Depths are tried as 32, 24, 16, and after the last refusal a window opens with depth 0 and
    // the forced flag set.
    const Case cases[] = {
        {"a desktop without an 800 x 600 mode", 1280, 1024, {}, 32, 0},
        {"a wide desktop", 1920, 1080, {}, 32, 0},
        {"a desktop of the picture's size", 800, 600, {}, 32, 0},
        {"a depth that fails: the next one", 1280, 1024, {32}, 24, 0},
        {"16 bits last", 1280, 1024, {32, 24}, 16, 0},
        {"no depth opens", 1280, 1024, {32, 24, 16}, 0, 1},
        {"a desktop too small", 640, 480, {}, 0, 1},
        {"a desktop too low", 1024, 576, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The modes listed have no say: full screen keeps the desktop's.
        display->modes = {{c.desktopW, c.desktopH, 24, 60}};
        display->desktopW = c.desktopW;
        display->desktopH = c.desktopH;
        display->failing = c.failing;
        // Both settings are outputs as well: a case that fell back leaves FullScreen at 0 and
        // ForceWindowedMode at 1, so each case sets them anew.
        Game->FullScreen = 1;
        Game->ForceWindowedMode = 0;
        Game->GraphicsCreate();
        EXPECT_TRUE(display->IsOpen());
        EXPECT_EQ(display->lastDepth(), c.depth);
        EXPECT_EQ(Game->Depth, c.depth);
        EXPECT_EQ(Game->FullScreen, c.depth != 0 ? 1 : 0);
        EXPECT_EQ(Game->ForceWindowedMode, c.forced);
        EXPECT_EQ(Game->WindowHandle != 0, c.depth == 0);
        EXPECT_EQ(Game->Driver, 1);
        EXPECT_EQ(DebugInt, 139);
    }
}

TEST_F(DisplayTest, NoDisplayAtAllEndsTheProgramWithItsStep) {
    struct Case {
        const char* name;
        bool anyMode;
        int debugInt;
        const char* message;
    };
    const Case cases[] = {
        {"no mode listed", false, 100, "No 3D Hardware Found (could not count graphics modes.)"},
        {"no window", true, 11801, "Cannot create Windowed Mode at 800x600 60Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty mode list raises before any opening is tried. With modes listed, full screen is
        // refused first and the message comes from the window that fails after it.
        if (!c.anyMode) display->modes.clear();
        display->allowFullScreen = false;
        display->allowWindow = false;
        Game->FullScreen = 1;
        try {
            Game->GraphicsCreate();
            ADD_FAILURE() << "the display set-up should raise";
        } catch (const TRuntimeException& e) {
            EXPECT_EQ(platform::ToUtf8(e.Message()), c.message);
        }
        // DebugInt still holds the step that was reached when the exception left GraphicsCreate.
        EXPECT_EQ(DebugInt, c.debugInt);
        // Brings back the default modes, which the first case cleared, so that the next one gets
        // past the mode count.
        display->modes = platform::HeadlessDisplay().modes;
    }
}

TEST_F(DisplayTest, WindowCoordinatesCountDownwardFromTheTop) {
    // The native origin is the bottom-left corner, counted upward.
    display->desktopH = 900;
    display->windowX = 40;
    display->windowY = 100;
    Game->FullScreen = 0;
    Game->GraphicsCreate();
    EXPECT_EQ(Game->WindowX, 40);
    // 900 - 100 - 600 = 200; after the move below, 900 - 250 - 600 = 50.
    EXPECT_EQ(Game->WindowY, 200);
    EXPECT_EQ(Game->ClientX, 40);
    EXPECT_EQ(Game->ClientY, 200);

    // The tick clock notices a window the player moved.
    display->windowX = 70;
    display->windowY = 250;
    Frame(5);
    EXPECT_EQ(Game->WindowX, 70);
    EXPECT_EQ(Game->WindowY, 50);
    EXPECT_EQ(Game->ClientY, 50);

    // Full screen: the client origin is the native y negated.
    Game->FullScreen = 1;
    Game->GraphicsCreate();
    EXPECT_EQ(Game->WindowHandle, 0);
    display->windowX = 0;
    display->windowY = 30;
    Game->SetClientCoords();
    EXPECT_EQ(Game->ClientX, 0);
    EXPECT_EQ(Game->ClientY, -30);
}

TEST_F(DisplayTest, DriverSwitchReopensOnlyForAnotherDriver) {
    struct Case {
        int driver;
        int result;
        int reopens;
    };
    const Case cases[] = {{1, 0, 0}, {0, 1, 1}};
    Game->FullScreen = 0;
    Game->GraphicsCreate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        // GraphicsCreate has already opened the display, so only the difference counts.
        const int opens = display->opens;
        // A planted held key shows whether the input was reset: a reopening clears it, and a
        // request for the current driver leaves it down.
        Keys[65] = 1;
        EXPECT_EQ(Game->SetDriver(c.driver), c.result);
        EXPECT_EQ(display->opens - opens, c.reopens);
        EXPECT_EQ(Game->Driver, 1);  // OpenGL is the only driver
        EXPECT_EQ(Keys[65], c.reopens == 1 ? 0 : 1);
    }
}

TEST_F(DisplayTest, DisplayChangesLeaveNoCatchUpTicks) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"full screen toggle", [] { Game->ToggleFullScreen(); }},
        {"vertical sync toggle", [] { Game->ToggleVSync(); }},
        {"driver switch", [] { Game->SetDriver(0); }},
    };
    Game->FullScreen = 0;
    Game->GraphicsCreate();
    Game->FixedRateLogic->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At 5 ms a tick, 45 ms would be nine ticks to catch up. The change has to restart the
        // measurement for Calc to find none.
        services.clock->Advance(45);  // the change took its time
        c.change();
        Game->FixedRateLogic->Calc();
        EXPECT_EQ(Game->FixedRateLogic->NumTicks, 0.0);
    }
}

TEST_F(DisplayTest, FocusLossSilencesInAWindowAndPausesInFullScreen) {
    struct Case {
        const char* name;
        int full;
        int pausedBefore;
        const char* whileAway;
        const char* afterReturn;
        int pausedAfter;
    };
    const Case cases[] = {
        {"in a window", 0, 0, "MusicOff", "MusicOff MusicOn", 0},
        {"in full screen", 1, 0, "MusicOff", "MusicOff", 1},
        {"already paused by the player", 0, 1, "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new game, recorder and display, so the fixture is rebuilt by hand.
        // SetUp also renews the display pointer, which must not be kept across this.
        TearDown();
        SetUp();
        Game->FullScreen = c.full;
        Game->PauseOnLossOfFullScreenFocus = 1;
        Game->GraphicsCreate();
        Game->FixedRateLogic->Init();
        Game->Music = 1;
        Game->Speech = 0;
        Game->Paused = c.pausedBefore;
        Game->PausedMusicState = 0;  // as a pause with the music off left it

        Push(platform::EVENT_APPSUSPEND);
        Tick();
        EXPECT_EQ(Game->Suspended, 1);
        EXPECT_TRUE(display->pointerVisible);
        // The recorder's list is not cleared between the two checks, so afterReturn repeats what
        // was recorded while away.
        EXPECT_EQ(recorder->Calls(), c.whileAway);
        // Every tick in the background sleeps a millisecond.
        const int before = platform::GetClock().Millisecs();
        Game->CheckWindow();
        EXPECT_EQ(platform::GetClock().Millisecs() - before, 1);

        // Stands for a key whose release went to another window; the return must drop it or it
        // would stay held.
        Keys[65] = 1;
        Push(platform::EVENT_APPRESUME);
        Tick();
        EXPECT_EQ(Game->Suspended, 0);
        EXPECT_FALSE(display->pointerVisible);
        EXPECT_EQ(Keys[65], 0);
        EXPECT_EQ(recorder->Calls(), c.afterReturn);
        EXPECT_EQ(Game->Paused, c.pausedAfter);
        EXPECT_EQ(Game->Speech, 0);
    }
}

TEST_F(DisplayTest, GamePointerStartsWhereTheSystemPointerIs) {
    struct Case {
        const char* name;
        int full;
        bool known;
        int systemX, systemY;
        int x, y;
    };
    // A window takes the position as it is, even outside its area. Full screen clamps it to the
    // picture, 0 to 799 by 0 to 599, so -40, 610 becomes 0, 599. An unknown position leaves 0, 0.
    const Case cases[] = {
        {"window", 0, true, 250, 130, 250, 130},
        {"window, system pointer beside it", 0, true, -40, 610, -40, 610},
        {"full screen, on the bars beside the screen", 1, true, -40, 610, 0, 599},
        {"the platform cannot tell", 0, false, 250, 130, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        display->pointerKnown = c.known;
        display->pointerX = c.systemX;
        display->pointerY = c.systemY;
        Game->FullScreen = c.full;
        Game->GraphicsCreate();
        EXPECT_EQ(Game->Mouse->x, c.x);
        EXPECT_EQ(Game->Mouse->y, c.y);
    }

    // A display toggle keeps the game's pointer and moves the system's to it.
    Game->Mouse->x = 300;
    Game->Mouse->y = 200;
    display->pointerKnown = true;
    // Puts the system pointer away from the game's, so the check can tell which of the two gave
    // way.
    display->pointerX = display->pointerY = 10;
    Game->ToggleFullScreen();
    EXPECT_EQ(Game->Mouse->x, 300);
    EXPECT_EQ(Game->Mouse->y, 200);
    EXPECT_EQ(display->pointerX, 300);
    EXPECT_EQ(display->pointerY, 200);
}

TEST_F(DisplayTest, GamePointerTakesTheSystemPointerBackWithTheFocus) {
    Game->FullScreen = 0;
    Game->GraphicsCreate();
    Push(platform::EVENT_APPSUSPEND);
    Tick();
    display->pointerX = 400;
    display->pointerY = 333;
    // The system pointer has moved, but a tick while suspended must not read it; the tick that
    // handles the resume does.
    Tick();
    EXPECT_EQ(Game->Mouse->x, 0) << "not while the window is in the background";
    Push(platform::EVENT_APPRESUME);
    Tick();
    EXPECT_EQ(Game->Mouse->x, 400);
    EXPECT_EQ(Game->Mouse->y, 333);
}

TEST_F(DisplayTest, TrackThatEndsInTheBackgroundIsMarkedOnReturn) {
    Game->FullScreen = 0;
    Game->GraphicsCreate();
    Game->Music = 1;
    Game->MusicLooped = 0;  // the silent channel never plays: the track is over
    Push(platform::EVENT_APPSUSPEND);
    Tick();
    // A second background tick shows that the finished track stays unmarked for as long as the
    // game is suspended. The first tick after the resume sets MusicStopped.
    Tick();
    EXPECT_EQ(Game->MusicStopped, 0);
    Push(platform::EVENT_APPRESUME);
    Tick();
    EXPECT_EQ(Game->MusicStopped, 1);
}

}  // namespace
