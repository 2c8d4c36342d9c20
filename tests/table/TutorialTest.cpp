// The tutorial pages of a first game, on the table screen through the
// core: which page shows when, which stop the game until closed, and what
// closing them clears and saves.
#include "TableScreenFixture.h"
#include "widgets/QVTutorial.h"

namespace {

using tabletest::TableScreenTest;

// Fixture whose five ShowTutorial flags start at 1, meaning the page is still to be shown; the
// tests open the table afterwards, so OpenTable sees whatever the flags hold by then.
class Tutorials : public TableScreenTest {
protected:
    void SetUp() override {
        TableScreenTest::SetUp();
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 1;
    }
    // The flags are globals that outlive the test, so they go back to 0; left at 1 they could
    // bring pages up in tests of other fixtures that share this process.
    void TearDown() override {
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
        TableScreenTest::TearDown();
    }

    // The pages drawn in the last frame, by number.
    std::vector<int> PagesOnScreen() {
        // Draws one frame and matches each image call by pointer against the first image of each
        // page, so the result follows drawing order and a page drawn twice is listed twice.
        // Tutorials that were not made, or have no images, are passed over.
        Game->ScreenDraw();
        std::vector<int> pages;
        const std::shared_ptr<QVTutorial> tutorials[] = {gameplay.tutorial1, gameplay.tutorial2, gameplay.tutorial3,
                                                         gameplay.tutorial4, gameplay.tutorial5};
        for (const auto& call : Drawn(platform::DrawCall::Image))
            for (int n = 0; n < 5; ++n)
                if (tutorials[n] && !tutorials[n]->pages.empty() && call.image == tutorials[n]->pages[0].get())
                    pages.push_back(n + 1);
        return pages;
    }
    // The extra tick gives the table one pass in the waiting state before a test looks at the
    // pages.
    void Land() {
        ASSERT_TRUE(TickUntil([] { return gameplay.state == TGamePlay::stateWaitForPlayer; }));
        Tick();
    }
    void ClickCategory(int category) {
        const TScoreCard& card = *gameplay.scorecard;
        ClickAt(card.ColumnCentre(gameplay.currentPlayer), card.RowTop(TScoreCard::CategoryToRow(category, 0)) + 11);
        Tick();
    }
    void CloseTutorial(const std::shared_ptr<QVTutorial>& tutorial) {
        ASSERT_TRUE(tutorial && tutorial->menu);
        ClickButton(*tutorial->menu, u"tutclose");
    }
    std::string GameSettings() const { return coretest::ReadText(DataFolder() + "config.ini"); }
};

TEST_F(Tutorials, AFirstFiveDiceGameShowsThePagesAsThePlayerMeetsWhatTheyExplain) {
    OpenTable(TGamePlay::modeNormal, {1});
    ASSERT_TRUE(Playing());
    Tick();
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{1}) << "until the first throw";
    ClickThrow();
    // Already cleared by the throw itself, before the dice land.
    EXPECT_EQ(ShowTutorial1, 0);
    Land();
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{2}) << "from the first throw";
    ClickThrow();
    Land();
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{2});
    ClickThrow();
    Land();
    EXPECT_EQ(ShowTutorial2, 0);
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{3}) << "after the third throw";

    ClickCategory(categoryChance);
    EXPECT_EQ(ShowTutorial3, 0) << "the entry begins";
    Tick();
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{5});
    EXPECT_EQ(gameplay.tutorial5->menu->FindButton(u"tutclose")->y, 345.0f);
    // It stops the game: the next turn's throw waits.
    ASSERT_TRUE(TickUntil([] { return gameplay.hasThrownThisRound == 0; }));
    ClickThrow();
    Ticks(10);
    // hasThrownThisRound would be 1 had the click been taken; the ten ticks give it time to show.
    EXPECT_EQ(gameplay.hasThrownThisRound, 0);

    CloseTutorial(gameplay.tutorial5);
    for (int flag : {ShowTutorial1, ShowTutorial2, ShowTutorial3, ShowTutorial5}) EXPECT_EQ(flag, 0);
    EXPECT_EQ(ShowTutorial4, 1);
    // Read only after the close, which clears the flag and saves the settings; page 4 belongs to
    // the six-dice game and stays due.
    const std::string saved = GameSettings();
    EXPECT_NE(saved.find("SHOWTUTORIAL5=0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("SHOWTUTORIAL4=1"), std::string::npos) << saved;
    EXPECT_TRUE(PagesOnScreen().empty());
    Tick();
    ClickThrow();
    EXPECT_EQ(gameplay.hasThrownThisRound, 1);

    // The next five-dice game shows none.
    gameplay.PlayAgain();
    ASSERT_TRUE(Playing());
    Ticks(2);
    EXPECT_TRUE(PagesOnScreen().empty());
}

TEST_F(Tutorials, AnEntryAfterOneThrowSkipsTheThirdPage) {
    OpenTable(TGamePlay::modeNormal, {1});
    ASSERT_TRUE(Playing());
    ClickThrow();
    Land();
    ClickCategory(categoryChance);
    // One entry clears both flags, so page 3 counts as seen without having been drawn, and page 5
    // follows directly.
    EXPECT_EQ(ShowTutorial2, 0);
    EXPECT_EQ(ShowTutorial3, 0);
    Tick();
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{5});
}

TEST_F(Tutorials, ASixDiceGameStopsForItsOwnPageFirst) {
    OpenTable(TGamePlay::modeBrenno, {1});
    ASSERT_TRUE(Playing());
    Tick();
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{4});
    EXPECT_EQ(gameplay.tutorial4->menu->FindButton(u"tutclose")->y, 412.0f);
    ClickThrow();
    Ticks(5);
    EXPECT_EQ(gameplay.hasThrownThisRound, 0) << "no throw while it is open";
    CloseTutorial(gameplay.tutorial4);
    EXPECT_EQ(ShowTutorial4, 0);
    EXPECT_NE(GameSettings().find("SHOWTUTORIAL4=0"), std::string::npos);
    // Page 1 follows only once page 4 is closed, and the throw that was refused before now counts.
    Ticks(2);
    EXPECT_EQ(PagesOnScreen(), std::vector<int>{1});
    ClickThrow();
    EXPECT_EQ(gameplay.hasThrownThisRound, 1);
}

TEST_F(Tutorials, WithEveryPageSeenNoneIsMade) {
    // Overrides SetUp before the table is opened: the tutorials are made only for flags that are
    // set by then, so all five pointers stay null.
    ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
    OpenTable(TGamePlay::modeBrenno, {1});
    for (const auto& tutorial : {gameplay.tutorial1, gameplay.tutorial2, gameplay.tutorial3, gameplay.tutorial4,
                                 gameplay.tutorial5})
        EXPECT_FALSE(tutorial);
}

}  // namespace
