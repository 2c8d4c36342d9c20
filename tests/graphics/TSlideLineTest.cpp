// Slide lines step from point to point, one straight phase at a time, and
// rest at the end of their last phase; a list's lines share its colour.
#include "graphics/TSlideLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "graphics/TColor.h"
#include "graphics/TSlideLineList.h"

namespace {

using TSlideLineTest = gfxtest::EffectsTest;

// A tick is 5 ms, so a phase of 100 ms lasts 20 whole ticks. The position is interpolated within
// the phase: after 30 ticks the second phase is 10 of its 20 ticks old and y is 50 * 10 / 20 = 25.
// With Delta at 0.5 the same point takes 60 calls of Manage.
TEST_F(TSlideLineTest, MovesThroughItsPhasesAndRestsAtTheLastEndPoint) {
    struct Step {
        int ticks;   // since Start
        float x, y;
        int active;
    };
    struct Case {
        const char* name;
        int firstMs;
        float delta;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"two 20-tick phases",
         100,
         1.0f,
         {{0, 0, 0, 1}, {10, 50, 0, 1}, {20, 100, 0, 1}, {30, 100, 25, 1}, {39, 100, 47.5f, 1}, {40, 100, 50, 0},
          {60, 100, 50, 0}}},
        {"the same in half ticks", 100, 0.5f, {{20, 50, 0, 1}, {60, 100, 25, 1}, {80, 100, 50, 0}}},
        {"a first phase of 0 ms ends at the first tick", 0, 1.0f, {{1, 100, 0, 1}, {11, 100, 25, 1}}},
    };
    for (const auto& c : cases) {
        TSlideLine line;
        // InitLine itself supplies the first phase, from (0, 0) to (100, 0); AddPhaseSpecial
        // appends the second, which turns downwards from there.
        line.InitLine(u"", 0, 0, 100, 0, c.firstMs);
        line.AddPhaseSpecial(100, 0, 100, 50, 100);
        EXPECT_FLOAT_EQ(line.GetX(), 100.0f) << c.name << ": not started, at the last end point";
        EXPECT_FLOAT_EQ(line.GetY(), 50.0f) << c.name;
        line.Start();
        Delta = c.delta;
        int done = 0;
        for (const auto& step : c.steps) {
            // done carries over from step to step, so ticks count from Start and a case must list
            // its steps in rising order.
            for (; done < step.ticks; ++done) line.Manage();
            EXPECT_FLOAT_EQ(line.GetX(), step.x) << c.name << " after " << step.ticks;
            EXPECT_FLOAT_EQ(line.GetY(), step.y) << c.name << " after " << step.ticks;
            // Active falls to 0 in the very tick that completes the last phase: still 1 after 39
            // ticks, 0 after 40.
            EXPECT_EQ(line.Active, step.active) << c.name << " after " << step.ticks;
        }
    }
}

TEST_F(TSlideLineTest, RowsOfAListWaitInTurnThenSlideInFromAlternateSides) {
    // As the high-score screen builds them: a wait off screen, a 600 ms
    // slide (120 ticks), a 500 ms rest.
    TSlideLineList rows;
    for (int i = 0; i < 3; ++i) {
        const int y = 100 + 25 * i;
        auto line = rows.Add(u"", -300, y, -300, y, i * 30);
        // Phases need not join up: an odd row waits at -300 and then jumps to the right edge to
        // slide in from there.
        line->AddPhaseSpecial(i % 2 == 0 ? -300 : ScreenWidth, y, 200, y, 600);
        line->AddPhaseSpecial(200, y, 200, y, 500);
    }
    rows.Start();
    for (int tick = 0; tick < 66; ++tick) rows.Manage();
    const auto lines = rows.Items();
    ASSERT_EQ(lines.size(), 3u);
    // Row 0's wait of no length takes its first tick, so it has slid 65 of
    // 120 ticks; row 1, waiting 6 ticks, 60; row 2, waiting 12, 54.
    EXPECT_NEAR(lines[0]->GetX(), -300.0f + 500.0f * 65 / 120, 1e-3);
    EXPECT_NEAR(lines[1]->GetX(), 800.0f - 600.0f * 60 / 120, 1e-3);
    EXPECT_NEAR(lines[2]->GetX(), -300.0f + 500.0f * 54 / 120, 1e-3);
    EXPECT_FLOAT_EQ(lines[2]->GetY(), 150.0f);
    // The slowest row needs 12 + 120 + 100 = 232 ticks, so 366 in total leave the three rows at
    // rest.
    for (int tick = 0; tick < 300; ++tick) rows.Manage();
    for (const auto& line : lines) {
        EXPECT_EQ(line->Active, 0);
        EXPECT_FLOAT_EQ(line->GetX(), 200.0f);
    }
}

TEST_F(TSlideLineTest, AListsColourRecoloursItsLinesAndDrawingEndsInWhite) {
    TSlideLineList list;
    auto first = list.Add(u"AB", 10, 20, 10, 20, 0);
    auto second = list.Add(u"C", 30, 40, 30, 40, 0);
    // The colour changes after both lines were added, so they must follow the list's colour and
    // not keep the one they were added with.
    list.Color->Set(200, 100, 50, 0.5f);
    TSlideLine loose;
    loose.InitLine(u"X", 5, 6, 5, 6, 0);

    list.Draw();
    loose.Draw();
    const auto texts = Calls(platform::DrawCall::Text);
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(texts[i].state.r, 200);
        EXPECT_EQ(texts[i].state.b, 50);
        EXPECT_FLOAT_EQ(texts[i].state.alpha, 0.5f);
    }
    EXPECT_FLOAT_EQ(texts[1].x, 30.0f);
    EXPECT_FLOAT_EQ(texts[1].y, 40.0f);
    EXPECT_EQ(texts[2].state.r, 0) << "a line of its own draws in black";
    EXPECT_EQ(texts[2].text, u"X");
    EXPECT_EQ(Gfx().State().r, 255);
    EXPECT_FLOAT_EQ(Gfx().State().alpha, 1.0f);
}

TEST_F(TSlideLineTest, AFullTimerRefusesMorePhases) {
    TSlideLine line;
    line.InitLine(u"", 0, 0, 1, 1, 10);
    // InitLine has already used one slot, hence the start at 1.
    for (int i = 1; i < TAnimation::MAX_PHASES; ++i) ASSERT_EQ(line.AddPhaseSpecial(i, i, i, i, 10), 0);
    EXPECT_EQ(line.AddPhaseSpecial(7, 7, 7, 7, 10), -1);
    EXPECT_EQ(line.TotalPhases, TAnimation::MAX_PHASES);
    // 49 is the end point of the last accepted phase, i = MAX_PHASES - 1; had the refused one been
    // stored, x would be 7.
    EXPECT_FLOAT_EQ(line.GetX(), 49.0f);
}

}  // namespace
