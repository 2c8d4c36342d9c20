// A frame once the screen's pictures are loaded allocates nothing: neither
// the logic ticks nor the drawing nor the renderer's carrying out of the
// frame, whether the frame changed or matches the one on screen. The one
// exception is by design: the pointer's sparkle trail makes each sparkle as
// a new object when it is spawned. So every case is run twice: with the
// trail, where the drawing (sparkles included) must still allocate nothing,
// and without it, where the whole frame must allocate nothing. This file
// counts every allocation made through operator new in its test program.
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "StartedGame.h"
#include "core/TFixedRateLogic.h"
#include "graphics/TParticleList.h"

namespace {

TEST(FrameAllocationWindow, FramesOfTheTitleThePauseAndTheTableAllocateNothing) {
    ASSERT_TRUE(startedgame::StartGame(std::make_shared<TQuorvanelGame>()));
    const std::shared_ptr<TScreen> title = Game->CurrentTScreen;
    startedgame::SetUpTable();
    const auto table = std::make_shared<startedgame::SceneScreen>(startedgame::DrawTable);
    const auto trail = Game->Mouse->ParticleFunc;
    ASSERT_NE(trail, nullptr) << "the title's first arrival starts the sparkle trail";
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
    for (const bool sparkles : {true, false}) {
        Game->Mouse->ParticleFunc = sparkles ? trail : nullptr;
        if (!sparkles) Game->Mouse->ParticleList->Clear();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (sparkles ? ", with the sparkle trail" : ", without sparkles"));
            Game->CurrentTScreen = c.screen;
            Game->Paused = c.paused;
            Game->FixedRateLogic->Init();
            long logic = 0, drawing = 0;
            auto frame = [&](int i) {
                if (c.moving) ccRenderer().ForceRedraw();
                Game->Mouse->x = 300 + (c.moving ? i % 200 : 0);
                long before = allocationcount::allocations.load();
                ASSERT_NE(Game->MainLogicLoop(), -1);
                logic += allocationcount::allocations.load() - before;
                before = allocationcount::allocations.load();
                Game->ScreenDraw();
                drawing += allocationcount::allocations.load() - before;
            };
            // The first two seconds of frames make the textures, grow the
            // lists once and let the driver build its code for each kind of
            // drawing it meets: Mesa's software renderer compiles a new
            // variant as sparkles of new kinds turn up, allocating as it
            // does, which is the driver's one-off work and not the frame's.
            for (int i = 0; i < 120; ++i) frame(i);
            logic = drawing = 0;
            for (int i = 120; i < 130; ++i) frame(i);
            EXPECT_EQ(drawing, 0);
            if (!sparkles) { EXPECT_EQ(logic, 0); }
        }
    }
    Game->Mouse->ParticleFunc = trail;
    Game->Paused = 0;
    Game->CurrentTScreen = title;
}

}  // namespace
