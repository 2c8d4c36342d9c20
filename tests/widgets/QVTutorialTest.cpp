// The tutorial overlay: which of its three buttons show on which page,
// turning and closing by click and by key, and where pages are drawn.
#include "widgets/QVTutorial.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/Image.h"
#include "widgets/TMenu.h"

namespace {

using widgettest::WidgetTest;

// Runs one tutorial overlay through the host, with Logic in the ticks and Draw on ScreenDraw, and
// reads its page number and the buttons' Active flags. Init has to come before the helpers are
// used, because they look the buttons up in the tutorial's menu. Keys and clicks take effect in
// the next tick, so each is followed by a Tick before anything is checked.
class QVTutorialTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        sounds->Load(u"tutprev", 1.0f, 1.0f, String(), 0);
        sounds->Load(u"tutnext", 1.0f, 1.0f, String(), 0);
        host->logic = [this] { tutorial.Logic(); };
        host->draw = [this] { tutorial.Draw(); };
    }
    // Which of "tutprev", "tutclose", "tutnext" take part this tick.
    std::string Shown() {
        std::string shown;
        for (const char16_t* name : {u"tutprev", u"tutclose", u"tutnext"})
            shown += tutorial.menu->FindButton(name)->Active != 0 ? "1" : "0";
        return shown;
    }
    void ClickButton(const char16_t* name) {
        auto button = tutorial.menu->FindButton(name);
        ClickAt(static_cast<int>(button->x) + 5, static_cast<int>(button->y) + 5);
    }
    QVTutorial tutorial;
};

TEST_F(QVTutorialTest, AOnePageTutorialShowsOnlyItsCloseButton) {
    tutorial.Init(0, 1, u"tutorial4", String());
    ASSERT_EQ(tutorial.isActive, 1);
    auto close = tutorial.menu->FindButton(u"tutclose");
    EXPECT_EQ(close->x, static_cast<float>(400 - close->w / 2));
    EXPECT_EQ(close->y, 460.0f);
    // The table then draws the page from the screen's corner.
    tutorial.posx = tutorial.posy = 0;
    Tick();
    EXPECT_EQ(Shown(), "010");
    Key(13);
    Tick();
    EXPECT_EQ(tutorial.currPage, 0) << "Enter finds no next page";
    Game->ScreenDraw();
    const auto images = Drawn(platform::DrawCall::Image);
    // The back and forward buttons take no part on a single page, so they add no images here.
    ASSERT_EQ(images.size(), 2u) << "the page and the close button";
    EXPECT_EQ(images[0].image, tutorial.pages[0].get());
    EXPECT_EQ(images[0].x, 0.0f);
    EXPECT_EQ(images[1].x, close->x);
    ClickButton(u"tutclose");
    Tick();
    EXPECT_EQ(tutorial.isActive, 0);
}

TEST_F(QVTutorialTest, PagesTurnByButtonAndByEnterAndTheLastOffersClose) {
    platform::AutoMidHandle(false);
    tutorial.Init(1, 3, String(), String());
    // Init announces three pages and these calls fill them, so a fourth finds no place and returns
    // 0.
    for (const char16_t* page : {u"tutorial11", u"tutorial21", u"tutorial31"}) tutorial.AddPage(page);
    EXPECT_EQ(tutorial.AddPage(u"tutorial41"), 0) << "every page is loaded";
    // The setting was off before the pages were loaded and is on afterwards, so a caller cannot
    // count on its own value being kept. The pages get a corner handle all the same.
    EXPECT_TRUE(platform::AutoMidHandleOn());
    EXPECT_EQ(tutorial.pages[0]->HandleX(), 0.0f) << "pages are placed by their corner";
    struct Step {
        const char* name;
        int key;                 // or 0
        const char16_t* click;   // or none
        int page;
        const char* shown;       // after the tick that follows
    };
    const Step steps[] = {
        {"first page", 0, nullptr, 0, "001"},
        {"Enter turns forward", 13, nullptr, 1, "101"},
        {"back and forward share one place", 0, u"tutprev", 0, "001"},
        {"Space turns forward", 32, nullptr, 1, "101"},
        {"Enter again", 13, nullptr, 2, "110"},
        {"no next page on the last", 13, nullptr, 2, "110"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.key != 0) Key(s.key);
        if (s.click) ClickButton(s.click);
        Tick();
        EXPECT_EQ(tutorial.currPage, s.page);
        // The first tick turns the page; this second one lets the buttons follow the new page
        // before they are read.
        Tick();
        EXPECT_EQ(Shown(), s.shown);
    }
    EXPECT_EQ(tutorial.menu->FindButton(u"tutprev")->x, tutorial.menu->FindButton(u"tutnext")->x);
    // Enter on the last page neither turns nor closes the tutorial; closing is left to the button
    // that appears there.
    EXPECT_EQ(tutorial.isActive, 1);
}

}  // namespace
