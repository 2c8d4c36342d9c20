// The fill slider: the dot and the fill follow the value, the dot may sit
// lower than the bar, and the pointer drives it as the plain slider's does.
#include "widgets/QVSlider.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "graphics/TGameImage.h"
#include "widgets/TSlider.h"

namespace {

using widgettest::WidgetTest;

class QVSliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The generated bar is 200 pixels wide.
        slider = QVSlider::CreateSpecial(u"slider", u"marker", 100, 300, 20, u"volume", 5, u"sliderfill", 4);
        half = static_cast<int>(slider->DotImage->w2);
        host->logic = [this] { managed = slider->Manage(); };
    }
    std::shared_ptr<QVSlider> slider;
    int half = 0;
    int managed = 0;
};

TEST_F(QVSliderTest, DotAndFillFollowTheValue) {
    ASSERT_EQ(slider->w, 200);
    EXPECT_EQ(slider->Value, 50);
    EXPECT_EQ(slider->active, 1);
    EXPECT_EQ(slider->name, u"VOLUME");
    EXPECT_EQ(slider->DotY, 304) << "the dot drops 4 pixels below the bar's top";
    struct Case {
        int set, value, fullX, dotOffset;  // dotOffset: the value's point from x
    };
    const Case cases[] = {
        {25, 25, 60, 60}, {0, 0, 20, 20}, {100, 100, 180, 180}, {-1, 0, 20, 20}, {101, 100, 180, 180}, {33, 33, 72, 72},
    };
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value, c.value) << c.set;
        EXPECT_EQ(slider->FullX, c.fullX) << c.set;
        EXPECT_EQ(slider->DotX, 100 + c.dotOffset - half) << c.set;
    }
}

TEST_F(QVSliderTest, AHeldButtonInsideTheZoneSetsTheValue) {
    struct Case {
        int mx, my;
        bool held;
        int managed, value;
    };
    const Case cases[] = {
        {200, 310, true, 1, 50},   // (200 - 120) / 160
        {119, 310, true, 1, 0},    // on the left margin
        {285, 310, true, 1, 100},  // on the right margin
        {91, 296, true, 1, 0},     // 9 beside and 4 above the bar still count
        {89, 310, true, 0, -1},    // too far left: nothing changes
        {200, 330, true, 0, -1},   // below the bar and its margin
        {160, 310, false, 0, -1},  // over the bar, no button
    };
    for (const Case& c : cases) {
        slider->SetValue(77);
        MoveTo(c.mx, c.my);
        if (c.held) Push(platform::EVENT_MOUSEDOWN, 1);
        Tick();
        EXPECT_EQ(managed, c.managed) << c.mx << "," << c.my;
        EXPECT_EQ(slider->Value, c.value == -1 ? 77 : c.value) << c.mx << "," << c.my;
        EXPECT_EQ(slider->FullX, static_cast<int>(20 + slider->Value / 100.0f * 160)) << c.mx;
        if (c.held) Push(platform::EVENT_MOUSEUP, 1);
        Tick();
    }
    // Held over the bar, out and back: no change while outside, tracking
    // again on return without a new press; 1 every tick inside.
    MoveTo(160, 310);
    Push(platform::EVENT_MOUSEDOWN, 1);
    Tick();
    EXPECT_EQ(slider->Value, 25);
    MoveTo(400, 500);
    Tick();
    EXPECT_EQ(managed, 0);
    EXPECT_EQ(slider->Value, 25);
    MoveTo(240, 310);
    Tick();
    EXPECT_EQ(managed, 1);
    EXPECT_EQ(slider->Value, 75);
    Tick();
    EXPECT_EQ(managed, 1) << "1 while held inside, even without a change";
}

TEST_F(QVSliderTest, DrawsBarThenTheFilledPartThenTheDot) {
    slider->SetValue(25);
    host->draw = [this] { slider->Draw(); };
    Game->ScreenDraw();
    const auto images = Drawn(platform::DrawCall::Image);
    const auto areas = Drawn(platform::DrawCall::SubImage);
    ASSERT_EQ(images.size(), 2u);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(images[0].image, slider->image->image.get());
    EXPECT_EQ(areas[0].image, slider->FullImage->image.get());
    EXPECT_FLOAT_EQ(areas[0].x, 100.0f);
    EXPECT_FLOAT_EQ(areas[0].sx, 0.0f);
    EXPECT_FLOAT_EQ(areas[0].sw, 60.0f);
    EXPECT_FLOAT_EQ(areas[0].sh, static_cast<float>(slider->FullImage->h));
    EXPECT_EQ(images[1].image, slider->DotImage->image.get());
    EXPECT_FLOAT_EQ(images[1].y, 304.0f);

    // Made without CreateSpecial it stays inactive, unmanaged and undrawn.
    auto idle = std::make_shared<QVSlider>();
    idle->Load(u"slider", u"marker", u"idle", u"sliderfill");
    EXPECT_EQ(idle->active, 0);
    EXPECT_EQ(idle->FullX, 0);
    MoveTo(idle->w / 2, 5);
    Push(platform::EVENT_MOUSEDOWN, 1);
    host->logic = [&] { managed = idle->Manage(); };
    Tick();
    EXPECT_EQ(managed, 0);
    EXPECT_EQ(idle->Value, 0);
}

}  // namespace
