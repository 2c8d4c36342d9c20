/*
 * Checks how a screen starts, draws and picks its Escape destination inside a running game on the
 * fixture's services. The first test starts a ProbeScreen with StopInit off and on, then compares
 * its load and start counts, the input state and the tick clock. The other two use a plain
 * TScreen. The drawing test reads the calls the renderer has recorded, so that record is cleared
 * before each Draw.
 */
#include "CoreFixture.h"

#include <filesystem>

#include "core/TExitScreen.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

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
        // Key, button and clock are disturbed before the start, so the clean values checked below
        // can only come from PreStart.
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
        // The single tick stands for the 5 advanced after the start; the 40 advanced before it
        // must not count.
        EXPECT_NEAR(Game->FixedRateLogic->NumTicks, 1.0, 1e-9);
        // Only the full start hands Escape back to the global keys.
        EXPECT_EQ(Game->IgnoreEscapeKey, c.stopInit);
    }
}

TEST_F(CoreTest, BaseScreenDrawsItsBackgroundOrClearsThenItsHeader) {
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
    // The picture takes the place of the Cls, so there is still one call, not two.
    ASSERT_EQ(renderer.Calls().size(), 1u);
    EXPECT_EQ(renderer.Calls()[0].kind, platform::DrawCall::Image);
    EXPECT_EQ(renderer.Calls()[0].state.blend, platform::SOLIDBLEND);

    // The header: the image folder's picture, centred on its place, drawn
    // over the background with the alpha blend.
    std::filesystem::create_directories(Resources() + "data/graphics");
    ASSERT_TRUE(platform::SavePixmapPNG(platform::Pixmap(40, 20, 0xFFFFFFFFu), Resources() + "data/graphics/head.png"));
    screen.HeaderLoad(u"head", 400.0f, 60.0f, 1);
    ASSERT_TRUE(screen.Header);
    renderer.Clear();
    screen.Draw();
    ASSERT_EQ(renderer.Calls().size(), 2u);
    const auto& header = renderer.Calls()[1];
    EXPECT_EQ(header.kind, platform::DrawCall::Image);
    EXPECT_EQ(header.state.blend, platform::ALPHABLEND);
    EXPECT_FLOAT_EQ(header.x, 400.0f);
    // Centring sits in the image's handle, half of 40 by 20, while the draw position stays at the
    // 400 passed in.
    EXPECT_FLOAT_EQ(header.image->HandleX(), 20.0f);
    EXPECT_FLOAT_EQ(header.image->HandleY(), 10.0f);

    screen.Kill();
    EXPECT_EQ(screen.Image, nullptr);
    EXPECT_EQ(screen.Header, nullptr);
}

TEST_F(CoreTest, BaseEscapeDestinationIsTheExit) {
    RunningGame();
    TScreen screen;
    EXPECT_EQ(screen.SetEscDestination(), 0);
    // The destination travels through Game, not through the return value, which is 0 here.
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

}  // namespace
