// The list box: line geometry, selection by click and double click, the
// arrow keys and their repeat at several frame rates, and scrolling.
#include "widgets/TListBox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "graphics/TBox.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TShadow.h"
#include "widgets/TKeyRepeat.h"
#include "widgets/TMenu.h"

namespace {

using widgettest::WidgetTest;

// Eight names in a box at (100, 100), 300 wide and 400 high. The logic callback keeps a clock,
// notes the time of each change of selection, and records what the list left of a mouse press.
class TListBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        list = TListBox::Create(10, 5, 0, 1, 500);
        list->SetupFont(Calibri20(), TColor::Create(255, 255, 255, 1.0f), TShadow::Create(1, 1, 0.5f), nullptr,
                        TColor::Create(255, 220, 120, 1.0f));
        list->SetCoords(100.0f, 100.0f, 300.0f, 400.0f);
        // The line height comes from the font and the number of lines from the box, so both must
        // be set before this call. LineY relies on the result.
        list->CalcLineHeight();
        list->ClickSound = TGameSound::Create(Game->SoundPath + u"buttonclick.wav", 0);
        for (const char16_t* name : {u"Anna", u"Bo", u"Cleo", u"Dan", u"Eva", u"Finn", u"Greta", u"Hugo"})
            list->Strings.push_back(name);
        host->logic = [this] {
            // Logic time in milliseconds: a Delta of 1 counts as 5 ms.
            elapsed += Delta * 5.0f;
            const int before = list->Index;
            list->Manage();
            if (list->Index != before) moves.push_back(elapsed);
            // Read after Manage, so 0 means that the list has used up the press and nothing behind
            // it can act on it.
            leftOver = Game->Mouse->GetMh(0);
        };
    }
    // The middle of line i on screen.
    int LineY(int line) const { return 100 + line * list->LineHeight + list->LineHeight / 2; }

    std::unique_ptr<TListBox> list;
    float elapsed = 0.0f;
    std::vector<float> moves;
    int leftOver = 0;
};

TEST_F(TListBoxTest, TheBoxHoldsWholeLines) {
    struct Case {
        float fontHeight, boxHeight;
        int roundHeight;
        int lineHeight, displayLines;
        float snapped;
    };
    // The line height is the rounded font height plus 10: 19.6 gives 20 + 10 = 30, and 19.4 gives
    // 19 + 10 = 29. Only whole lines count, 100 / 30 = 3. With RoundHeight set the box shrinks to
    // them, 3 x 30 = 90 or 3 x 29 = 87; otherwise it keeps its 100.
    const Case cases[] = {
        {19.6f, 100.0f, 1, 30, 3, 90.0f},
        {19.6f, 100.0f, 0, 30, 3, 100.0f},
        {19.4f, 100.0f, 1, 29, 3, 87.0f},
    };
    for (const Case& c : cases) {
        list->Font->H = c.fontHeight;
        // The height is set anew for each case because CalcLineHeight may write the snapped value
        // back into the box.
        list->Box->H = c.boxHeight;
        list->RoundHeight = c.roundHeight;
        list->CalcLineHeight();
        EXPECT_EQ(list->LineHeight, c.lineHeight);
        EXPECT_EQ(list->DisplayLines, c.displayLines);
        EXPECT_FLOAT_EQ(list->Box->H, c.snapped);
    }
}

TEST_F(TListBoxTest, AClickSelectsASecondOneOnTheSameLineIsADoubleClick) {
    MoveTo(200, LineY(2));
    Press();
    Tick();
    EXPECT_EQ(list->Index, 2);
    EXPECT_EQ(list->Value, u"Cleo");
    EXPECT_EQ(PlayingOf(list->ClickSound), 1);
    // The first click's sound would otherwise still be counted when the second is checked.
    StopSounds();
    Press();
    Tick();
    EXPECT_EQ(list->DoubleClicked, 2);
    EXPECT_EQ(PlayingOf(list->ClickSound), 0) << "the second click of a double click is silent";
    // The window closed with it: a third click is an ordinary one.
    Press();
    Tick();
    EXPECT_EQ(PlayingOf(list->ClickSound), 1);
    // Clearing the selection does not touch a double click that is waiting to be read.
    // GetDoubleClicked hands it out once and resets it to -1.
    list->ClearIndex();
    EXPECT_EQ(list->DoubleClicked, 2);
    EXPECT_EQ(list->GetDoubleClicked(), 2);
    EXPECT_EQ(list->GetDoubleClicked(), -1);

    // Two lines clicked in quick succession are two single clicks.
    MoveTo(200, LineY(4));
    Press();
    Tick();
    MoveTo(200, LineY(5));
    Press();
    Tick();
    EXPECT_EQ(list->Index, 5);
    // The read above left -1, so any other value here would be a new double click made of the two
    // lines.
    EXPECT_EQ(list->DoubleClicked, -1);
    // Past the window the same line is clicked afresh.
    Ticks(100);
    Press();
    Tick();
    EXPECT_EQ(list->DoubleClicked, -1);
}

TEST_F(TListBoxTest, APressOnTheEdgeBetweenLinesSelectsNothingButIsUsedUp) {
    MoveTo(200, 100 + list->LineHeight);
    Press();
    Tick();
    EXPECT_EQ(list->Index, -1);
    EXPECT_EQ(leftOver, 0);
    MoveTo(200, 100 + 8 * list->LineHeight + 5);
    Press();
    Tick();
    EXPECT_EQ(list->Index, -1) << "below the last line";
}

TEST_F(TListBoxTest, TheArrowsMoveTheSelectionWithinTheList) {
    // A key held for a tick, as a keyboard gives it.
    auto tap = [this](int key) {
        // Press and release each get a tick of their own, so that every tap is a new press and not
        // the repeat of a held key.
        Push(platform::EVENT_KEYDOWN, key);
        Tick();
        Push(platform::EVENT_KEYUP, key);
        Tick();
    };
    tap(38);
    EXPECT_EQ(list->Index, -1) << "up with nothing selected";
    tap(40);
    EXPECT_EQ(list->Index, 0) << "down selects the first line";
    tap(38);
    EXPECT_EQ(list->Index, 0);
    list->SetIndex(7);
    tap(40);
    EXPECT_EQ(list->Index, 7) << "nothing below the last line";
}

// Held down, an arrow key steps at once, after 400 ms and then every
// 100 ms of logic time, whatever the frame rate; so does a held button
// with a repeater.
TEST_F(TListBoxTest, AHeldArrowRepeatsOnLogicTimeAtAnyFrameRate) {
    for (int i = 0; i < 40; ++i) list->Strings.push_back(u"more");
    auto menu = TMenu::Create(String(), String(), 0.0f, 0.0f, 0);
    auto button = menu->AddQuick(u"tutnext", String());
    // Outside the list, which ends at x 400, so the mouse button held here does not also select a
    // line.
    button->MoveTo(500, 500);
    button->SetupMouseRepeat(400, 100);
    std::vector<float> clicks;
    // This replaces the fixture's callback: list and button are managed in the same tick and timed
    // by one clock.
    host->logic = [&] {
        elapsed += Delta * 5.0f;
        const int before = list->Index;
        list->Manage();
        if (list->Index != before) moves.push_back(elapsed);
        menu->Manage(0.0f, 0.0f);
        if (button->Clicked != 0) clicks.push_back(elapsed);
    };
    const std::vector<float> expected = {0, 400, 500, 600, 700, 800, 900};
    // From 2 ms, shorter than a 5 ms tick, up to 50 ms, which spans ten of them.
    for (double frameMs : {5.0, 2.0, 6.944, 16.667, 33.333, 50.0}) {
        SCOPED_TRACE(frameMs);
        list->SetIndex(0);
        moves.clear();
        clicks.clear();
        // The run ends at 950, between the step due at 900 and the one due at 1000, so seven steps
        // are expected.
        elapsed = 0.0f;
        MoveTo(510, 510);
        Push(platform::EVENT_KEYDOWN, 40);
        Push(platform::EVENT_MOUSEDOWN, 1);
        while (elapsed < 950.0f) LogicFrame(frameMs);
        for (const auto* times : {&moves, &clicks}) {
            // The count is asserted first, since front and the indexing below need the entries to
            // exist.
            ASSERT_EQ(times->size(), expected.size());
            const float start = times->front();
            for (std::size_t i = 0; i < expected.size(); ++i) {
                // Each step in the tick that crosses its time.
                EXPECT_GE((*times)[i] - start, expected[i] - 0.01f) << i;
                // A step may come up to one 5 ms tick late, but not in the tick after; the 0.01 on
                // the early side allows for rounding in the summed floats.
                EXPECT_LT((*times)[i] - start, expected[i] + 5.0f) << i;
            }
        }
        // Both are released and given two ticks, so the next frame length starts with a fresh
        // press.
        Push(platform::EVENT_KEYUP, 40);
        Push(platform::EVENT_MOUSEUP, 1);
        Ticks(2);
    }
}

TEST_F(TListBoxTest, TheSelectionScrollsIntoViewAndTheTopStaysInBounds) {
    list->Strings.push_back(u"Ida");
    list->Strings.push_back(u"Jon");
    list->Limit = 3;
    struct Case {
        const char* name;
        bool select;
        int value, top;
    };
    // Ten entries, three shown. Selecting 5 puts the top at 5 - 3 + 1 = 3, and the largest top is
    // 10 - 3 = 7. The cases build on each other: the third expects the top that the second left.
    const Case cases[] = {
        {"select below: it becomes the last line shown", true, 5, 3},
        {"select above: it becomes the first", true, 1, 1},
        {"no selection leaves the top", true, -1, 1},
        {"top beyond the end", false, 8, 7},
        {"top before the start", false, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.select) {
            list->SetIndex(c.value);
        } else {
            list->SetTopIndex(c.value);
        }
        EXPECT_EQ(list->TopIndex, c.top);
    }
    list->Limit = 20;
    // 10 - 20 would be a negative top, so it stops at 0.
    list->SetTopIndex(4);
    EXPECT_EQ(list->TopIndex, 0) << "a limit beyond the list";
    list->Limit = 3;
    list->SetTopIndex(3);
    // The end of the shown lines, exclusive: top 3 and three lines give 6, the last one shown
    // being 5.
    EXPECT_EQ(list->GetTempLimit(), 6);
}

}  // namespace
