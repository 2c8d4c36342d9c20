// A frame once the screen's pictures are loaded allocates nothing: neither
// the logic ticks nor the drawing nor the renderer's carrying out of the
// frame, whether the frame changed or matches the one on screen. This file
// counts every allocation made through operator new in its test program.
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "StartedGame.h"
#include "core/TFixedRateLogic.h"

namespace {

TEST(FrameAllocationWindow, FramesOfTheTitleThePauseAndTheTableAllocateNothing) {
    ASSERT_TRUE(startedgame::StartGame(std::make_shared<TQuorvanelGame>()));
    const std::shared_ptr<TScreen> title = Game->CurrentTScreen;
    startedgame::SetUpTable();
    const auto table = std::make_shared<startedgame::SceneScreen>(startedgame::DrawTable);
    struct Case {
        const char* name;
        std::shared_ptr<TScreen> screen;
        int paused;
        bool moving;   // the pointer moves, so that every frame is drawn
    };
    const Case cases[] = {
        {"title, unchanged", title, 0, false},
        {"title, pointer moving", title, 0, true},
        {"paused", title, 1, true},
        {"table, unchanged", table, 0, false},
        {"table, pointer moving", table, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game->CurrentTScreen = c.screen;
        Game->Paused = c.paused;
        Game->FixedRateLogic->Init();
        auto frame = [&](int i) {
            if (c.moving) ccRenderer().ForceRedraw();
            Game->Mouse->x = 300 + (c.moving ? i : 0);
            ASSERT_NE(Game->MainLogicLoop(), -1);
            Game->ScreenDraw();
        };
        // The first frames make the textures and grow the lists once.
        for (int i = 0; i < 3; ++i) frame(i);
        const long before = allocationcount::allocations.load();
        for (int i = 3; i < 13; ++i) frame(i);
        EXPECT_EQ(allocationcount::allocations.load() - before, 0);
    }
    Game->Paused = 0;
    Game->CurrentTScreen = title;
}

}  // namespace
