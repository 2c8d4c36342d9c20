#include "CoreFixture.h"

#include "platform/Image.h"
#include "widgets/TExitScreen.h"

namespace {

using coretest::CoreTest;
using coretest::ProbeScreen;

TEST_F(CoreTest, StartOrderOfAScreen) {
    RunningGame();
    struct Case {
        const char* name;
        int stopInit;
        int loads, starts;
    };
    const Case cases[] = {{"normal start", 0, 1, 1}, {"start without loading", 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<ProbeScreen>(u"probe");
        screen->StopInit = c.stopInit;
        Keys[65] = 1;
        Game->Mouse->b1 = 1;
        Game->IgnoreEscapeKey = 1;
        services.clock->Advance(40);
        screen->PreStart();
        EXPECT_EQ(screen->loads, c.loads);
        EXPECT_EQ(screen->starts, c.starts);
        EXPECT_EQ(Game->CurrentTScreen, screen);
        // Every start flushes the input and resets the tick clock.
        EXPECT_EQ(Keys[65], 0);
        EXPECT_EQ(Game->Mouse->b1, 0);
        services.clock->Advance(5);
        Game->FixedRateLogic->Calc();
        EXPECT_NEAR(Game->FixedRateLogic->NumTicks, 1.0, 1e-9);
        // Only the full start hands Escape back to the global keys.
        EXPECT_EQ(Game->IgnoreEscapeKey, c.stopInit);
    }
}

TEST_F(CoreTest, BaseScreenDrawsItsBackgroundOrClears) {
    RunningGame();
    auto& renderer = services.display->renderer;
    TScreen screen;
    renderer.Clear();
    screen.Draw();
    ASSERT_EQ(renderer.Calls().size(), 1u);
    EXPECT_EQ(renderer.Calls()[0].kind, platform::DrawCall::Cls);

    screen.Image = platform::Image::FromPixmap(platform::Pixmap(800, 600));
    renderer.Clear();
    screen.Draw();
    ASSERT_EQ(renderer.Calls().size(), 1u);
    EXPECT_EQ(renderer.Calls()[0].kind, platform::DrawCall::Image);
    EXPECT_EQ(renderer.Calls()[0].state.blend, platform::SOLIDBLEND);

    screen.Kill();
    EXPECT_EQ(screen.Image, nullptr);
}

TEST_F(CoreTest, BaseEscapeDestinationIsTheExit) {
    RunningGame();
    TScreen screen;
    EXPECT_EQ(screen.SetEscDestination(), 0);
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

}  // namespace
