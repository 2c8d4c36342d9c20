// The score card's input side: rows under the pointer, the preview, the
// start of an entry and the praise of a good one.
#include "table/GameplayFixture.h"

namespace {

// Calls the card's methods directly on dice laid by hand, so no flight, throw or table tick comes
// between the set-up and the result being checked.
class ScoreEntry : public GameplayTest {
protected:
    TScoreCard& Card() { return *gameplay.scorecard; }
    // Lays the faces on the table and marks the seat as having thrown.
    static void Lay(const char* faces) {
        // The dice are indexed without a bounds check, so the string must not be longer than the
        // dice array. Dice past its end keep their old face and state.
        for (std::size_t i = 0; i < std::strlen(faces); ++i) {
            gameplay.dice[i]->number = faces[i] - '0';
            gameplay.dice[i]->state = TDie::stateOnTable;
        }
        // Without this mark the card ignores both the pointer over its score area and a click
        // there.
        gameplay.hasThrownThisRound = 1;
    }
};

TEST_F(ScoreEntry, RowsMapToCategoriesWithExclusiveBounds) {
    struct Case {
        int mode;
        int dx, dy;  // from the card's corner
        int description, score;
    };
    // Rows are 22 high with an exclusive top, so top + 22 * n + 1 is the first position inside
    // card row n + 1. With n = 9 that is row 10: id 10 on the five-dice card but id 20 on the
    // six-dice card. A description number need not be the category id, as the six-dice upper sum,
    // id 7, answers 17.
    const int top = TScoreCard::firstRowTop;
    const Case cases[] = {
        // Exactly on the first row's top, on the column edges, on the limit.
        {TGamePlay::modeNormal, 100, top, 0, 0},
        {TGamePlay::modeNormal, 157, top + 1, 0, 0},
        {TGamePlay::modeNormal, 290, top + 1, 0, 0},
        {TGamePlay::modeNormal, 200, 427, 0, 0},
        {TGamePlay::modeNormal, 0, top + 1, 0, 0},
        {TGamePlay::modeNormal, 100, top + 1, 1, 0},
        {TGamePlay::modeNormal, 200, top + 1, 0, 1},
        {TGamePlay::modeNormal, 200, top + 22 * 6 + 1, 0, 0},   // upper sum
        {TGamePlay::modeNormal, 100, top + 22 * 8 + 1, 9, 0},   // blank row
        {TGamePlay::modeNormal, 200, top + 22 * 9 + 1, 0, 10},
        {TGamePlay::modeNormal, 200, top + 22 * 15 + 1, 0, 16},
        {TGamePlay::modeNormal, 100, top + 22 * 16 + 1, 0, 0},  // lower sum
        {TGamePlay::modeNormal, 200, 426, 0, 0},
        {TGamePlay::modeBrenno, 200, top + 22 * 5 + 1, 0, 6},
        {TGamePlay::modeBrenno, 100, top + 22 * 6 + 1, 17, 0},  // upper sum
        {TGamePlay::modeBrenno, 200, top + 22 * 8 + 1, 0, 0},   // blank row
        {TGamePlay::modeBrenno, 200, top + 22 * 9 + 1, 0, 20},
        {TGamePlay::modeBrenno, 200, top + 22 * 22 + 1, 0, 33},
        {TGamePlay::modeBrenno, 100, top + 22 * 25 + 1, 36, 0},
        {TGamePlay::modeBrenno, 100, 609, 37, 0},
        {TGamePlay::modeBrenno, 100, 610, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.dx << ", " << c.dy);
        StartGame(c.mode);
        Lay("123456");
        // The corner is read after StartGame because it depends on the mode: posy is 42 for the
        // five-dice card and 8 for the six-dice card.
        const int x = Card().posx + c.dx, y = Card().posy + c.dy;
        PointAt(x, y);
        Card().DoMouseAbove(x, y);
        EXPECT_EQ(Card().showdescription, c.description);
        EXPECT_EQ(Card().showScore, c.score);
    }
}

TEST_F(ScoreEntry, APreviewNeedsAThrowAndAnOpenCell) {
    StartGame(TGamePlay::modeNormal);
    const int x = CellX(), y = CellY(categoryFours);
    // 7 is neither 0 nor the id of the fours, so it survives only if the call leaves the field
    // untouched, rather than clearing it or setting the preview.
    Card().showScore = 7;
    Card().CheckMouseAboveScore(x, y);
    EXPECT_EQ(Card().showScore, 7) << "before the seat has thrown nothing changes";
    Lay("44444");
    Card().CheckMouseAboveScore(x, y);
    EXPECT_EQ(Card().showScore, categoryFours);
    // A cell holding 0 is filled; only -1 means open. The preview must therefore go, although the
    // dice would still be worth 16 here.
    Cell(categoryFours) = 0;
    Card().CheckMouseAboveScore(x, y);
    EXPECT_EQ(Card().showScore, 0);
}

TEST_F(ScoreEntry, AClickStartsTheEntryOfTheDicePointsOnlyOnAnOpenScoringCell) {
    StartGame(TGamePlay::modeNormal);
    // Both flags are raised so the test can see that a refused click leaves the tutorial alone and
    // an accepted one lowers them.
    ShowTutorial2 = ShowTutorial3 = 1;
    Card().PlayerClickedMouse(CellX(), CellY(categoryChance));
    EXPECT_EQ(Card().isEnteringScore, 0) << "before the seat has thrown";

    // One pair and no three of a kind, so the full house further down is worth 0 while the chance
    // would give 18.
    Lay("13455");
    Cell(categoryFives) = 0;
    for (int blocked : {categoryFives, categoryUpperSum, categoryBonus, categoryLowerSum}) {
        Card().PlayerClickedMouse(CellX(), CellY(blocked));
        EXPECT_EQ(Card().isEnteringScore, 0) << blocked;
    }
    EXPECT_EQ(ShowTutorial2, 1);

    // A category may be filled with 0.
    Card().PlayerClickedMouse(CellX(), CellY(categoryFullHouse));
    EXPECT_EQ(Card().isEnteringScore, 1);
    EXPECT_EQ(Card().enterscoreNumber, categoryFullHouse);
    EXPECT_EQ(Card().enterscorePoints, 0);
    EXPECT_EQ(Card().enterscorePlayer, 0);
    EXPECT_EQ(Card().showScore, 0);
    EXPECT_EQ(ShowTutorial2, 0);
    EXPECT_EQ(ShowTutorial3, 0);
    // No logic has run since the click, so the entry's timer still stands at its full ratio.
    EXPECT_FLOAT_EQ(Card().enterscore.GetRatio(), 1.0f);

    // A second click during the entry changes nothing.
    Card().PlayerClickedMouse(CellX(), CellY(categoryChance));
    EXPECT_EQ(Card().enterscoreNumber, categoryFullHouse);
}

TEST_F(ScoreEntry, GoodEntriesOfAHumanSeatArePraised) {
    struct Case {
        int mode;
        const char* faces;
        int category;
        bool joker;
        const char16_t* picture;  // nullptr: no praise
    };
    // Neighbouring rows bracket the limits by one point: three of a kind is praised at 25 but not
    // 24, four of a kind at 28 but not 27, and the five-dice chance at 30 but not 29. Two pairs
    // are no plain minimum, since 22 is praised and the joker's 24 is not.
    const Case cases[] = {
        {TGamePlay::modeNormal, "66651", categoryThreeOfAKind, false, nullptr},  // 24
        {TGamePlay::modeNormal, "66652", categoryThreeOfAKind, false, u"bonusgreat"},
        {TGamePlay::modeNormal, "66663", categoryFourOfAKind, false, nullptr},   // 27
        {TGamePlay::modeNormal, "66664", categoryFourOfAKind, false, u"bonusgreat"},
        {TGamePlay::modeNormal, "66666", categoryChance, false, u"bonusgreat"},
        {TGamePlay::modeNormal, "66665", categoryChance, false, nullptr},
        {TGamePlay::modeNormal, "33333", categoryThrees, false, u"bonusgreat"},
        {TGamePlay::modeNormal, "33333", categoryYatzy, false, u"bonusyatzy"},
        {TGamePlay::modeNormal, "12345", categoryLargeStraight, false, nullptr},
        {TGamePlay::modeBrenno, "555511", categoryBrennoTwoPairs, false, nullptr},  // 12
        {TGamePlay::modeBrenno, "665511", categoryBrennoTwoPairs, false, u"bonusgreat"},  // 22
        {TGamePlay::modeBrenno, "666666", categoryBrennoTwoPairs, true, nullptr},   // 24 > 22
        {TGamePlay::modeBrenno, "666666", categoryBrennoFiveOfAKind, false, u"bonusgreat"},
        {TGamePlay::modeBrenno, "123456", categoryBrennoFullStraight, false, u"bonusgreat"},
        {TGamePlay::modeBrenno, "666666", categoryBrennoChance, false, u"bonusgreat"},
        {TGamePlay::modeBrenno, "222222", categoryBrennoYatzy, false, u"bonusbrennoyatzy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.faces << " in " << c.category);
        for (int human : {1, 0}) {
            // Each seat kind needs a fresh game, because the entry started for the human would
            // still be running and would block the next click.
            StartGame(c.mode, {human});
            Lay(c.faces);
            // Lay only places dice and never works out the joker, so it is set by hand, before the
            // click computes the points.
            gameplay.jokerEnabled = c.joker ? 1 : 0;
            // A marker value shows whether the click chose a picture at all, which matters for the
            // computer's seat: its entry starts but sets neither picture nor counter.
            gameplay.bonusfile = u"none";
            Card().PlayerClickedMouse(CellX(), CellY(c.category));
            ASSERT_EQ(Card().isEnteringScore, 1);
            const bool praised = c.picture && human;
            EXPECT_EQ(gameplay.bonusCounter, praised ? TGamePlay::BonusMessageStage1Time : 0.0f);
            EXPECT_EQ(gameplay.bonusfile, praised ? String(c.picture) : String(u"none"));
        }
    }
}

// The card passes the turn on after the entry unless that entry ends the
// game; a bonus message still running defers the switch to the table.
TEST_F(ScoreEntry, TheCommitHandsOnTheTurnOrEndsTheGame) {
    struct Case {
        int seats;
        int current;
        bool fullCard;
        float bonus;
        int state, seatAfter, waitWithSwitch;
    };
    // A full card ends the game only when the last seat completes it: seat 0 still hands over to
    // seat 1. The end of the game also takes precedence over a running message, so the fourth case
    // asks for no deferred switch, while the fifth keeps seat 1 and sets waitWithSwitch.
    const Case cases[] = {
        {2, 0, false, 0.0f, TGamePlay::stateWaitForPlayer, 1, 0},
        {2, 0, true, 0.0f, TGamePlay::stateWaitForPlayer, 1, 0},
        {2, 1, true, 0.0f, TGamePlay::stateStartGameOver, 1, 0},
        {2, 1, true, 300.0f, TGamePlay::stateStartGameOver, 1, 0},
        {2, 1, false, 300.0f, TGamePlay::stateWaitForPlayer, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.current << " full " << c.fullCard);
        StartGame(TGamePlay::modeNormal, std::vector<int>(c.seats, 1));
        gameplay.currentPlayer = c.current;
        if (c.fullCard) Fill(ScoringIds(), 1);
        // This has to follow Fill, which closes the chance along with the other scoring cells; a
        // closed cell would refuse the click. With a full card it is then the one open cell left.
        Cell(categoryChance) = -1;
        Lay("66666");
        Card().PlayerClickedMouse(CellX(), CellY(categoryChance));
        // Five sixes in the chance are praised, so the click itself starts the counter.
        // Overwriting it afterwards gives each case its own value; set before the click, a 0 would
        // be lost.
        gameplay.bonusCounter = c.bonus;
        // Only the card's logic runs here, not the table's tick, so the counter is not run down
        // and a deferred switch stays visible in waitWithSwitch.
        for (int i = 0; i < entryTicks; ++i) Card().LogicNormal();
        // The seat is named explicitly because the commit may already have moved currentPlayer on.
        // Five sixes make the 30.
        EXPECT_EQ(Cell(categoryChance, c.current), 30);
        EXPECT_EQ(gameplay.state, c.state);
        EXPECT_EQ(gameplay.currentPlayer, c.seatAfter % c.seats);
        EXPECT_EQ(gameplay.waitWithSwitch, c.waitWithSwitch);
    }
}

}  // namespace
