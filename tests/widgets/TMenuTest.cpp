// Button menus: stacking and layout, the names they report and how often,
// what a running fade or a switched-off pointer does, and check buttons.
#include "widgets/TMenu.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/TGameFade.h"
#include "graphics/TGameImage.h"

namespace {

using widgettest::WidgetTest;

// The menu is managed once a tick at no offset. The callback keeps Manage's return value and reads
// the mouse press after it, so a test can see whether the menu took the press or left it.
class TMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
        host->logic = [this] {
            managed = menu->Manage(0.0f, 0.0f);
            leftOver = Game->Mouse->GetMh(0);
        };
    }
    std::shared_ptr<TMenu> menu;
    int managed = -1;
    int leftOver = 0;
};

TEST_F(TMenuTest, ButtonsStackInACentredColumn) {
    auto play = menu->AddQuick(u"play", String());
    auto change = menu->AddQuick(u"changeplayer", String());
    auto exit = menu->AddQuick(u"Exit", String());
    // The halving is done in whole numbers before the cast, so an odd remainder drops its half
    // pixel.
    EXPECT_EQ(play->x, static_cast<float>((800 - play->w) / 2));
    EXPECT_EQ(change->x, static_cast<float>((800 - change->w) / 2));
    EXPECT_EQ(play->y, 0.0f);
    EXPECT_EQ(change->y, static_cast<float>(play->h + 10));
    EXPECT_EQ(exit->y, static_cast<float>(play->h + change->h + 20));
    // NextY is where a fourth button would go and so includes a gap after the last one, three gaps
    // of 10. The menu's height ends at the last button and has only two.
    EXPECT_EQ(menu->NextY, play->h + change->h + exit->h + 30);
    EXPECT_EQ(menu->h, play->h + change->h + exit->h + 20);
    const int height = menu->h;
    menu->Centre();
    EXPECT_EQ(play->y, static_cast<float>((600 - height) / 2));
    EXPECT_EQ(menu->y, play->y);
}

TEST_F(TMenuTest, ARowOfUnequalButtonsStandsEdgeToEdgeWithTheGap) {
    auto wide = menu->AddQuick(u"play", String());
    auto narrow = menu->AddQuick(u"oktiny", String());
    auto middle = menu->AddQuick(u"OK", String());
    menu->MakeRow(20);
    // Three widths and two gaps of 20; the 10 given to Create plays no part in a row.
    const int total = wide->w + narrow->w + middle->w + 40;
    EXPECT_EQ(wide->x, static_cast<float>((800 - total) / 2));
    EXPECT_EQ(narrow->x, wide->x + static_cast<float>(wide->w + 20));
    EXPECT_EQ(middle->x, narrow->x + static_cast<float>(narrow->w + 20));
    // One row, centred both ways.
    EXPECT_EQ(wide->y, narrow->y);
    EXPECT_EQ(menu->CalcWidth(), total);
    // A column the same way down, on one left edge.
    menu->MakeColumn(20);
    EXPECT_EQ(narrow->y, wide->y + static_cast<float>(wide->h + 20));
    EXPECT_EQ(middle->y, narrow->y + static_cast<float>(narrow->h + 20));
    EXPECT_EQ(narrow->x, wide->x);
}

TEST_F(TMenuTest, APairStandsSideBySideAndCountsOnceWithItsTallerButton) {
    // The last argument is put before both names, so the buttons answer to "dlgoktiny" and
    // "dlgcancel" in any case.
    menu->AddPair(u"oktiny", u"Cancel", 50, u"dlg");
    auto ok = menu->FindButton(u"DLGOKTINY");
    auto cancel = menu->FindButton(u"dlgcancel");
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(cancel->x, ok->x + static_cast<float>(ok->w + 50));
    // Neither a second height nor a gap is added for the button beside.
    EXPECT_EQ(menu->h, std::max(ok->h, cancel->h));
}

TEST_F(TMenuTest, NamesAreReportedInAnyCaseAndAClickOnlyOnce) {
    auto ok = menu->AddQuick(u"OK", u"Accept");
    menu->AddQuick(u"No", String());
    ok->MoveTo(300, 200);
    ClickAt(310, 210);
    Tick();
    EXPECT_EQ(menu->MouseOver(u"accept"), 1);
    EXPECT_EQ(menu->MouseOver(u"ACCEPT"), 1) << "hover answers every query of the tick";
    // Asking for another name must not use up the click on this one.
    EXPECT_EQ(menu->Clicked(u"no"), 0);
    EXPECT_EQ(menu->Clicked(u"aCCept"), 1);
    EXPECT_EQ(menu->Clicked(u"accept"), 0) << "a click answers once";
    EXPECT_EQ(menu->FindButton(u"ok"), nullptr) << "a button given a name answers to it only";

    // With this at 0 the name stays after it is read, so the same click answers again.
    menu->ClearClickedName = 0;
    ClickAt(310, 210);
    Tick();
    EXPECT_EQ(menu->Clicked(u"accept"), 1);
    EXPECT_EQ(menu->Clicked(u"accept"), 1);
}

TEST_F(TMenuTest, WhileAFadeRunsOrThePointerIsOffTheMenuTakesNoInput) {
    auto ok = menu->AddQuick(u"OK", String());
    ok->MoveTo(300, 200);
    ClickAt(310, 210);
    Tick();
    // ClickedName is read directly because Clicked would use the click up before the fade starts.
    ASSERT_EQ(menu->ClickedName, u"OK");
    // A fade starting now (a click would end it): the click of the tick
    // before is still reported, once.
    Game->GameFade->Init(500, 0, nullptr, 1, 0, nullptr);
    Tick();
    EXPECT_EQ(managed, 0);
    EXPECT_EQ(menu->Clicked(u"ok"), 1);
    EXPECT_EQ(menu->Clicked(u"ok"), 0);
    // The fade has to be over, or it alone would keep the menu idle and the next checks would say
    // nothing about the pointer.
    Game->GameFade->Finish();

    // The press over the button stays unread.
    Game->Mouse->Off();
    // The pointer still stands at (310, 210) over the button, so only its being off keeps the
    // press from counting.
    Press();
    Tick();
    EXPECT_EQ(managed, 0);
    EXPECT_EQ(leftOver, 1);
    // The pointer is back on, which leaves AcceptInput as the one thing holding the menu back.
    Game->Mouse->On();
    menu->AcceptInput = 0;
    Press();
    Tick();
    EXPECT_EQ(managed, 0);
    EXPECT_EQ(leftOver, 1);
    EXPECT_EQ(menu->Clicked(u"ok"), 0);
}

TEST_F(TMenuTest, ACheckButtonSwapsItsPicturesAndKeepsItsNameAndPlace) {
    vqAddCheckButton(*menu, 0, u"fullscreen");
    auto check = menu->FindButton(u"fullscreen");
    ASSERT_TRUE(check);
    check->MoveTo(265, 265);
    // Only the address is kept, to compare with the picture after the swap.
    const auto* off = check->image->image.get();
    MoveTo(270, 270);
    Tick();
    // The hover must be established before the swap. Otherwise the sound at the end could be that
    // of a first entry and would not show that the state was cleared.
    ASSERT_EQ(check->MouseOver, 1);
    StopSounds();
    vqReloadCheckButton(*menu, *check, 1);
    EXPECT_EQ(check->name, u"FULLSCREEN");
    EXPECT_NE(check->image->image.get(), off);
    EXPECT_EQ(check->x, 265.0f);
    // The swapped button still has to click with the menu's own sound.
    EXPECT_EQ(check->SoundClick, menu->SoundClick);
    // The hover state was cleared, so the pointer still there sounds again.
    Tick();
    EXPECT_EQ(PlayingOf(menu->SoundMouseOver), 1);
}

}  // namespace
