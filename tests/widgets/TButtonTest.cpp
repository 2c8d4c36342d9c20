// Image buttons as a menu drives them: which button takes a press, what
// the hover growth changes and what it leaves alone, the OK-button keys,
// the sounds, and the pressed picture's timing.
#include "widgets/TButton.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/Input.h"
#include "graphics/TGameImage.h"
#include "widgets/TMenu.h"

namespace {

using widgettest::WidgetTest;

class TButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
        host->logic = [this] {
            menu->Manage(0.0f, 0.0f);
            // A widget managed after the menu: what the buttons left of the
            // tick's presses.
            leftOver = Game->Mouse->GetMh(0);
        };
        host->draw = [this] { menu->Draw(0.0f, 0.0f); };
    }

    std::shared_ptr<TMenu> menu;
    int leftOver = 0;
};

TEST_F(TButtonTest, TheFirstEnabledButtonUnderThePointerTakesTheTicksPress) {
    // Two 120 x 44 buttons overlapping from x 340 to 420.
    auto first = menu->AddQuick(u"OK", String());
    auto second = menu->AddQuick(u"Yes", String());
    first->MoveTo(300, 200);
    second->MoveTo(340, 200);
    struct Case {
        const char* name;
        int x, button;
        bool disableFirst;
        int firstClicked, secondClicked, leftOver;
    };
    const Case cases[] = {
        {"left press where both lie", 360, 1, false, 1, 0, 0},
        {"right press", 360, 2, false, 1, 0, 0},
        {"middle press", 360, 3, false, 1, 0, 0},
        {"only the second under the pointer", 440, 1, false, 0, 1, 0},
        {"an inactive first button leaves it to the second", 360, 1, true, 0, 1, 0},
        {"outside both: the press stays for later widgets", 470, 1, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->Active = c.disableFirst ? 0 : 1;
        MoveTo(c.x, 220);
        Tick();
        StopSounds();
        Press(c.button);
        Tick();
        EXPECT_EQ(first->Clicked, c.firstClicked);
        EXPECT_EQ(second->Clicked, c.secondClicked);
        EXPECT_EQ(leftOver, c.leftOver);
        // One click, one click sound: the button that found no press left is silent.
        EXPECT_EQ(PlayingOf(menu->SoundClick), c.firstClicked + c.secondClicked);
        Tick();
        EXPECT_EQ(first->Clicked + second->Clicked, 0) << "a click lasts one tick";
    }
}

TEST_F(TButtonTest, HoverGrowthDrawsLargerButOnlyThePictureTakesThePointer) {
    auto play = menu->AddQuick(u"play", String());
    play->ScaleOnMOMax = 1.15f;
    play->MoveTo(200, 100);
    const float w = static_cast<float>(play->w), h = static_cast<float>(play->h);
    MoveTo(210, 110);
    Ticks(4);
    EXPECT_LT(play->ScaleOnMO, 1.15f);
    Tick();
    EXPECT_FLOAT_EQ(play->ScaleOnMO, 1.15f) << "full size after five ticks";
    Game->ScreenDraw();
    const auto images = Drawn(platform::DrawCall::Image);
    ASSERT_FALSE(images.empty());
    const auto& grown = images.back();
    EXPECT_EQ(grown.image, play->ImageMouseOver->image.get());
    EXPECT_FLOAT_EQ(grown.x, 200.0f - w * 0.075f);
    EXPECT_FLOAT_EQ(grown.y, 100.0f - h * 0.075f);
    EXPECT_FLOAT_EQ(grown.state.scaleX, 1.15f);

    // Inside the grown picture, outside the button's own rectangle.
    MoveTo(197, 110);
    Tick();
    EXPECT_EQ(play->MouseOver, 0);
    Press();
    Tick();
    EXPECT_EQ(play->Clicked, 0);
    EXPECT_EQ(leftOver, 1);
    Ticks(11);
    EXPECT_GT(play->ScaleOnMO, 1.0f) << "shrinking takes fifteen ticks";
    Ticks(3);
    EXPECT_FLOAT_EQ(play->ScaleOnMO, 1.0f);
}

TEST_F(TButtonTest, TheHoverSoundPlaysOnceOnEnteringAndNotWhenManagedSilently) {
    auto ok = menu->AddQuick(u"OK", String());
    ok->MoveTo(300, 200);
    MoveTo(310, 210);
    Tick();
    EXPECT_EQ(PlayingOf(menu->SoundMouseOver), 1);
    StopSounds();
    Ticks(3);
    EXPECT_EQ(PlayingOf(menu->SoundMouseOver), 0) << "not again while the pointer stays";
    MoveTo(10, 10);
    Tick();
    StopSounds();
    // Under the pointer as a screen opens: hovered in silence, and silent
    // until the pointer leaves.
    Game->Mouse->x = 310;
    Game->Mouse->y = 210;
    menu->ManageNoSound(0.0f, 0.0f);
    EXPECT_EQ(ok->MouseOver, 1);
    EXPECT_EQ(menu->NoSound, 0);
    Ticks(2);
    EXPECT_EQ(PlayingOf(menu->SoundMouseOver), 0);
}

TEST_F(TButtonTest, AnOKButtonAnswersEnterAndSpaceWhereverThePointerIs) {
    auto ok = menu->AddQuick(u"OK", String());
    ok->OKButton = 1;
    MoveTo(5, 5);
    struct Case {
        const char* name;
        int key;
        int useSpace;
        int clicked;
    };
    const Case cases[] = {
        {"Enter", 13, 1, 1},
        {"Space", 32, 1, 1},
        {"Space switched off", 32, 0, 0},
        {"another key", 65, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ok->OKButtonUseSpace = c.useSpace;
        Key(c.key);
        Tick();
        EXPECT_EQ(ok->Clicked, c.clicked);
        EXPECT_EQ(ok->MouseOver, c.clicked) << "a key click shows the hover picture";
        EXPECT_EQ(menu->Clicked(u"ok"), c.clicked);
        // The key's hit is taken even where it does not count.
        if (c.key == 32) { EXPECT_EQ(KeyHit(32), 0); }
        Tick();
    }
}

TEST_F(TButtonTest, APressedPictureRefusesClicksUntilItsTimeIsUp) {
    auto ok = menu->AddQuick(u"OK", String());
    ok->LoadMouseClick(u"OKMO", 200);
    ok->MoveTo(300, 200);
    MoveTo(310, 210);
    Tick();
    Press();
    Tick();
    ASSERT_EQ(ok->Clicked, 1);
    EXPECT_FLOAT_EQ(ok->MouseClickCounter, 39.0f) << "40 ticks, the first already gone";
    // Presses in the 39 ticks after the click are used up and refused; the
    // 40th tick takes one again.
    for (int tick = 1; tick <= 40; ++tick) {
        const bool press = tick == 2 || tick == 20 || tick == 39 || tick == 40;
        if (press) Press();
        Tick();
        if (!press) continue;
        EXPECT_EQ(ok->Clicked, tick == 40 ? 1 : 0) << tick;
        EXPECT_EQ(leftOver, 0) << tick;
    }
}

TEST_F(TButtonTest, ADisabledButtonClicksOnlyWhileClickDisabledIsSet) {
    auto ok = menu->AddQuick(u"OK", String());
    ok->LoadDisabled(u"No");
    ok->MoveTo(300, 200);
    ok->Disabled = 1;
    MoveTo(310, 210);
    for (int clickDisabled : {1, 0}) {
        SCOPED_TRACE(clickDisabled);
        ok->ClickDisabled = clickDisabled;
        Tick();
        Press();
        Tick();
        EXPECT_EQ(ok->Clicked, clickDisabled);
        Game->ScreenDraw();
        const auto images = Drawn(platform::DrawCall::Image);
        ASSERT_FALSE(images.empty());
        // Hovered, it shows its hover picture; unclickable, always the disabled one.
        EXPECT_EQ(images.back().image,
                  clickDisabled != 0 ? ok->ImageMouseOver->image.get() : ok->ImageDisabled->image.get());
        Tick();
    }
}

}  // namespace
