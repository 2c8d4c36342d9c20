// The scroll bar: value and slider position, the arrows' steps and limits,
// and dragging with the grab offset.
#include "widgets/TScrollBar.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "graphics/TGameImage.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "widgets/TMenu.h"

namespace {

using widgettest::WidgetTest;

// Drives a vertical scroll bar through a host screen whose logic callback runs Manage once a tick,
// so pushed pointer events take effect only at the next Tick. The bar stands at (300, 200) and its
// 100 pixels of travel stand for the values 0 to 10, which makes a pixel worth 0.1. The first test
// calls the conversions between position and value directly, while the others go through mouse
// events and then read the bar's fields.
class TScrollBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A 20 x 30 slider on a 130-pixel vertical track: 100 pixels of travel.
        auto slider = TGameImage::CreateFromImage(
            platform::Image::FromPixmap(platform::Pixmap(20, 30, 0xFFFFFFFFu)), u"SLIDER", 0);
        bar = TScrollBar::Create(slider, 130, 10.0, 300.0f, 200.0f, 1);
        host->logic = [this] { bar->Manage(); };
    }
    std::shared_ptr<TScrollBar> bar;
};

TEST_F(TScrollBarTest, PositionAndValueFollowEachOther) {
    bar->SliderPosition = 45;
    bar->ValueCalc();
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 4.5);
    // Value is the rounded figure, 4.5 becoming 5, while ValuePrecise keeps the fraction.
    EXPECT_EQ(bar->Value, 5);
    bar->SliderSetPosition(4.5);
    EXPECT_EQ(bar->SliderPosition, 45);
    // A negative top value is stored as 0, so even a slider at pixel 60 yields 0.
    auto flat = TScrollBar::Create(bar->Slider, 130, -3.0, 0.0f, 0.0f, 1);
    EXPECT_EQ(flat->ValueMax, 0.0);
    flat->SliderPosition = 60;
    flat->ValueCalc();
    EXPECT_EQ(flat->Value, 0);
}

TEST_F(TScrollBarTest, TheArrowsStepTheValueAndStopAtItsEnds) {
    bar->SetArrows(u"tutprev", u"tutnext", 100);
    auto up = bar->Menu->FindButton(u"tutprev");
    auto down = bar->Menu->FindButton(u"tutnext");
    EXPECT_EQ(up->y + static_cast<float>(up->h), 200.0f) << "the up arrow ends where the track begins";
    EXPECT_EQ(down->y, 330.0f);
    // Half a step above the bottom: a full step of 1 would land on -0.5, so this shows the clamp.
    bar->ValuePrecise = 0.5;
    MoveTo(static_cast<int>(up->x) + 3, static_cast<int>(up->y) + 3);
    Push(platform::EVENT_MOUSEDOWN, 1);
    Tick();
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 0.0) << "never below 0";
    Ticks(100);
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 0.0);
    Push(platform::EVENT_MOUSEUP, 1);
    Tick();
    // Held on the down arrow: at once, after 400 ms, then every 100 ms.
    MoveTo(static_cast<int>(down->x) + 3, static_cast<int>(down->y) + 3);
    Push(platform::EVENT_MOUSEDOWN, 1);
    Tick();
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 1.0);
    // At 5 ms a tick, 80 ticks make the first wait and 20 ticks one repeat.
    Ticks(80);
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 2.0);
    Ticks(20);
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 3.0);
    // Ten more repeats would lead from 3 to 13, so the limit of 10 is reached on the way.
    Ticks(20 * 10);
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 10.0) << "never beyond the top value";
    EXPECT_EQ(bar->SliderPosition, 100);
}

TEST_F(TScrollBarTest, ADraggedSliderKeepsWhereItWasGrabbedAndStaysOnTheTrack) {
    MoveTo(305, 207);
    Push(platform::EVENT_MOUSEDOWN, 1);
    Tick();
    EXPECT_EQ(bar->SliderSelected, 1);
    // The grab at y 207 is 7 pixels below the slider's top at 200. The drag subtracts it again:
    // 252 - 200 - 7 = 45.
    EXPECT_EQ(bar->SliderOffset, 7);
    EXPECT_EQ(bar->SliderPosition, 0) << "the grab tick does not move it";
    MoveTo(250, 252);  // sideways off the bar: the drag goes on
    Tick();
    EXPECT_EQ(bar->SliderPosition, 45);
    EXPECT_EQ(bar->Value, 5);
    MoveTo(305, 600);
    Tick();
    EXPECT_EQ(bar->SliderPosition, 100);
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 10.0);
    MoveTo(305, 0);
    Tick();
    EXPECT_EQ(bar->SliderPosition, 0);
    Push(platform::EVENT_MOUSEUP, 1);
    Tick();
    EXPECT_EQ(bar->SliderSelected, 0);
}

}  // namespace
