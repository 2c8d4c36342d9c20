// The volume slider of the options screen: the value a held button gives
// at every part of the bar and beyond its ends, and what it leaves alone.
#include "widgets/TSlider.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "graphics/TGameImage.h"

namespace {

using widgettest::WidgetTest;

class TSliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // As the options screen makes its music slider: a 200-pixel bar.
        slider = TSlider::CreateSpecial(u"slider", u"marker", 346, 163, 22, u"musicslider", 0);
        host->logic = [this] {
            managed = slider->Manage();
            leftOver = Game->Mouse->GetMh(0);
        };
        host->draw = [this] { slider->Draw(); };
    }
    std::shared_ptr<TSlider> slider;
    int managed = 0;
    int leftOver = 0;
};

TEST_F(TSliderTest, AHeldButtonSetsTheValueUnderThePointer) {
    ASSERT_EQ(slider->w, 200);
    EXPECT_EQ(slider->Value, 50);
    EXPECT_EQ(slider->name, u"MUSICSLIDER");
    struct Case {
        int x;
        int value;
        int managed;
    };
    // The value runs from x 368 to 524; 10 pixels either side still count.
    const Case cases[] = {
        {446, 50, 1}, {369, 1, 1}, {368, 0, 1}, {336, 0, 1}, {524, 100, 1}, {555, 100, 1},
        {556, 100, 0},  // outside: unchanged
        {450, 53, 1},   {335, 53, 0},
    };
    Push(platform::EVENT_MOUSEDOWN, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        MoveTo(c.x, 170);
        Tick();
        EXPECT_EQ(slider->Value, c.value);
        EXPECT_EQ(managed, c.managed);
    }
    Push(platform::EVENT_MOUSEUP, 1);
    MoveTo(400, 170);
    Tick();
    EXPECT_EQ(managed, 0) << "hovering without a button changes nothing";
    EXPECT_EQ(slider->MouseOver, 1);
    EXPECT_EQ(slider->Value, 53);
}

TEST_F(TSliderTest, ThePressStaysForTheOtherWidgets) {
    MoveTo(446, 170);
    Press();
    Tick();
    EXPECT_EQ(leftOver, 1);
}

TEST_F(TSliderTest, TheDotCentresOnTheValueAndTheValueStaysInRange) {
    const int half = static_cast<int>(slider->DotImage->w2);
    struct Case {
        int set, value, dotX;
    };
    const Case cases[] = {{50, 50, 346 + 22 + 78 - half}, {-5, 0, 368 - half}, {150, 100, 524 - half}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value, c.value);
        EXPECT_EQ(slider->DotX, c.dotX);
    }
    EXPECT_EQ(slider->DotY, 163);
    Game->ScreenDraw();
    const auto images = Drawn(platform::DrawCall::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].x, static_cast<float>(524 - half));
    slider->active = 0;
    Game->ScreenDraw();
    EXPECT_TRUE(Drawn(platform::DrawCall::Image).empty());
}

}  // namespace
