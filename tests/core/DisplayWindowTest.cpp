// The application's display operations on the real SDL window (run under
// xvfb-run): the window's coordinates in the game's top-down convention,
// the pointer following the system cursor, and a reopened window keeping
// its place.
#include <SDL.h>

#include "CoreFixture.h"
#include "platform/SdlDisplay.h"

namespace {

class RealDisplayTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        ASSERT_TRUE(platform::InstallRealServices());
        InitGame();
    }
    SDL_Window* Window() { return static_cast<platform::SdlDisplay&>(platform::GetDisplay()).Window(); }
    // Lets the X server's answers arrive.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            SDL_PumpEvents();
            SDL_Delay(10);
        }
    }
};

TEST_F(RealDisplayTest, WindowAndPointerCoordinatesMatchTheScreen) {
    Game->FullScreen = 0;
    Game->GraphicsCreate();
    ASSERT_NE(Window(), nullptr);
    ASSERT_GT(Game->DesktopHeight, 600);

    SDL_SetWindowPosition(Window(), 40, 50);
    Settle();
    int x = 0, y = 0;
    SDL_GetWindowPosition(Window(), &x, &y);
    if (x != 40 || y != 50) GTEST_SKIP() << "the X server did not move the window";

    // The tick clock sees the move and records it counted from the top.
    Game->FixedRateLogic->Calc();
    EXPECT_EQ(Game->WindowX, 40);
    EXPECT_EQ(Game->WindowY, 50);
    EXPECT_EQ(Game->ClientX, 40);
    EXPECT_EQ(Game->ClientY, 50);

    platform::GetDisplay().MovePointer(123, 45);
    Settle();
    Game->Mouse->UpdateCoords();
    EXPECT_EQ(Game->Mouse->x, 123);
    EXPECT_EQ(Game->Mouse->y, 45);

    // Reopened, the window stands where it stood.
    ASSERT_EQ(Game->SetDriver(0), 1);
    Settle();
    Game->SetWindowCoords();
    EXPECT_EQ(Game->WindowX, 40);
    EXPECT_EQ(Game->WindowY, 50);
}

TEST_F(RealDisplayTest, GamePointerStartsWhereTheSystemPointerIs) {
    SDL_WarpMouseGlobal(300, 200);
    Settle();
    Game->FullScreen = 0;
    Game->GraphicsCreate();
    ASSERT_NE(Window(), nullptr);
    int left = 0, top = 0;
    SDL_GetWindowPosition(Window(), &left, &top);
    EXPECT_EQ(Game->Mouse->x, 300 - left);
    EXPECT_EQ(Game->Mouse->y, 200 - top);
}

}  // namespace
