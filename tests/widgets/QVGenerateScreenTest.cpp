// The wait overlay: the dim and the picture fading in, the job run once in
// the first frame after the fade-in, the pointer, hiding from the level
// reached, and showing it again while it fades out.
#include "widgets/QVGenerateScreen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "graphics/TAnimation.h"
#include "graphics/TGameImage.h"

namespace {

using widgettest::WidgetTest;

// Counts the runs of Job; SetUp sets it back to 0, as it outlives each test's overlay.
int jobs = 0;
int Job() { return ++jobs; }

class QVGenerateScreenTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        images->Load(u"generating", String(), -1, 1);
        overlay = std::make_shared<QVGenerateScreen>();
        overlay->GenerateFunction = Job;
        overlay->Load();
        jobs = 0;
        // The overlay runs inside the game's own ticks and frames, and its latest return values
        // are kept; -1 means it was not called yet.
        host->logic = [this] { logic = overlay->Logic(); };
        host->draw = [this] { drawn = overlay->Draw(); };
    }
    struct Frame {
        int drawn;
        float dim;      // alpha of the black layer, -1 when none
        float picture;  // alpha of the picture, -1 when none
    };
    // Presents one frame and picks out the overlay's two layers: the dim is the black rectangle
    // 800 wide, the picture is known by its image pointer. Drawing can also run the job, so read
    // jobs after calling this.
    Frame Draw() {
        Game->ScreenDraw();
        Frame frame{drawn, -1.0f, -1.0f};
        const platform::Image* picture = images->Find(u"generating")->image.get();
        for (const auto& call : Gfx().LastFrame()) {
            if (call.kind == platform::DrawCall::Rect && call.w == 800.0f && call.state.r == 0) frame.dim = call.state.alpha;
            if (call.kind == platform::DrawCall::Image && call.image == picture) {
                frame.picture = call.state.alpha;
                EXPECT_FLOAT_EQ(call.x, 400.0f);
                EXPECT_FLOAT_EQ(call.y, 300.0f);
            }
        }
        return frame;
    }

    std::shared_ptr<QVGenerateScreen> overlay;
    int logic = -1, drawn = -1;
};

TEST_F(QVGenerateScreenTest, FadesInThenRunsTheJobOnceAndSwitchesThePointerOn) {
    EXPECT_EQ(Game->FadeMusic, 0) << "Escape's fade-out leaves the music alone";
    // The pointer starts switched off, so that the overlay switching it on can be seen.
    Game->Mouse->Off();
    overlay->Show();
    struct Step {
        int ticks;
        float dim, picture;
        int jobs, pointer;
    };
    // Ticks add up from row to row: 1, 50, 100 and 200 since Show, with a fade-in of 100. The
    // picture fades in a straight line, the dim along a sine up to 0.5, so at 50 ticks the picture
    // is at 0.5 and the dim at about 0.354.
    const Step steps[] = {
        {1, 0.5f * std::sin(0.01f * 1.5707964f), 0.01f, 0, 0},
        {49, 0.5f * std::sin(0.5f * 1.5707964f), 0.5f, 0, 0},
        {50, 0.5f, 1.0f, 1, 1},  // the fade-in ends: the job runs in this frame
        {100, 0.5f, 1.0f, 1, 1},
    };
    for (const Step& step : steps) {
        Ticks(step.ticks);
        const Frame frame = Draw();
        EXPECT_EQ(frame.drawn, 1);
        EXPECT_NEAR(frame.dim, step.dim, 1e-3f) << step.ticks;
        EXPECT_NEAR(frame.picture, step.picture, 1e-3f) << step.ticks;
        EXPECT_EQ(jobs, step.jobs) << step.ticks;
        EXPECT_EQ(Game->Mouse->Active, step.pointer) << step.ticks;
        EXPECT_EQ(logic, 1);
        EXPECT_FLOAT_EQ(ccTextAlpha, 1.0f) << "given back after a faded frame";
    }
    EXPECT_EQ(overlay->HasGenerated, 1);

    // Without a job it waits just the same.
    auto idle = std::make_shared<QVGenerateScreen>();
    idle->Load();
    idle->Show();
    host->logic = [&] { idle->Logic(); };
    // One tick more than the fade-in takes.
    Ticks(101);
    idle->Draw();
    // HasGenerated is set even though there was no function to call.
    EXPECT_EQ(idle->HasGenerated, 1);
    EXPECT_EQ(idle->Active, 1);
}

TEST_F(QVGenerateScreenTest, HidesFromTheLevelReachedAndIsGoneWhenTheFadeOutEnds) {
    overlay->Show();
    Ticks(50);
    overlay->Hide();
    // The fade-out starts at the level the fade-in had reached, so after 50 ticks in it has 50
    // left and not 100.
    EXPECT_FLOAT_EQ(overlay->FadeOut->Counter, 50.0f);
    Frame frame = Draw();
    EXPECT_NEAR(frame.picture, 0.5f, 1e-3f) << "no jump";
    EXPECT_EQ(jobs, 1) << "the fade-in is over, so the job runs";
    // 49 of the 50 ticks: the overlay is still drawn, and the next tick ends it.
    Ticks(49);
    EXPECT_EQ(logic, 0) << "0 while the fade-out runs";
    EXPECT_EQ(Draw().drawn, 1);
    Tick();
    EXPECT_EQ(logic, 0) << "and on the tick it ends";
    EXPECT_EQ(overlay->Active, 0);
    frame = Draw();
    EXPECT_EQ(frame.drawn, 0);
    EXPECT_EQ(frame.dim, -1.0f);
    // Logic gives 1 again only from the tick after the one that ended the fade.
    Tick();
    EXPECT_EQ(logic, 1);
}

TEST_F(QVGenerateScreenTest, ShowingItOnItsWayOutFadesItBackInFromThere) {
    overlay->Show();
    // Past the fade-in, and one frame drawn so that the job has had its run before Hide.
    Ticks(101);
    Draw();
    overlay->Hide();
    Ticks(30);  // 70 of 100 ticks of fade-out left
    overlay->Show();
    EXPECT_EQ(overlay->FadeOut->Active, 0) << "the fade-out stops";
    Frame frame = Draw();
    // The level carries over: 70 ticks left of the fade-out become 0.7 of the fade-in, and 30 more
    // ticks complete it.
    EXPECT_NEAR(frame.picture, 0.7f, 1e-3f);
    EXPECT_NEAR(frame.dim, 0.5f * std::sin(0.7f * 1.5707964f), 1e-3f);
    Ticks(30);
    EXPECT_EQ(logic, 1);
    EXPECT_FLOAT_EQ(Draw().picture, 1.0f);
    Ticks(200);
    EXPECT_EQ(overlay->Active, 1) << "still shown, waiting for Hide";
    EXPECT_EQ(jobs, 1) << "the job ran once since Load";
}

TEST_F(QVGenerateScreenTest, HideGivesThePointerBackAsItWas) {
    struct Case {
        int before, afterHide;
    };
    // The order matters: the second case leaves the pointer off, which the check after the loop
    // builds on.
    const Case cases[] = {{1, 1}, {0, 0}};
    for (const Case& c : cases) {
        // Load makes the overlay ready to run its job again, and with that to switch the pointer
        // on; without it the second case would find the pointer still off.
        overlay->Load();
        if (c.before) {
            Game->Mouse->On();
        } else {
            Game->Mouse->Off();
        }
        overlay->Show();
        Ticks(101);
        Draw();
        EXPECT_EQ(Game->Mouse->Active, 1);
        overlay->Hide();
        EXPECT_EQ(Game->Mouse->Active, c.afterHide) << c.before;
        // Lets the fade-out run to its end, so the next Show starts from nothing.
        Ticks(101);
    }
    // A second showing without a new Load neither runs the job nor
    // switches the pointer on.
    jobs = 0;
    overlay->Show();
    Ticks(101);
    Draw();
    EXPECT_EQ(jobs, 0);
    EXPECT_EQ(Game->Mouse->Active, 0);
}

}  // namespace
