// The human seat's input: which tick's click counts, the hover areas and
// their exclusive edges, and what a click on the throw button shadows.
#include "table/GameplayFixture.h"

namespace {

class PlayerInput : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        StartGame(TGamePlay::modeNormal);
    }
    TPlayerInput& Input() { return *gameplay.playerinput; }
};

TEST_F(PlayerInput, HoverAreasHaveExclusiveEdges) {
    ThrowAndLand("12345");
    const TDie& die = *gameplay.dice[2];
    const int dieX = static_cast<int>(die.x), dieY = static_cast<int>(die.y);
    const int card = gameplay.scorecard->posx, cardTop = gameplay.scorecard->posy;
    struct Case {
        int x, y;
        int button, dieIndex, overCard;
    };
    const Case cases[] = {
        {552, 538, 1, -1, 0},
        {552 - 67, 538 + 67, 1, -1, 0},
        // The button's half-width serves for its height too.
        {552 - 68, 538, 0, -1, 0},
        {552, 538 + 68, 0, -1, 0},
        {dieX + 31, dieY - 31, 0, 2, 0},
        {dieX + 32, dieY, 0, -1, 0},
        {dieX, dieY - 32, 0, -1, 0},
        {card + 1, cardTop + 1, 0, -1, 1},
        {card, cardTop + 1, 0, -1, 0},
        {card + 291, cardTop + 429, 0, -1, 1},
        {card + 292, cardTop + 100, 0, -1, 0},
        {card + 100, cardTop + 430, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        PointAt(c.x, c.y);
        Input().Logic();
        EXPECT_EQ(Input().mouseAboveThrowButton, c.button);
        EXPECT_EQ(Input().mouseAboveADice, c.dieIndex);
        EXPECT_EQ(Input().mouseAboveScoreCard, c.overCard);
    }
}

TEST_F(PlayerInput, BeforeTheFirstThrowNoDieIsUnderThePointer) {
    gameplay.dice[1]->x = 300;
    gameplay.dice[1]->y = 300;
    gameplay.dice[1]->image = imagesDice->Find(u"die1");
    Click(300, 300);
    EXPECT_EQ(Input().mouseAboveADice, -1);
    EXPECT_EQ(gameplay.holdingDice, -1);
}

TEST_F(PlayerInput, OnlyTheTickOfThePressCounts) {
    ThrowAndLand("12345");
    PointAt(static_cast<int>(gameplay.dice[1]->x), static_cast<int>(gameplay.dice[1]->y));
    zmouse->MBL = 2;  // held down since the last tick
    Input().Logic();
    EXPECT_EQ(gameplay.holdingDice, -1);
    zmouse->MBL = 1;
    Input().Logic();
    EXPECT_EQ(gameplay.holdingDice, 1);
}

// A click on the button while no throw is allowed does nothing at all,
// even where a die or the card lies under the button's square.
TEST_F(PlayerInput, AButtonClickThatCannotThrowReachesNothingBelow) {
    ThrowAndLand("12345");
    TDie& die = *gameplay.dice[0];
    die.x = TPlayerInput::throwButtonX;
    die.y = TPlayerInput::throwButtonY;
    gameplay.numThrows = 3;
    Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
    EXPECT_EQ(gameplay.playerMadeAThrow, 0);
    EXPECT_EQ(die.state, TDie::stateOnTable);
    EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
}

TEST_F(PlayerInput, ThePreviewGoesAsSoonAsThePointerLeavesTheCard) {
    ThrowAndLand("12345");
    PointAt(CellX(), CellY(categoryChance));
    Tick();
    EXPECT_EQ(gameplay.scorecard->showScore, categoryChance);
    PointAt(600, 100);
    Tick();
    EXPECT_EQ(gameplay.scorecard->showScore, 0);
    EXPECT_EQ(Input().mouseAboveScoreCard, 0);
}

}  // namespace
