// The simple list box: line height and box snapping, which row a press
// selects (and that rows outside the box take none), double clicks by
// their timing, and what is drawn, in which order, and where.
#include "widgets/QVListBox.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/DrawingLayer.h"
#include "graphics/TBox.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TShadow.h"

namespace {

using widgettest::WidgetTest;

// Drives one list box through presses, passing ticks and recorded drawing calls. SetUp places it
// at (100, 100), 300 wide and seven rows high, gives it three entries and hooks Manage and Draw
// into the host. The row height depends on the font, so row positions are worked out from
// LineHeight. The table cases share this one list, so each loop first sets the fields its case
// depends on.
class QVListBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        list = QVListBox::Create(10, 5, 0, 1, 500);
        list->SetupFont(Calibri20(), TColor::Create(255, 255, 255, 1.0f), TShadow::Create(1, 1, 0.5f));
        // The box height and RowY are both built from LineHeight, so setup stops here if the font
        // gave no usable height. More than 10 also means that the 5 spare pixels below cannot make
        // an eighth row.
        ASSERT_GT(list->LineHeight, 10);
        // Room for seven rows, and a little more that snaps away.
        list->SetCoords(100.0f, 100.0f, 300.0f, static_cast<float>(7 * list->LineHeight + 5));
        list->CalcLineHeight();
        list->ClickSound = TGameSound::Create(Game->SoundPath + u"buttonclick.wav", 0);
        for (const char16_t* name : {u"Anna", u"Bo", u"Cleo"}) list->Strings.push_back(name);
        host->logic = [this] {
            list->Manage();
            leftOver = Game->Mouse->GetMh(0);
        };
        host->draw = [this] { list->Draw(); };
    }
    // The middle of a row, away from its borders, which belong to no row. With a line height of
    // 26, row 1 gives 100 + 26 + 13 = 139.
    int RowY(int row) const { return 100 + row * list->LineHeight + list->LineHeight / 2; }
    int Click(int x, int y) {
        ClickAt(x, y);
        Tick();
        return list->Index;
    }
    bool SoundPlayed() {
        // ClickChannel can be null while nothing has been played. Stopping it lets the next call
        // report only a sound started after this one.
        const bool played = list->ClickChannel && list->ClickChannel->Playing() != 0;
        if (list->ClickChannel) list->ClickChannel->Stop();
        return played;
    }

    std::unique_ptr<QVListBox> list;
    int leftOver = 0;
};

// A line is the font height cut to a whole number plus two gaps: 16 + 2 * 5 = 26. A box of 200
// holds seven such lines, so it snaps to 182; with RoundHeight 0 it stays 200.
TEST_F(QVListBoxTest, LinesAreTheFontHeightAndTwoGapsAndTheBoxHoldsWholeLines) {
    struct Case {
        float fontHeight;
        int gap, roundHeight;
        float boxHeight;
        int lineHeight;
        float snapped;
    };
    const Case cases[] = {
        {16.0f, 5, 1, 200.0f, 26, 182.0f},
        {16.0f, 5, 0, 200.0f, 26, 200.0f},
        {16.9f, 5, 1, 200.0f, 26, 182.0f},  // truncated, not rounded
        {20.0f, 0, 1, 50.0f, 20, 40.0f},
    };
    for (const Case& c : cases) {
        list->Font->H = c.fontHeight;
        list->Gap = c.gap;
        list->RoundHeight = c.roundHeight;
        // CalcLineHeight shortens the box in place, so the full height is set again for every
        // case.
        list->Box->H = c.boxHeight;
        list->CalcLineHeight();
        EXPECT_EQ(list->LineHeight, c.lineHeight) << c.fontHeight;
        EXPECT_FLOAT_EQ(list->Box->H, c.snapped) << c.fontHeight;
    }
}

// The box takes x from 100 up to but not including 400, its left edge plus its width. A row leaves
// out its own borders, so y = 100 hits nothing although the box begins there.
TEST_F(QVListBoxTest, APressSelectsTheRowUnderItInsideTheBoxOnly) {
    const int lh = list->LineHeight;
    struct Case {
        const char* name;
        int x, y;
        int index;  // -1: no selection
        const char16_t* value;
    };
    const Case cases[] = {
        {"second row", 200, RowY(1), 1, u"Bo"},
        {"left edge", 100, RowY(2), 2, u"Cleo"},
        {"right edge is outside", 400, RowY(2), -1, u""},
        {"left of the box", 99, RowY(0), -1, u""},
        {"on the border between rows", 200, 100 + 2 * lh, -1, u""},
        {"on the box's top edge", 200, 100, -1, u""},
        // The window reaches past the three entries: a row of the box
        // without an entry selects its number with no text.
        {"row without an entry", 200, RowY(5), 5, u""},
        {"last row of the box", 200, RowY(6), 6, u""},
        // The window's eighth row lies below the box: not a row at all.
        {"below the box", 200, RowY(7), -1, u""},
    };
    for (const Case& c : cases) {
        list->ClearIndex();
        // Closes the double-click window, so each case is judged as a fresh press whatever the one
        // before it selected.
        list->DoubleClickCounter = 0.0f;
        EXPECT_EQ(Click(c.x, c.y), c.index) << c.name;
        EXPECT_EQ(list->Value, c.value) << c.name;
        EXPECT_EQ(SoundPlayed(), c.index != -1) << c.name;
        EXPECT_EQ(leftOver, 0) << c.name << ": the press is taken either way";
    }
}

TEST_F(QVListBoxTest, ASecondPressOnTheSameEntryWithinTheWindowIsADoubleClick) {
    ASSERT_FLOAT_EQ(list->DoubleClickTime, 100.0f);
    struct Case {
        int secondRow, ticksApart;
        int doubleClicked;
        bool secondSounds;
    };
    const Case cases[] = {
        {0, 99, 0, false},
        {0, 100, -1, true},
        {1, 10, -1, true},  // another entry: an ordinary click
    };
    for (const Case& c : cases) {
        list->ClearIndex();
        list->DoubleClicked = -1;
        list->DoubleClickCounter = 0.0f;
        Click(200, RowY(0));
        EXPECT_TRUE(SoundPlayed());
        // Click runs one tick itself, so the wait is one shorter: 98 ticks and the second Click's
        // own make 99, the last distance that still counts as a double click.
        Ticks(c.ticksApart - 1);
        Click(200, RowY(c.secondRow));
        EXPECT_EQ(list->DoubleClicked, c.doubleClicked) << c.ticksApart;
        EXPECT_EQ(list->Index, c.secondRow);
        EXPECT_EQ(SoundPlayed(), c.secondSounds) << c.ticksApart;
    }
    // A press outside the rows leaves the selection, and the window runs on.
    list->ClearIndex();
    list->DoubleClicked = -1;
    // The counter is not reset here, but the last case pressed row 1, so this is an ordinary click
    // on another entry. The second press on row 2 comes 40 + 1 + 40 + 1 = 82 ticks later, still
    // within the 100.
    Click(200, RowY(2));
    Ticks(40);
    Click(600, 50);
    EXPECT_EQ(list->Index, 2);
    Ticks(40);
    Click(200, RowY(2));
    EXPECT_EQ(list->DoubleClicked, 2);
    list->ClearIndex();
    EXPECT_EQ(list->DoubleClicked, 2) << "only the owner clears a double click";
    EXPECT_EQ(list->Value, u"");
}

TEST_F(QVListBoxTest, DrawsTheBoxTheBarAndTheRowsThatFit) {
    auto& gfx = ccRenderer();
    // Ten entries in a window of 0 to 9 over a box of seven rows.
    list->Strings.clear();
    for (int i = 0; i < 10; ++i) list->Strings.push_back(u"Entry " + platform::FromInt(i));
    list->EndList = 9;
    list->SetIndex(2);
    Game->ScreenDraw();
    auto calls = Gfx().LastFrame();
    std::vector<platform::DrawCall> texts, rects;
    for (const auto& call : calls) {
        if (call.kind == platform::DrawCall::Text && call.state.r == 255) texts.push_back(call);  // not the shadows
        if (call.kind == platform::DrawCall::Rect) rects.push_back(call);
    }
    ASSERT_EQ(texts.size(), 7u) << "only the rows inside the box";
    EXPECT_EQ(texts.back().text, u"Entry 6");
    EXPECT_FLOAT_EQ(texts[0].x, 110.0f) << "the text border";
    EXPECT_FLOAT_EQ(texts[0].y, 105.0f) << "the gap";
    EXPECT_FLOAT_EQ(texts[1].y - texts[0].y, static_cast<float>(gfx.TextHeight(u"Entry 0") + 10));
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_FLOAT_EQ(rects[0].h, list->Box->H) << "the box first";
    EXPECT_FLOAT_EQ(rects[1].y, static_cast<float>(100 + 2 * list->LineHeight)) << "then the bar";
    EXPECT_FLOAT_EQ(rects[1].h, static_cast<float>(list->LineHeight));
    EXPECT_EQ(rects[1].state.b, 150);

    struct Case {
        const char* name;
        int index, highlightUnder;
        int barAfterText;  // -1: no bar
    };
    const Case cases[] = {
        {"bar under the text", 2, 1, 0},
        {"bar over the text", 2, 0, 1},
        {"selection beyond the box", 8, 1, -1},
        {"scrolled out of the window", 0, 1, -1},
    };
    // With the window starting at entry 1, entry 2 lies in row 1 of the box and entry 8 in row 7,
    // one past the last row. Entry 0 comes before the window.
    list->StartList = 1;
    for (const Case& c : cases) {
        list->SetIndex(c.index);
        list->HighlightUnder = c.highlightUnder;
        Game->ScreenDraw();
        int bar = -1, firstText = -1, at = 0;
        for (const auto& call : Gfx().LastFrame()) {
            if (call.kind == platform::DrawCall::Rect && call.state.b == 150) bar = at;
            if (call.kind == platform::DrawCall::Text && firstText == -1) firstText = at;
            ++at;
        }
        if (c.barAfterText == -1) {
            EXPECT_EQ(bar, -1) << c.name;
        } else {
            EXPECT_EQ(bar > firstText, c.barAfterText == 1) << c.name;
        }
    }

    // Centred lines sit on the box's middle; an empty list draws the box alone.
    list->StartList = 0;
    list->EndList = 2;
    list->Centred = 1;
    // The wide border must not shift centred lines: their middle stays at 100 + 300 / 2 = 250. The
    // tolerance also covers the shadows, which lie 1 pixel to the side.
    list->TextBorder = 40;
    Game->ScreenDraw();
    for (const auto& call : Drawn(platform::DrawCall::Text))
        EXPECT_NEAR(call.x + static_cast<float>(gfx.TextWidth(call.text)) / 2.0f, 250.0f, 1.5f);
    list->Strings.clear();
    // An end below the start makes the window empty. Index 0 can still be set, but no row shows
    // it, so the only rectangle left is the box.
    list->EndList = -1;
    list->SetIndex(0);
    Game->ScreenDraw();
    EXPECT_TRUE(Drawn(platform::DrawCall::Text).empty());
    EXPECT_EQ(Drawn(platform::DrawCall::Rect).size(), 1u);
    EXPECT_EQ(Click(200, RowY(0)), 0) << "no row to hit: the selection stays";
}

}  // namespace
