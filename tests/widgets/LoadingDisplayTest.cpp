// The loading bar and the loading display that start-up shows: steps,
// what each state draws, and the frames MoveBar presents.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "app/LoadingLists.h"
#include "core/Input.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "widgets/Globals.h"
#include "widgets/QVLoadingScreen.h"
#include "widgets/TButton.h"
#include "widgets/TLoadingBar.h"

namespace {

using widgettest::WidgetTest;

// An opaque white picture; the bar test needs only its width, which SetSteps divides into slices.
std::shared_ptr<platform::Image> Picture(int w, int h) {
    return platform::Image::FromPixmap(platform::Pixmap(w, h, 0xFFFFFFFFu));
}

TEST(TLoadingBarTest, EachStepRevealsAnEqualSliceAndTheLastFinishes) {
    TLoadingBar bar;
    bar.Init(Picture(300, 20), nullptr, nullptr);
    bar.Progress();
    EXPECT_EQ(bar.Position, 0.0f) << "no steps set yet";
    // Init again starts the count afresh: the 16 steps checked at the end are 14 + 1 + 1, without
    // the call made before steps were set.
    bar.Init(Picture(300, 20), nullptr, nullptr);
    bar.SetSteps(15);
    // 300 pixels over 15 steps give 20 a step, so 14 steps reveal 280 and the bar is not finished
    // yet.
    EXPECT_FLOAT_EQ(bar.StepSize, 20.0f);
    for (int step = 1; step <= 14; ++step) bar.Progress();
    EXPECT_FLOAT_EQ(bar.Position, 280.0f);
    EXPECT_EQ(bar.Finished, 0);
    bar.Progress();
    EXPECT_EQ(bar.Finished, 1);
    // A step past the last one is still counted but leaves Finished at 1.
    bar.Progress();
    EXPECT_EQ(bar.Finished, 1);
    EXPECT_EQ(bar.CurrentStep, 16);
    // An odd width shows the rounding: (800 - 301) / 2 is 249.5, cut to 249.
    bar.w = 301;
    bar.Centre(425);
    EXPECT_EQ(bar.x, 249);
}

class LoadingDisplayTest : public WidgetTest {
protected:
    // As the load screen sets the display up.
    void SetUp() override {
        WidgetTest::SetUp();
        display = std::make_shared<QVLoadingScreen>();
        display->SpecialLoad(String(), u"loadingbar.png", u"loading.png");
        display->LoadingBar->Centre(ScreenHeight - 175);
        display->LoadingBar->Mode = 1;
        // Fifteen steps, so the 14 that the tests below take leave the display one short of
        // finishing.
        display->SetSteps(15);
    }
    std::shared_ptr<QVLoadingScreen> display;
};

TEST_F(LoadingDisplayTest, EveryStepPresentsAFrameOfBarAndCaption) {
    // Flips are counted from here, so frames presented during set-up do not matter.
    const int flips = Gfx().Flips();
    const int started = platform::GetClock().Millisecs();
    for (int step = 1; step <= 14; ++step) display->MoveBar();
    EXPECT_EQ(Gfx().Flips(), flips + 14);
    EXPECT_EQ(platform::GetClock().Millisecs(), started)
        << "loading goes on as soon as a step is shown, without waiting for a frame time";
    EXPECT_EQ(display->Finished, 0);
    const auto& frame = Gfx().LastFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front().kind, platform::DrawCall::Cls) << "no background: a cleared screen";
    const auto& bar = *display->LoadingBar;
    // Sorted by kind but kept in drawing order, so the empty bar must come before the caption.
    std::vector<platform::DrawCall> images, areas;
    for (const auto& call : frame) {
        if (call.kind == platform::DrawCall::Image) images.push_back(call);
        if (call.kind == platform::DrawCall::SubImage) areas.push_back(call);
    }
    // The empty bar whole, 14 of 15 slices of the full one, the caption centred.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].image, bar.EmptyImage.get());
    EXPECT_EQ(images[0].y, 425.0f);
    EXPECT_EQ(images[1].image, display->LoadingTextImage.get());
    // 400, 300 is the middle of the 800 by 600 screen: the caption is placed by its centre, the
    // bar's filled part by its left edge.
    EXPECT_EQ(images[1].x, 400.0f);
    EXPECT_EQ(images[1].y, 300.0f);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_FLOAT_EQ(areas[0].sw, static_cast<float>(bar.w) * 14.0f / 15.0f);
    // The halving is done in whole numbers before the cast, as Centre rounds down too.
    EXPECT_EQ(areas[0].x, static_cast<float>((800 - bar.w) / 2));
}

TEST_F(LoadingDisplayTest, TheFinishingStepDropsWhatWasPressedMeanwhile) {
    for (int step = 1; step <= 14; ++step) display->Progress();
    // A key and a mouse press are planted just before the finishing step, so the zeros read
    // afterwards show that this step cleared them.
    Keys[32] = 1;
    Game->Mouse->h1 = 1;
    Game->Mouse->CalcButtonTotals();
    display->Progress();
    EXPECT_EQ(display->Finished, 1);
    EXPECT_EQ(KeyHit(32), 0);
    EXPECT_EQ(Game->Mouse->GetMh(0), 0);
    // Finished without a click-here button or a final picture, the bar
    // still shows but the caption goes.
    display->LoadingBar->FinalImage = nullptr;
    // Draw is called directly and nothing is flipped, so the calls are looked up in the current
    // frame and not in the last one presented.
    display->Draw();
    for (const auto& call : Gfx().CurrentFrame())
        EXPECT_NE(call.image, display->LoadingTextImage.get());
}

TEST_F(LoadingDisplayTest, StartUpsBarStepsMoveTheGameDisplay) {
    // The global LoadingScreen is set up here, not the fixture's own display, because the hook's
    // function moves the global one.
    LoadingScreen->SpecialLoad(String(), u"loadingbar.png", u"loading.png");
    LoadingScreen->SetSteps(15);
    LoadingBarHook = vqMoveLoadingBar;
    const int flips = Gfx().Flips();
    LoadingBarStep();
    LoadingBarStep();
    // The hook is global too; left set, it would make loading steps in later tests draw frames.
    LoadingBarHook = nullptr;
    EXPECT_EQ(Gfx().Flips(), flips + 2);
    EXPECT_EQ(LoadingScreen->LoadingBar->CurrentStep, 2);
}

TEST_F(LoadingDisplayTest, WithAClickHereButtonAClickAnywhereLeaves) {
    auto next = std::make_shared<TScreen>();
    display->Destination = next;
    display->SetClickHereButton(u"throw1", u"throw2", u"buttonmo", u"buttonclick", 500);
    // The display has to be the current screen for Tick to run its logic.
    Game->CurrentTScreen = display;
    // A tick without a click must not start the fade, so the fade seen later comes from the click.
    Tick();
    EXPECT_EQ(Game->GameFade->Active, 0);
    ClickAt(20, 20);
    Tick();
    EXPECT_EQ(Game->GameFade->Active, 1);
    // Leaving goes through the game's fade, which is given the destination; the screen is not
    // swapped at once.
    EXPECT_EQ(Game->DestinationTScreen, next);
    EXPECT_EQ(PlayingOf(display->ClickHereButton->SoundClick), 1);
}

}  // namespace
