// The debug overlay's stopwatches, frame counter and panel.
#include <set>

#include "InputFixture.h"
#include "core/TDebugVar.h"
#include "core/TFPSCounter.h"

namespace {

using inputtest::InputTest;

TEST_F(InputTest, StopwatchKeepsItsPeakWithinThreeDigits) {
    TDebugVar watch;
    watch.Label = u"Draw    ";
    watch.Init();
    watch.Start();
    services.clock->Advance(1500);
    watch.Calc();
    EXPECT_EQ(watch.Current, 1500);
    // Current keeps the full 1500 ms, while the peak stops at 999 to fit its three digits.
    EXPECT_EQ(watch.maximum, 999);
    EXPECT_EQ(platform::ToUtf8(watch.GetDisplay()), "Draw    1500/999");
}

TEST_F(InputTest, FrameCounterPublishesOncePerSecondAndKeepsTheLowest) {
    TFPSCounter fps;
    fps.Label = u"FPS     ";
    fps.Init();
    struct Step {
        int frames, msApart;
        const char* shown;
    };
    // 1002 ms in frames of 20 ms is 51 frames (the last at 1020 ms).
    const Step steps[] = {
        {50, 20, "FPS     000/999"},
        {1, 20, "FPS     051/051"},
        {10, 110, "FPS     010/010"},
        {59, 17, "FPS     059/010"},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.frames; ++i) {
            services.clock->Advance(step.msApart);
            fps.Calc();
        }
        EXPECT_EQ(platform::ToUtf8(fps.GetDisplay()), step.shown);
    }
    EXPECT_EQ(fps.maximum, 59);
}

TEST_F(InputTest, PanelHeightFollowsItsLines) {
    struct Case {
        const char* name;
        int debug, fpsOnly, placement;
        int result;
        int lines;  // 0: nothing drawn
    };
    const Case cases[] = {
        {"off, as in this game", 0, 0, 0, 0, 0},
        {"frame rate only", 1, 1, 0, 1, 1},
        {"full panel", 1, 0, 0, 0, 27},
        {"full panel with placement", 1, 0, 1, 0, 29},
    };
    InitGame();
    auto& renderer = services.display->renderer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game->Debug = c.debug;
        Game->DebugShowFPSOnly = c.fpsOnly;
        Game->GraphicPlacement = c.placement;
        Game->DebugDisplayX = 20;
        Game->DebugDisplayY = 30;
        // The renderer keeps its calls, so without this a case would also see the panel of the
        // case before.
        renderer.Clear();
        EXPECT_EQ(Game->DebugPrint(), c.result);
        const auto& calls = renderer.Calls();
        if (c.lines == 0) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].kind, platform::DrawCall::Rect);
        // The background reaches 5 pixels beyond the text origin at 20, 30. Its height is 12 per
        // line plus 10: 22 for one line, 334 for 27, 358 for 29.
        EXPECT_EQ(calls[0].x, 15.0f);
        EXPECT_EQ(calls[0].y, 25.0f);
        EXPECT_EQ(calls[0].w, 350.0f);
        EXPECT_EQ(calls[0].h, static_cast<float>(c.lines * 12 + 10));
        EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.4f);
        // A set of y values counts a row once, however many pieces of text stand on it.
        std::set<float> rows;
        for (const auto& call : calls)
            if (call.kind == platform::DrawCall::Text && call.state.r == 255) rows.insert(call.y);
        EXPECT_EQ(static_cast<int>(rows.size()), c.lines);
        EXPECT_EQ(*rows.begin(), 30.0f);
        EXPECT_EQ(*rows.rbegin(), static_cast<float>(30 + (c.lines - 1) * 12));
    }
}

}  // namespace
