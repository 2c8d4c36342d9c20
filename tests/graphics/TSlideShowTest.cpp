// Slides run their in, hold and out effects tick for tick, scroll and zoom
// by the running effect, and draw it as a fade from or to black, a cross-
// fade over the slide before or a growing mask; a show hands from slide to
// slide, ends once and frames the picture between letter-box bars.
#include "graphics/TSlideShow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"
#include "graphics/TSlide.h"
#include "graphics/TTransitionEffect.h"
#include "platform/Pixmap.h"

namespace {

using platform::DrawCall;
using Effect = std::shared_ptr<TTransitionEffect>;

class TSlideShowTest : public gfxtest::EffectsTest {
protected:
    // A negative length stands for a missing effect and gives null, while 0 still asks for an
    // effect, one that lasts no ticks. The cases below rely on the difference.
    static Effect Make(int type, int ms) { return ms < 0 ? nullptr : TTransitionEffect::Create(type, ms); }
    // A slide with a made-up picture of its own, centred.
    static std::shared_ptr<TSlide> Slide(Effect in, Effect hold, Effect out) {
        auto slide = TSlide::Create(u"", -1, 1, std::move(in), std::move(hold), std::move(out), u"");
        slide->Image = Picture(800, 600, 1);
        // Centring comes after the picture is set and puts the slide at (400, 300), the middle of
        // the 800 by 600 screen, from which the movement test counts.
        slide->CentreCoords();
        return slide;
    }
    static const platform::Image* Of(const std::shared_ptr<TGameImage>& picture) { return picture->image.get(); }
    // Finds the running effect by comparing pointers, the in effect first. A slide whose in and
    // out effects are one object would read as "in" during both, so a test of that case has to go
    // by ticks and not by stages.
    static std::string Stage(const TSlide& slide) {
        if (!slide.CurrentEffect) return "none";
        if (slide.CurrentEffect == slide.InEffect) return "in";
        if (slide.CurrentEffect == slide.HoldEffect) return "hold";
        return "out";
    }
};

// Lengths in ms become ticks of 5 ms, and an effect's time grows by Delta a tick. In the 0.75 case
// the out effect starts from 0.5 and needs 13 more ticks, 0.5 + 13 * 0.75 = 10.25, to end on tick
// 27. Dropping the overshoot would make it 28.
TEST_F(TSlideShowTest, EffectsRunInTurnAndTheSlideReportsTheTickItsLastOneEnds) {
    struct Change {
        int tick;
        std::string stage;   // the effect running after that tick
    };
    struct Case {
        const char* name;
        int inMs, holdMs, outMs;   // -1: no such effect
        float delta;
        std::string first;
        std::vector<Change> changes;
        int endTick;
    };
    const Case cases[] = {
        {"a hold of 1000 ms alone ends on tick 200", -1, 1000, -1, 1.0f, "hold", {}, 200},
        {"in, hold and out of 20, 40 and 20 ticks", 100, 200, 100, 1.0f, "in", {{20, "hold"}, {60, "out"}}, 80},
        {"in hands straight to out without a hold", 100, -1, 50, 1.0f, "in", {{20, "out"}}, 30},
        {"an in effect alone ends the slide", 100, -1, -1, 1.0f, "in", {}, 20},
        {"half ticks take twice as many", 50, -1, 50, 0.5f, "in", {{20, "out"}}, 40},
        // 0.75 a tick: 14 ticks pass 10 by 0.5, which the out effect keeps.
        {"the overshoot carries into the next effect", 50, -1, 50, 0.75f, "in", {{14, "out"}}, 27},
        {"no effects at all: over at the first tick", -1, -1, -1, 1.0f, "none", {}, 1},
    };
    for (const auto& c : cases) {
        auto slide = Slide(Make(0, c.inMs), Make(0, c.holdMs), Make(0, c.outMs));
        EXPECT_EQ(Stage(*slide), c.first) << c.name;
        Delta = c.delta;
        std::vector<Change> seen;
        std::string stage = Stage(*slide);
        int ended = 0;
        // The cap of 1000 ticks stops a slide that fails to end; ended then stays 0 and the
        // comparison with endTick fails.
        for (int tick = 1; tick <= 1000 && ended == 0; ++tick) {
            if (slide->Manage() == 1) ended = tick;
            if (Stage(*slide) != stage && ended == 0) {
                stage = Stage(*slide);
                seen.push_back({tick, stage});
            }
        }
        EXPECT_EQ(ended, c.endTick) << c.name;
        ASSERT_EQ(seen.size(), c.changes.size()) << c.name;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].tick, c.changes[i].tick) << c.name;
            EXPECT_EQ(seen[i].stage, c.changes[i].stage) << c.name;
        }
        const std::string last = Stage(*slide);
        EXPECT_EQ(slide->Manage(), 1) << c.name << ": an ended slide keeps reporting its end";
        EXPECT_EQ(Stage(*slide), last) << c.name << ": and keeps its last effect";
    }
}

// The shared effect runs twice for 10 ticks, so the slide ends on tick 20. If the slide chose its
// next effect just by asking whether the current one is InEffect, it would hand from the shared
// object to itself for ever; it has to know which stage it is in.
TEST_F(TSlideShowTest, OneEffectObjectMayServeAsBothInAndOut) {
    auto shared = Make(0, 50);
    auto slide = Slide(shared, nullptr, shared);
    int ended = 0;
    for (int tick = 1; tick <= 100 && ended == 0; ++tick)
        if (slide->Manage() == 1) ended = tick;
    EXPECT_EQ(ended, 20);
}

int refuseOddTicks = 0;
// Returns 0, 1, 0, 1 and so on, so ten ticks see five of each answer and the slide moves half as
// far. The counter is global and has to be reset before each case.
int EveryOtherTick(TSlide&) { return (refuseOddTicks++ % 2) == 1 ? 1 : 0; }

// Scrolling is subtracted from the position: 2.0 a tick for ten ticks takes x from 400 to 380, and
// -1.0 takes y from 300 to 310. Zoom is added to the scale, 1 + 10 * 0.01 = 1.1. In the cross-fade
// case the slide before moves too, to 400 - 10 * 0.5 = 395 and a scale of 1 - 10 * 0.01 = 0.9.
TEST_F(TSlideShowTest, MovesByTheRunningEffectOnlyInTicksTheHookAllows) {
    struct Case {
        const char* name;
        bool hook;
        int type;
        float x, y, scale;          // of the slide after 10 ticks
        float lastX, lastScale;     // of the slide before it
    };
    const Case cases[] = {
        {"every tick", false, TTransitionEffect::effectFadeIn, 380.0f, 310.0f, 1.1f, 400.0f, 1.0f},
        {"a hook allowing every other tick", true, TTransitionEffect::effectFadeIn, 390.0f, 305.0f, 1.05f, 400.0f,
         1.0f},
        {"a cross-fade moves the slide before by its own effect", false, TTransitionEffect::effectCrossFade, 380.0f,
         310.0f, 1.1f, 395.0f, 0.9f},
    };
    for (const auto& c : cases) {
        refuseOddTicks = 0;
        // The out effect is the only one, so it is the running effect from the start and a
        // cross-fade picks up its speeds.
        auto before = Slide(nullptr, nullptr, Make(TTransitionEffect::effectFadeOut, 1000));
        before->OutEffect->ScrollSpeedX = 0.5f;
        before->OutEffect->ZoomSpeed = -0.01f;
        auto slide = Slide(Make(c.type, 1000), nullptr, nullptr);
        slide->InEffect->ScrollSpeedX = 2.0f;
        slide->InEffect->ScrollSpeedY = -1.0f;
        slide->InEffect->ZoomSpeed = 0.01f;
        slide->LastSlide = before;
        // The hook holds back scrolling and zooming, not the clock: Counter still reaches 10.
        if (c.hook) slide->UserManage = &EveryOtherTick;
        for (int tick = 0; tick < 10; ++tick) slide->Manage();
        EXPECT_FLOAT_EQ(slide->x, c.x) << c.name;
        EXPECT_FLOAT_EQ(slide->y, c.y) << c.name;
        EXPECT_NEAR(slide->scale, c.scale, 1e-5) << c.name;
        EXPECT_FLOAT_EQ(slide->Counter, 10.0f) << c.name << ": the effect's time runs on regardless";
        EXPECT_FLOAT_EQ(before->x, c.lastX) << c.name;
        EXPECT_NEAR(before->scale, c.lastScale, 1e-5) << c.name;
    }
}

// Progress is ticks over length, here 100 ticks. A fade-in dims by 1 - progress, a fade-out by
// progress, and a cross-fade uses progress as the alpha of the new picture, so tick 40 gives 0.4.
// In a fade the mask runs from its start to its end size: 2 + (1 - 2) * 50 / 100 = 1.5.
TEST_F(TSlideShowTest, DrawsTheRunningEffectAsFadeCrossFadeOrMask) {
    // What one frame draws, in order: the pictures and the dimming.
    struct Drawn {
        std::string what;   // "picture", "last", "mask" or "dim"
        float alpha;
        int blend;
        float scale;
    };
    struct Case {
        const char* name;
        int type;
        bool mask;
        int maskAndFade;
        int ticks;   // of a 100-tick effect
        std::vector<Drawn> drawn;
    };
    const Case cases[] = {
        {"a fade-in starts black", TTransitionEffect::effectFadeIn, false, 0, 0,
         {{"picture", 1.0f, blendSolid, 1.25f}, {"dim", 1.0f, blendAlpha, 1.0f}}},
        {"a fade-in is half dark half way", TTransitionEffect::effectFadeIn, false, 0, 50,
         {{"picture", 1.0f, blendSolid, 1.25f}, {"dim", 0.5f, blendAlpha, 1.0f}}},
        {"a fade-out darkens as it runs", TTransitionEffect::effectFadeOut, false, 0, 25,
         {{"picture", 1.0f, blendSolid, 1.25f}, {"dim", 0.25f, blendAlpha, 1.0f}}},
        {"a masked fade-in grows the mask instead", TTransitionEffect::effectFadeIn, true, 0, 50,
         {{"picture", 1.0f, blendSolid, 1.25f}, {"mask", 1.0f, blendAlpha, 1.5f}}},
        {"a masked fade may darken as well", TTransitionEffect::effectFadeOut, true, 1, 50,
         {{"picture", 1.0f, blendSolid, 1.25f}, {"mask", 1.0f, blendAlpha, 1.5f}, {"dim", 0.5f, blendAlpha, 1.0f}}},
        {"a plain effect shows its mask at the end size", TTransitionEffect::effectPlain, true, 0, 10,
         {{"picture", 1.0f, blendSolid, 1.25f}, {"mask", 1.0f, blendAlpha, 1.0f}}},
        {"a plain effect without a mask draws the picture alone", TTransitionEffect::effectPlain, false, 0, 10,
         {{"picture", 1.0f, blendSolid, 1.25f}}},
        {"a cross-fade lays the picture over the slide before", TTransitionEffect::effectCrossFade, false, 0, 40,
         {{"last", 1.0f, blendSolid, 0.5f}, {"picture", 0.4f, blendAlpha, 1.25f}}},
    };
    for (const auto& c : cases) {
        auto before = Slide(nullptr, Make(0, 1000), nullptr);
        before->scale = 0.5f;
        auto slide = Slide(Make(c.type, 500), nullptr, nullptr);
        slide->scale = 1.25f;
        // Set in each case, though the slide before is expected among the draws of the cross-fade
        // alone.
        slide->LastSlide = before;
        if (c.mask) {
            slide->InEffect->MaskImage = Picture(64, 64, 1);
            slide->InEffect->MaskStartSize = 2.0f;
            slide->InEffect->MaskEndSize = 1.0f;
            slide->InEffect->MaskAndFade = c.maskAndFade;
        }
        for (int tick = 0; tick < c.ticks; ++tick) slide->Manage();
        Gfx().Clear();
        slide->Draw();

        std::vector<Drawn> drawn;
        for (const auto& call : Gfx().Calls()) {
            std::string what;
            if (call.kind == DrawCall::Rect) what = "dim";
            if (call.kind == DrawCall::Image && call.image == Of(slide->Image)) what = "picture";
            if (call.kind == DrawCall::Image && call.image == Of(before->Image)) what = "last";
            // c.mask must be tested before the pointer is used: without a mask there may be no
            // MaskImage, and Of dereferences what it is given.
            if (call.kind == DrawCall::Image && c.mask && call.image == Of(slide->InEffect->MaskImage)) what = "mask";
            ASSERT_FALSE(what.empty()) << c.name << ": nothing else is drawn";
            drawn.push_back({what, call.state.alpha, call.state.blend, call.state.scaleX});
            if (what == "mask" || what == "picture" || what == "last") {
                EXPECT_FLOAT_EQ(call.x, 400.0f) << c.name << " " << what << " at the centre";
                EXPECT_FLOAT_EQ(call.y, 300.0f) << c.name << " " << what;
            } else {
                EXPECT_EQ(call.state.r, 0) << c.name << ": black";
                EXPECT_FLOAT_EQ(call.w, 800.0f) << c.name << ": over the whole screen";
            }
        }
        ASSERT_EQ(drawn.size(), c.drawn.size()) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].what, c.drawn[i].what) << c.name << " #" << i;
            EXPECT_NEAR(drawn[i].alpha, c.drawn[i].alpha, 1e-5) << c.name << " #" << i;
            EXPECT_EQ(drawn[i].blend, c.drawn[i].blend) << c.name << " #" << i;
            EXPECT_FLOAT_EQ(drawn[i].scale, c.drawn[i].scale) << c.name << " #" << i;
        }
        const auto& state = Gfx().State();
        EXPECT_FLOAT_EQ(state.scaleX, 1.0f) << c.name;
        EXPECT_FLOAT_EQ(state.alpha, 1.0f) << c.name;
        EXPECT_EQ(state.r, 255) << c.name;
    }
}

int drawnOn = 0;
int CountDraw(TSlide&) {
    ++drawnOn;
    return 0;
}

// No tick has run, so the new slide is still at the very start of its cross-fade, yet one call of
// Draw must run both hooks.
TEST_F(TSlideShowTest, TheDrawHooksOfBothSlidesRunDuringACrossFade) {
    auto before = Slide(nullptr, Make(0, 1000), nullptr);
    auto slide = Slide(Make(TTransitionEffect::effectCrossFade, 500), nullptr, nullptr);
    slide->LastSlide = before;
    before->UserDraw = &CountDraw;
    slide->UserDraw = &CountDraw;
    drawnOn = 0;
    slide->Draw();
    EXPECT_EQ(drawnOn, 2);
}

// Each slide lasts 10 ticks, so tick 10, index 9, reports the change and tick 20, index 19, the
// end. The two further ticks report running again: showEnded comes once, and a caller that misses
// it has to look at Finished.
TEST_F(TSlideShowTest, AShowHandsFromSlideToSlideAndEndsOnce) {
    auto show = TSlideShow::Create();
    const auto first = show->AddSlide(u"", -1, 1, nullptr, Make(0, 50), nullptr, u"");
    const auto second = show->AddSlide(u"", -1, 1, Make(TTransitionEffect::effectCrossFade, 50), nullptr, nullptr, u"");
    std::vector<int> results;
    for (int tick = 1; tick <= 22; ++tick) results.push_back(show->Manage());
    std::vector<int> expected(22, TSlideShow::showRunning);
    expected[9] = TSlideShow::showNextSlide;
    expected[19] = TSlideShow::showEnded;
    EXPECT_EQ(results, expected);
    EXPECT_EQ(second->LastSlide, first) << "the second slide cross-fades over the first";
    EXPECT_EQ(show->Finished, 1);
    EXPECT_EQ(show->CurrentSlide, 1) << "back on the last slide";
    // CurrentSlide is an index from 0 and is not left past the end, so GetCurrentSlide still gives
    // a slide after the show is over.
    EXPECT_EQ(show->GetCurrentSlide(), second);

    Gfx().Clear();
    EXPECT_EQ(show->Draw(), 0);
    EXPECT_TRUE(Gfx().Calls().empty()) << "an ended show draws nothing";
}

// With no slides GetCurrentSlide gives null, and both Manage and Draw have to cope with that. The
// end is again reported once, then running.
TEST_F(TSlideShowTest, AnEmptyShowEndsAtItsFirstTick) {
    auto show = TSlideShow::Create();
    EXPECT_EQ(show->GetCurrentSlide(), nullptr);
    EXPECT_EQ(show->Manage(), TSlideShow::showEnded);
    EXPECT_EQ(show->Manage(), TSlideShow::showRunning);
    EXPECT_EQ(show->Draw(), 0);
}

// Each bar is half of what the picture leaves of the screen's 600 pixels: (600 - 400) / 2 = 100,
// with the lower bar starting at 600 - 100 = 500. A height of 0 turns the bars off; the same sum
// would otherwise give two bars of 300 and cover the screen.
TEST_F(TSlideShowTest, LetterBoxBarsFrameThePictureInBlack) {
    struct Case {
        int height;
        std::vector<float> barTops;
        float barHeight;
    };
    const Case cases[] = {{400, {0.0f, 500.0f}, 100.0f}, {500, {0.0f, 550.0f}, 50.0f}, {0, {}, 0.0f}};
    for (const auto& c : cases) {
        auto show = TSlideShow::Create();
        // The hold effect of type 0 draws no dimming, so the rectangles counted below are the bars
        // alone.
        show->AddSlide(u"", -1, 1, nullptr, Make(0, 1000), nullptr, u"")->Image = Picture(8, 8, 1);
        show->LetterBoxHeight = c.height;
        Gfx().Clear();
        EXPECT_EQ(show->Draw(), 1);
        const auto bars = Calls(DrawCall::Rect);
        ASSERT_EQ(bars.size(), c.barTops.size()) << c.height;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_FLOAT_EQ(bars[i].y, c.barTops[i]) << c.height;
            EXPECT_FLOAT_EQ(bars[i].x, 0.0f);
            EXPECT_FLOAT_EQ(bars[i].w, 800.0f);
            EXPECT_FLOAT_EQ(bars[i].h, c.barHeight) << c.height;
            EXPECT_EQ(bars[i].state.r, 0);
        }
        EXPECT_EQ(Gfx().State().r, 255) << "white again afterwards";
        EXPECT_EQ(Gfx().State().blend, blendSolid);
    }
}

// A centred slide sits at the middle of the screen with its picture's handle at half the width, 40
// / 2 = 20; otherwise x and the handle both stay at 0.
TEST_F(TSlideShowTest, CreateLoadsThePictureCentredAndKillLetsItGo) {
    const std::string path = Scratch() + "/slide.png";
    ASSERT_TRUE(platform::SavePixmapPNG(platform::Pixmap(40, 20, 0xFF336699u), path));
    struct Case {
        int centred;
        float x, handleX;
    };
    for (const Case c : {Case{1, 400.0f, 20.0f}, Case{0, 0.0f, 0.0f}}) {
        auto show = TSlideShow::Create();
        auto slide = show->AddSlide(platform::FromUtf8(path), -1, c.centred, nullptr, nullptr, Make(2, 100), u"named");
        ASSERT_NE(slide->Image, nullptr);
        EXPECT_EQ(slide->Image->w, 40);
        EXPECT_FLOAT_EQ(slide->Image->image->HandleX(), c.handleX) << c.centred;
        EXPECT_FLOAT_EQ(slide->x, c.x) << c.centred;
        EXPECT_EQ(slide->Centred, c.centred);
        EXPECT_TRUE(slide->name.empty()) << "the name is not kept";
        EXPECT_EQ(slide->CurrentEffect, slide->OutEffect) << "the only effect runs first";
        show->PreCache();
        // Slides refer to one another through LastSlide. Kill must drop that link as well as the
        // picture, or an earlier slide would live on through the later one.
        slide->LastSlide = Slide(nullptr, nullptr, nullptr);
        show->Kill();
        // The test's own pointer keeps the slide alive after the show has emptied its list, so its
        // fields can still be read.
        EXPECT_EQ(show->Count(), 0);
        EXPECT_EQ(slide->Image, nullptr);
        EXPECT_EQ(slide->LastSlide, nullptr);
    }
}

// 333 ms is 66.6 ticks and is cut to 66. The original has a zoom of 0.25 and MaskAndFade 1, yet
// the copy has 0 for both, so code that copies an effect has to set these two again if it needs
// them.
TEST_F(TSlideShowTest, ACopiedEffectKeepsItsLookButNotItsZoomOrDarkening) {
    auto effect = TTransitionEffect::Create(TTransitionEffect::effectFadeOut, 333);
    EXPECT_EQ(effect->Length, 66) << "whole ticks of 5 ms";
    effect->ScrollSpeedX = 1.5f;
    effect->ScrollSpeedY = -2.0f;
    effect->ZoomSpeed = 0.25f;
    effect->MaskImage = Picture(4, 4, 1);
    effect->MaskStartSize = 3.0f;
    effect->MaskEndSize = 0.5f;
    effect->MaskAndFade = 1;
    const auto copy = effect->CreateCopy();
    EXPECT_EQ(copy->EffectType, TTransitionEffect::effectFadeOut);
    EXPECT_EQ(copy->Length, 66);
    EXPECT_FLOAT_EQ(copy->ScrollSpeedX, 1.5f);
    EXPECT_FLOAT_EQ(copy->ScrollSpeedY, -2.0f);
    EXPECT_EQ(copy->MaskImage, effect->MaskImage) << "the same picture";
    EXPECT_FLOAT_EQ(copy->MaskStartSize, 3.0f);
    EXPECT_FLOAT_EQ(copy->MaskEndSize, 0.5f);
    EXPECT_FLOAT_EQ(copy->ZoomSpeed, 0.0f);
    EXPECT_EQ(copy->MaskAndFade, 0);
}

// Progress over a length of 0 counts as 0, so the fade-in draws at its darkest, 1 - 0 = 1. The
// first Manage then ends the slide.
TEST_F(TSlideShowTest, AnEffectOfNoLengthEndsAtOnceAndDrawsFromItsStart) {
    auto slide = Slide(Make(TTransitionEffect::effectFadeIn, 0), nullptr, nullptr);
    slide->Draw();
    const auto dims = Calls(DrawCall::Rect);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_FLOAT_EQ(dims[0].state.alpha, 1.0f) << "no division by its length of 0";
    EXPECT_EQ(slide->Manage(), 1);
}

}  // namespace
