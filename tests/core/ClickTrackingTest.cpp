// The pointer's clicks, the click tracker's double click and drag, the
// repeating button, and the pointer following the system cursor.
#include "InputFixture.h"
#include "core/TMouseRepeat.h"
#include "platform/Image.h"

namespace {

using inputtest::InputTest;

TEST_F(InputTest, AClickIsTakenByOneReaderAndLastsOneTick) {
    RunningGame();
    services.pump->Click(50, 60);
    Game->LogicWrapper();
    TMousePointer& mouse = *Game->Mouse;
    EXPECT_EQ(mouse.GetMh(0), 1);  // looking takes nothing
    EXPECT_EQ(mouse.GetMh(1), 1);
    EXPECT_EQ(mouse.GetMh(1), 0);  // the second reader of the tick gets none
    services.pump->Click(50, 60);
    Game->LogicWrapper();
    Game->LogicWrapper();
    EXPECT_EQ(mouse.GetMh(0), 0);  // nobody read it in its tick: gone
}

// A press released within its own tick (a quick tap, or a slow frame that
// drained both events) is still one click for the click tracker, which the
// table's own hit tests read; it used to be lost.
TEST_F(InputTest, AClickReleasedWithinItsTickReachesTheClickTracker) {
    RunningGame();
    services.pump->Click(50, 60);
    Game->LogicWrapper();
    EXPECT_EQ(zmouse->LeftClick(), 1);
    EXPECT_EQ(zmouse->x, 50);
    Game->LogicWrapper();
    EXPECT_EQ(zmouse->LeftClick(), 0);
}

// Drives the click tracker tick by tick, 5 ms apart.
class ClickTrackerTest : public InputTest {
protected:
    void Tick(int left, int x, int y, int ms = 5) {
        services.clock->Advance(ms);
        Game->Mouse->b1 = left;
        Game->Mouse->x = x;
        Game->Mouse->y = y;
        zmouse->UpdateMouseClicks();
    }
    // A press of one tick at (x, y), then the button up for the rest of
    // gapMs; returns the tracker's double-click flag of the press tick.
    int Press(int x, int y, int gapMs) {
        Tick(1, x, y);
        const int doubled = zmouse->DoubleClick();
        for (int ms = 5; ms < gapMs; ms += 5) Tick(0, x, y);
        return doubled;
    }
};

TEST_F(ClickTrackerTest, DoubleClickIsASecondPressCloseInTimeAndPlace) {
    struct Case {
        const char* name;
        int gapMs, dx, dy;
        int doubled;
    };
    const Case cases[] = {
        {"400 ms and 29 pixels", 400, 29, 29, 1},
        {"495 ms", 495, 0, 0, 1},
        {"500 ms", 500, 0, 0, 0},
        {"30 pixels across", 400, 30, 0, 0},
        {"30 pixels up", 400, 0, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zmouse = std::make_shared<QVMouse>();
        Tick(0, 0, 0, 2000);
        EXPECT_EQ(Press(300, 300, c.gapMs), 0);
        EXPECT_EQ(Press(300 + c.dx, 300 + c.dy, 100), c.doubled);
        Tick(0, 300, 300);
        EXPECT_EQ(zmouse->DoubleClick(), 0);  // for the press tick only
    }
}

TEST_F(ClickTrackerTest, EachPressOpensANewWindow) {
    Tick(0, 0, 0);
    const int doubled[] = {Press(100, 100, 200), Press(110, 100, 200), Press(120, 100, 200)};
    EXPECT_EQ(doubled[0], 0);
    EXPECT_EQ(doubled[1], 1);
    EXPECT_EQ(doubled[2], 1);
}

TEST_F(ClickTrackerTest, AStallDoesNotUseUpTheWindow) {
    Tick(0, 0, 0);
    Tick(1, 100, 100);
    Tick(0, 100, 100, 1500);  // a second and a half in one update
    EXPECT_EQ(Press(100, 100, 100), 1);
}

TEST_F(ClickTrackerTest, LeftWithControlCountsAsRight) {
    Tick(0, 0, 0);
    KeyStates[162] = 1;
    Tick(1, 100, 100);
    Tick(1, 100, 100);
    EXPECT_EQ(zmouse->RightClick(), 2);
    EXPECT_EQ(zmouse->LeftClick(), 0);
    Tick(0, 100, 100);
    Tick(1, 100, 100);
    EXPECT_EQ(zmouse->DoubleClick(), 0);
}

TEST_F(ClickTrackerTest, DragStartsBeyondFourPixelsAndLastsUntilRelease) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> path;  // pointer per held tick
        int dragFromTick;                       // -1: never
    };
    const Case cases[] = {
        {"four pixels", {{0, 0}, {2, 0}, {2, 2}, {2, 2}}, -1},
        {"five pixels across and down", {{0, 0}, {3, 0}, {3, 2}, {0, 0}}, 2},
        {"five pixels at once", {{0, 0}, {-5, 0}, {0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zmouse = std::make_shared<QVMouse>();
        std::vector<int> seen;
        for (const auto& [dx, dy] : c.path) {
            Tick(1, 200 + dx, 200 + dy);
            seen.push_back(zmouse->Drag());
        }
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], c.dragFromTick >= 0 && static_cast<int>(i) >= c.dragFromTick ? 1 : 0) << i;
        EXPECT_EQ(zmouse->LeftClick(), static_cast<int>(c.path.size()));
        Tick(0, 200, 200);
        EXPECT_EQ(zmouse->Drag(), 0);
        EXPECT_EQ(zmouse->LeftClick(), 0);
    }
}

TEST_F(InputTest, RepeatingButtonGivesThePressThenRepeats) {
    InitGame();
    auto repeat = TMouseRepeat::Create(400, 100);
    std::vector<int> twos;
    Game->Mouse->mb = 1;
    EXPECT_EQ(repeat->GetButton(), 1);
    for (int tick = 1; tick <= 130; ++tick) {
        const int result = repeat->GetButton();
        if (result == 2) twos.push_back(tick);
        ASSERT_NE(result, 1);
    }
    EXPECT_EQ(twos, (std::vector<int>{80, 100, 120}));
    Game->Mouse->mb = 0;
    EXPECT_EQ(repeat->GetButton(), 0);
    Game->Mouse->mb = 1;
    EXPECT_EQ(repeat->GetButton(), 1);  // a new press
}

TEST_F(InputTest, InAWindowThePointerFollowsTheSystemCursor) {
    // Native positions count y upward from the bottom of a 900-pixel
    // desktop; the window's drawing area has its bottom-left corner at
    // (100, 100), so its top-left is (100, 200) counted downward.
    services.display->desktopH = 900;
    services.display->windowX = 100;
    services.display->windowY = 100;
    RunningGame();
    ASSERT_EQ(Game->FullScreen, 0);
    // A window given 1280 x 1024 shows the screen 1.6 times as large, 32
    // pixels below its top edge.
    const platform::Letterbox plain;
    const platform::Letterbox scaled = platform::FitLogicalScreen(1280, 1024);
    struct Case {
        const char* name;
        platform::Letterbox box;
        int cursorX, cursorY;  // native
        int x, y;              // on the logical screen
    };
    const Case cases[] = {
        {"top-left corner", plain, 100, 700, 0, 0},
        {"inside", plain, 500, 400, 400, 300},
        {"left of and below the window", plain, 50, 50, -50, 650},
        {"scaled: the picture's top-left corner", scaled, 100, 700 - 32, 0, 0},
        {"scaled: the middle", scaled, 100 + 640, 700 - 32 - 480, 400, 300},
        {"scaled: in the bar above", scaled, 100 + 16, 700 - 16, 10, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.display->letterbox = c.box;
        services.display->cursorX = c.cursorX;
        services.display->cursorY = c.cursorY;
        Game->Mouse->Draw();
        EXPECT_EQ(Game->Mouse->x, c.x);
        EXPECT_EQ(Game->Mouse->y, c.y);
    }
    // Full screen takes the position from the events alone.
    Game->FullScreen = 1;
    Game->Mouse->x = 10;
    Game->Mouse->Draw();
    EXPECT_EQ(Game->Mouse->x, 10);
}

TEST_F(InputTest, PointerDrawsItsPicturesAtItsPosition) {
    RunningGame();
    Game->FullScreen = 1;
    TMousePointer& mouse = *Game->Mouse;
    mouse.x = 30;
    mouse.y = 40;
    auto& renderer = services.display->renderer;
    renderer.Clear();
    mouse.Draw();
    ASSERT_EQ(renderer.Calls().size(), 1u);
    EXPECT_EQ(renderer.Calls()[0].kind, platform::DrawCall::Plot);  // no picture yet

    mouse.Image = platform::Image::FromPixmapRaw(platform::Pixmap(16, 16), 0);
    mouse.Image2 = platform::Image::FromPixmapRaw(platform::Pixmap(8, 8), 0);
    mouse.Image2xoff = 5;
    mouse.Image2Scale = 2.0f;
    mouse.Rotation = 90;
    renderer.Clear();
    mouse.Draw();
    const auto& calls = renderer.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].image, mouse.Image2.get());
    EXPECT_EQ(calls[0].x, 35.0f);
    EXPECT_EQ(calls[0].state.scaleX, 2.0f);
    EXPECT_EQ(calls[1].image, mouse.Image.get());
    EXPECT_EQ(calls[1].state.scaleX, 1.0f);
    EXPECT_EQ(calls[1].state.rotation, 90.0f);
    EXPECT_EQ(renderer.State().rotation, 0.0f);

    mouse.Off();
    renderer.Clear();
    mouse.Draw();
    EXPECT_TRUE(renderer.Calls().empty());
}

}  // namespace
