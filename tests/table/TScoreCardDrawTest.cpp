// The card as the player sees it: which numbers stand in which cell, the
// highlight of the seat to play, the entry fading in and the blue preview.
// Positions are the card's printed geometry: seat columns centred at
// posx + 175 + 32 * seat, line tops at posy + 3 + 22 * card row.
#include <string>
#include <vector>

#include "CardDrawingFixture.h"
#include "table/Categories.h"

namespace {

class ScoreCardDrawing : public CardDrawing {
protected:
    // The card row of a category: the five-dice card shows ids 1 to 18 in
    // order; the six-dice card ids 1 to 7 and then 18 to 35.
    static int CardRow(int id) { return gameplay.IsBrenno() && id >= categoryBrennoBonus ? id - 10 : id; }

    static std::vector<const DrawnText*> InColour(const DrawnFrame& frame, int r, int g, int b) {
        std::vector<const DrawnText*> found;
        for (const auto& t : frame.texts)
            if (t.r == r && t.g == g && t.b == b) found.push_back(&t);
        return found;
    }
};

TEST_F(ScoreCardDrawing, ANewGameShowsZeroInTheSumRowsOfTheSeatedPlayersOnly) {
    struct Case {
        int mode, seats;
        std::vector<int> sumRows;
    };
    const Case cases[] = {
        {TGamePlay::modeNormal, 1, {7, 8, 17, 18}},
        {TGamePlay::modeNormal, 3, {7, 8, 17, 18}},
        {TGamePlay::modeBrenno, 4, {7, 8, 24, 25}},
        {TGamePlay::modeBrenno, 2, {7, 8, 24, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", seats " + std::to_string(c.seats));
        StartGame(c.mode, std::vector<int>(static_cast<std::size_t>(c.seats), 1));
        // A column beyond the seats in play is never printed, whatever it holds.
        if (c.seats < numSeats) Cell(categoryOnes, c.seats) = 9;

        const DrawnFrame frame = DrawCard();
        EXPECT_EQ(frame.texts.size(), c.sumRows.size() * static_cast<std::size_t>(c.seats));
        for (int seat = 0; seat < c.seats; ++seat) {
            for (int row : c.sumRows) {
                const DrawnText* text = frame.TextAt(ColumnCentre(seat), RowTextTop(row));
                ASSERT_NE(text, nullptr) << "seat " << seat << ", row " << row;
                EXPECT_EQ(text->text, "0");
                // Filled cells are near black, not black.
                EXPECT_EQ(std::vector<int>({text->r, text->g, text->b}), std::vector<int>({1, 1, 1}));
            }
        }
    }
}

TEST_F(ScoreCardDrawing, EveryCategoryPrintsInItsOwnRow) {
    struct Case {
        int mode, id, cardRow;
    };
    const Case cases[] = {
        {TGamePlay::modeNormal, categoryOnes, 1},
        {TGamePlay::modeNormal, categorySixes, 6},
        {TGamePlay::modeNormal, categoryThreeOfAKind, 10},
        {TGamePlay::modeNormal, categoryYatzy, 16},
        {TGamePlay::modeBrenno, categorySixes, 6},
        {TGamePlay::modeBrenno, categoryBrennoOnePair, 10},
        {TGamePlay::modeBrenno, categoryBrennoSmallStraight, 16},
        {TGamePlay::modeBrenno, categoryBrennoLargeStraight, 17},
        {TGamePlay::modeBrenno, categoryBrennoYatzy, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", id " + std::to_string(c.id));
        StartGame(c.mode, {1, 1});
        Cell(c.id, 1) = 40 + c.cardRow;
        // The six-dice table's ids without a row are never printed.
        if (c.mode == TGamePlay::modeBrenno)
            for (int id = 8; id <= 17; ++id) Cell(id, 0) = 77;
        const DrawnFrame frame = DrawCard();
        const DrawnText* text = frame.TextAt(ColumnCentre(1), RowTextTop(c.cardRow));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, std::to_string(40 + c.cardRow));
        for (const auto& t : frame.texts) EXPECT_NE(t.text, "77");
    }
}

TEST_F(ScoreCardDrawing, TheColumnOfTheSeatToPlayIsHighlightedUnderTheNumbers) {
    struct Case {
        int mode, seat;
        const char* highlight;
        int x;  // from posx
    };
    const Case cases[] = {
        {TGamePlay::modeNormal, 0, "SCORECARDOVERLAY", 159},
        {TGamePlay::modeNormal, 2, "SCORECARDOVERLAY", 223},
        {TGamePlay::modeNormal, 3, "SCORECARDOVERLAYEDGE", 255},
        {TGamePlay::modeBrenno, 1, "SCORECARDBRENNOOVERLAY", 191},
        {TGamePlay::modeBrenno, 3, "SCORECARDBRENNOOVERLAYEDGE", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.highlight) + ", seat " + std::to_string(c.seat));
        StartGame(c.mode, {1, 1, 1, 1});
        gameplay.currentPlayer = c.seat;
        const DrawnFrame frame = DrawCard();
        ASSERT_EQ(frame.pictures.size(), 2u);
        const TScoreCard& card = *gameplay.scorecard;
        EXPECT_EQ(frame.pictures[0].name, c.mode == TGamePlay::modeBrenno ? "SCORECARDBRENNO1" : "SCORECARD1");
        EXPECT_EQ(frame.pictures[0].x, card.posx);
        EXPECT_EQ(frame.pictures[0].y, card.posy);
        EXPECT_EQ(frame.pictures[1].name, c.highlight);
        EXPECT_EQ(frame.pictures[1].x, card.posx + c.x);
        EXPECT_EQ(frame.pictures[1].y, card.posy + 5);
        ASSERT_FALSE(frame.texts.empty());
        EXPECT_GT(frame.texts.front().order, frame.pictures[1].order);
    }
}

// An entry fades from white towards black over its 700 ms and is then
// written into the cell in near black; a computer's entry is marked with
// the cell highlight behind the number.
TEST_F(ScoreCardDrawing, AnEntryFadesInFromWhiteAndAComputersIsMarked) {
    struct Case {
        int mode, isHuman;
    };
    const Case cases[] = {
        {TGamePlay::modeNormal, 1},
        {TGamePlay::modeNormal, 0},
        {TGamePlay::modeBrenno, 1},
        {TGamePlay::modeBrenno, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", human " + std::to_string(c.isHuman));
        StartGame(c.mode, {c.isHuman});
        if (c.isHuman == 1) {
            ThrowAndLand("");
            ClickCategory(gameplay.IsBrenno() ? gameplay.veviduBrenno->GetBestCategory()
                                              : gameplay.vevidu->GetBestCategory());
        } else {
            ASSERT_TRUE(TickUntil([] { return gameplay.scorecard->isEnteringScore == 1; }, 5000));
        }
        const TScoreCard& card = *gameplay.scorecard;
        ASSERT_EQ(card.isEnteringScore, 1);
        const int id = card.enterscoreNumber;
        const float x = ColumnCentre(0), top = RowTextTop(CardRow(id));
        const std::string points = std::to_string(card.enterscorePoints);

        int frames = 0, previousGrey = 256;
        while (card.isEnteringScore == 1) {
            const DrawnFrame frame = DrawCard();
            const DrawnText* text = frame.TextAt(x, top);
            ASSERT_NE(text, nullptr) << "frame " << frames;
            EXPECT_EQ(text->text, points);
            EXPECT_TRUE(text->r == text->g && text->g == text->b);
            if (frames == 0) {
                EXPECT_GE(text->r, 250) << "almost white right after the click";
            }
            EXPECT_LT(text->r, previousGrey) << "frame " << frames;
            previousGrey = text->r;
            EXPECT_EQ(Cell(id, 0), -1) << "the cell stays open while the entry runs";
            const DrawnPicture* mark = frame.Picture("HIGHLIGHTCELL");
            if (c.isHuman == 1) {
                EXPECT_EQ(mark, nullptr);
            } else {
                ASSERT_NE(mark, nullptr);
                EXPECT_EQ(mark->x, x);
                EXPECT_EQ(mark->y, gameplay.scorecard->posy + 17 + 22 * CardRow(id));
                EXPECT_LT(mark->order, text->order);
            }
            Tick();
            ++frames;
        }
        EXPECT_EQ(frames, entryTicks - 1) << "the entry ends after 700 ms";
        const DrawnFrame after = DrawCard();
        const DrawnText* written = after.TextAt(x, top);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->text, points);
        EXPECT_EQ(written->r, 1);
    }
}

// The preview shows, in the current seat's column, exactly what a click on
// the row under the pointer would enter, whichever column the pointer is
// over: the rule sets' joker values included.
TEST_F(ScoreCardDrawing, ThePreviewShowsInBlueWhatAClickWouldEnter) {
    struct Case {
        int mode;
        const char* faces;
        int category;
        int points;
        // Fills the seat's Yatzy and upper cell first, so the throw earns the joker.
        bool joker;
    };
    const Case cases[] = {
        {TGamePlay::modeNormal, "33355", categoryFullHouse, 25, false},
        {TGamePlay::modeNormal, "12346", categorySmallStraight, 30, false},
        {TGamePlay::modeNormal, "66541", categoryYatzy, 0, false},
        {TGamePlay::modeNormal, "33333", categoryFullHouse, 25, true},
        {TGamePlay::modeBrenno, "112233", categoryBrennoThreePairs, 12, false},
        {TGamePlay::modeBrenno, "123456", categoryBrennoFullStraight, 21, false},
        {TGamePlay::modeBrenno, "444411", categoryBrennoTower, 34, false},
        {TGamePlay::modeBrenno, "444444", categoryBrennoTwoPairs, 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.faces) + " in " + std::to_string(c.category));
        StartGame(c.mode, {1, 1});
        // Seat 0 scores its chance, so that seat 1 is to play.
        ThrowAndLand("");
        Score(c.mode == TGamePlay::modeBrenno ? categoryBrennoChance : categoryChance);
        ASSERT_TRUE(TickUntil([] { return gameplay.currentPlayer == 1 && gameplay.IsDieInFlight() == 0; }));
        if (c.joker) {
            const bool brenno = c.mode == TGamePlay::modeBrenno;
            Cell(brenno ? categoryBrennoYatzy : categoryYatzy) = brenno ? 100 : 50;
            Cell(c.faces[0] - '0') = 0;
        }
        ThrowAndLand(c.faces);
        ASSERT_EQ(gameplay.jokerEnabled, c.joker ? 1 : 0);
        // A second Yatzy's bonus message holds the click back.
        ASSERT_TRUE(TickUntil([] { return gameplay.bonusCounter == 0.0f; }));

        // The pointer is over seat 0's column.
        PointAt(gameplay.scorecard->posx + 180, CellY(c.category));
        Tick();
        const DrawnFrame frame = DrawCard();
        const auto blue = InColour(frame, 0, 0, 255);
        ASSERT_EQ(blue.size(), 1u);
        EXPECT_EQ(blue[0]->text, std::to_string(c.points));
        EXPECT_EQ(blue[0]->centreX, ColumnCentre(1));
        EXPECT_EQ(blue[0]->top, RowTextTop(CardRow(c.category)));

        Click(gameplay.scorecard->posx + 180, CellY(c.category));
        ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1);
        EXPECT_EQ(gameplay.scorecard->enterscorePoints, c.points);
    }
}

TEST_F(ScoreCardDrawing, NoPreviewWhereAClickWouldEnterNothing) {
    struct Case {
        const char* where;
        bool thrown;
        int category;  // the row under the pointer
        bool filled;
        bool entering;
    };
    const Case cases[] = {
        {"before the first throw", false, categoryChance, false, false},
        {"over a filled cell", true, categoryChance, true, false},
        {"over the upper sum", true, categoryUpperSum, false, false},
        {"over the bonus", true, categoryBonus, false, false},
        {"during an entry", true, categoryChance, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StartGame(TGamePlay::modeNormal);
        if (c.filled) Cell(c.category) = 20;
        if (c.thrown) ThrowAndLand("");
        if (c.entering) ClickCategory(categoryOnes);
        PointAt(CellX(), CellY(c.category));
        Tick();
        EXPECT_TRUE(InColour(DrawCard(), 0, 0, 255).empty());
    }
}

// A human turn that ends with a praise hands over only after the message,
// and the pointer may rest on the card meanwhile. Whatever it pointed at
// must not follow into the next seat's turn: a computer's turn never
// rebuilds it.
TEST_F(ScoreCardDrawing, TheTurnSwitchClearsThePreviewAndTheDescription) {
    struct Case {
        const char* where;
        int x;  // from posx
    };
    const Case cases[] = {
        {"the score area", 200},
        {"the category names", 60},
    };
    UseGameText({{"Description Ones", {"Add up all the ones."}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StartGame(TGamePlay::modeNormal, {1, 0});
        ThrowAndLand("66666");
        ClickCategory(categorySixes);
        ASSERT_GT(gameplay.bonusCounter, 0.0f) << "five sixes are praised";
        PointAt(gameplay.scorecard->posx + c.x, CellY(categoryOnes));
        ASSERT_TRUE(TickUntil([] { return gameplay.scorecard->isEnteringScore == 0; }));
        Tick();
        ASSERT_EQ(gameplay.currentPlayer, 0) << "the turn waits for the message";
        ASSERT_TRUE(gameplay.scorecard->showScore > 0 || gameplay.scorecard->showdescription > 0);

        ASSERT_TRUE(TickUntil([] { return gameplay.currentPlayer == 1; }));
        EXPECT_EQ(gameplay.scorecard->showScore, 0);
        EXPECT_EQ(gameplay.scorecard->showdescription, 0);
        // Seen once the computer has thrown.
        ASSERT_TRUE(TickUntil([] { return gameplay.hasThrownThisRound == 1 && Landed(); }, 5000));
        EXPECT_TRUE(InColour(DrawCard(), 0, 0, 255).empty());
        EXPECT_EQ(DrawTooltips().Picture("DESCRIPTIONBACK"), nullptr);
    }
}

}  // namespace
