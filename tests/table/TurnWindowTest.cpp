// A scripted human turn on the real window (under xvfb-run with Mesa's
// software renderer): the table's own logic runs tick by tick while the
// test moves the click tracker as a player's pointer would; a bare test
// screen draws the table picture, the dice, the throw button and the card
// with its points as text. The screenshots are kept under the build folder
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TextDrawing.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TableWindowFixture.h"

namespace {

const std::string resources = ZM_RESOURCES_DIR;
const std::string output = ZM_TEST_OUTPUT;

// Where the test screen puts the table picture: its hold pockets line up
// with the dice's hold slots.
constexpr float tableX = 549.0f, tableY = 287.0f;
// The seats' score columns on the card picture.
constexpr int seatPitch = 32;

class TurnWindow : public TableWindowFixture {
protected:
    void SetUp() override {
        TableWindowFixture::SetUp();
        platform::SeedRnd(2024);

        const String folder = platform::FromUtf8(resources + "/data/graphics");
        imagesDice->SetPath(folder);
        imagesGameplay->SetPath(folder);
        imagesScorecard->SetPath(folder);
        for (int face = 1; face <= 6; ++face) imagesDice->Load(u"die" + ccIntToString(face), u"", -1, 1);
        for (const char16_t* name : {u"throw1", u"throw2", u"throw3", u"table"})
            imagesGameplay->Load(name, u"", -1, 1);
        AddPlainBackgrounds();
        imagesScorecard->Load(u"scorecard1", u"", -1, 0);
        imagesScorecard->Load(u"scorecardbrenno1", u"", -1, 0);
        font_ = TBitmapFont::Create(platform::FromUtf8(resources + "/data/resources/font16"), -1, 1, 0, u".png");
        std::filesystem::create_directories(output);
    }

    void TearDown() override {
        gameplay.Clear();
        imagesDice->clear();
        imagesGameplay->clear();
        imagesScorecard->clear();
        RemovePlainBackgrounds();
        TableWindowFixture::TearDown();
    }

    static void Land() {
        for (int i = 0; i < 200 && gameplay.state != TGamePlay::stateWaitForPlayer; ++i) Tick();
        ASSERT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    }
    static int CategoryY(int category) {
        const int row = gameplay.IsBrenno() && category > categoryUpperSum ? category - 11 : category - 1;
        return gameplay.scorecard->posy + TScoreCard::firstRowTop + row * TScoreCard::lineHeight + 11;
    }

    // The bare table: its picture, the card with the entered points (the
    // preview of the cell under the pointer in blue), the throw button and
    // the dice.
    void DrawTable() {
        gfx_->SetClsColor(18, 52, 36);
        gfx_->Cls();
        ccRestoreSolidMode();
        gfx_->SetBlend(blendAlpha);
        imagesGameplay->Find(u"table")->Draw(tableX, tableY);

        const TScoreCard& card = *gameplay.scorecard;
        const bool brenno = gameplay.IsBrenno() != 0;
        imagesScorecard->Find(brenno ? u"scorecardbrenno1" : u"scorecard1")->Draw(card.posx, card.posy);
        const int lastId = brenno ? categoryBrennoTotal : categoryTotal;
        for (int id = 1; id <= lastId; ++id) {
            if (brenno && id > categoryUpperSum && id < categoryBrennoBonus) continue;
            const int row = brenno && id > categoryUpperSum ? id - 11 : id - 1;
            const float y = static_cast<float>(card.posy + TScoreCard::firstRowTop + row * TScoreCard::lineHeight + 3);
            for (int seat = 0; seat < gameplay.numPlayers; ++seat) {
                const float x = static_cast<float>(card.posx + card.txtmodx + seat * seatPitch);
                const int points = brenno ? card.categoryPointsBrenno[id][seat] : card.categoryPointsNormal[id][seat];
                if (points >= 0) {
                    gfx_->SetColor(40, 30, 20);
                    vqDrawBitmapText(ccIntToString(points), x, y, font_, 1, 0, 0, 0);
                } else if (seat == gameplay.currentPlayer && id == card.showScore) {
                    gfx_->SetColor(30, 80, 220);
                    vqDrawBitmapText(ccIntToString(PreviewPoints(id)), x, y, font_, 1, 0, 0, 0);
                }
            }
        }
        gfx_->SetColor(255, 255, 255);

        const char16_t* button = gameplay.AllowThrow() == 0 ? u"throw3"
                                 : gameplay.playerinput->mouseAboveThrowButton ? u"throw2"
                                                                                : u"throw1";
        imagesGameplay->Find(button)->Draw(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
        gameplay.DrawDice();
        vqDrawBitmapText(u"Throws " + ccIntToString(gameplay.numThrows) + u" of 3", 610, 570, font_, 0, 0, 1, 0);
    }

    // What a click on the cell would enter: the card's own preview.
    static int PreviewPoints(int id) { return gameplay.scorecard->GetPreviewPoints(id); }

    platform::Pixmap Shoot(const std::string& name) {
        DrawTable();
        platform::Pixmap screen = gfx_->GrabScreen(0, 0, 800, 600);
        const std::string variant = gameplay.IsBrenno() ? "six-dice" : "five-dice";
        EXPECT_TRUE(platform::SavePixmapPNG(screen, output + "/table-turn-" + variant + "-" + name + ".png"));
        gfx_->Flip(false);
        return screen;
    }

    static int Brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }
    // The face of a die is a light square: its middle is bright wherever
    // the die is drawn.
    static bool DieDrawnAt(const platform::Pixmap& screen, float x, float y) {
        return Brightness(screen.ReadPixel(static_cast<int>(x) - 20, static_cast<int>(y) - 20)) > 450;
    }

    std::shared_ptr<TBitmapFont> font_;
};

TEST_P(TurnWindow, AHumanThrowsHoldsTwoDiceThrowsAgainAndScores) {
    gameplay.Clear();
    gameplay.currentMode = GetParam();
    gameplay.numPlayers = 1;
    gameplay.players[0]->name = u"Player";
    gameplay.Init();
    Ticks(780);
    ASSERT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);

    // Before the first throw: no dice, the button waits.
    zmouse->x = TPlayerInput::throwButtonX;
    zmouse->y = TPlayerInput::throwButtonY;
    Tick();
    Shoot("1-ready");

    Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
    ASSERT_EQ(gameplay.state, TGamePlay::stateThrowingDice);
    Ticks(25);
    Shoot("2-rolling");
    EXPECT_EQ(gameplay.AllowThrow(), 0);
    Land();
    // The pointer leaves the button.
    zmouse->x = 600;
    zmouse->y = 460;
    Tick();
    platform::Pixmap landed = Shoot("3-landed");
    for (int i = 0; i < gameplay.numDice; ++i) {
        EXPECT_EQ(gameplay.dice[i]->state, TDie::stateOnTable);
        EXPECT_TRUE(DieDrawnAt(landed, gameplay.dice[i]->x, gameplay.dice[i]->y)) << "die " << i;
    }

    // Hold the two highest dice.
    int first = 0, second = 1;
    for (int i = 0; i < gameplay.numDice; ++i) {
        if (gameplay.dice[i]->number > gameplay.dice[first]->number) {
            second = first;
            first = i;
        } else if (i != first && gameplay.dice[i]->number >= gameplay.dice[second]->number) {
            second = i;
        }
    }
    Click(gameplay.dice[first]->x, gameplay.dice[first]->y);
    Ticks(8);
    Shoot("4-flying-to-hold");
    Ticks(30);
    Click(gameplay.dice[second]->x, gameplay.dice[second]->y);
    Ticks(31);
    platform::Pixmap held = Shoot("5-held");
    ASSERT_EQ(gameplay.dice[first]->state, TDie::stateHeld);
    ASSERT_EQ(gameplay.dice[second]->state, TDie::stateHeld);
    EXPECT_EQ(gameplay.holdPosition[0], first);
    EXPECT_EQ(gameplay.holdPosition[1], second);
    EXPECT_TRUE(DieDrawnAt(held, TDie::HoldSlotX(0), TDie::holdSlotY));
    EXPECT_TRUE(DieDrawnAt(held, TDie::HoldSlotX(1), TDie::holdSlotY));
    EXPECT_FALSE(DieDrawnAt(held, TDie::HoldSlotX(2), TDie::holdSlotY));
    const int firstFace = gameplay.dice[first]->number, secondFace = gameplay.dice[second]->number;

    // Throw again with the key T: the held dice stay where they are.
    Keys[84] = 1;
    Tick();
    ASSERT_EQ(gameplay.state, TGamePlay::stateThrowingDice);
    EXPECT_EQ(gameplay.numThrows, 2);
    Land();
    EXPECT_EQ(gameplay.dice[first]->number, firstFace);
    EXPECT_EQ(gameplay.dice[second]->number, secondFace);

    // Point at the best open category, see its preview, then enter it.
    const int best = gameplay.IsBrenno() ? gameplay.veviduBrenno->GetBestCategory()
                                         : gameplay.vevidu->GetBestCategory();
    ASSERT_GT(best, 0);
    const int cellX = gameplay.scorecard->posx + gameplay.scorecard->txtmodx;
    zmouse->x = cellX;
    zmouse->y = CategoryY(best);
    Tick();
    EXPECT_EQ(gameplay.scorecard->showScore, best);
    const int points = PreviewPoints(best);
    Shoot("6-preview");
    Click(static_cast<float>(cellX), static_cast<float>(CategoryY(best)));
    ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1);
    Ticks(140);
    const auto& card = *gameplay.scorecard;
    const bool brenno = gameplay.IsBrenno() != 0;
    EXPECT_EQ(brenno ? card.categoryPointsBrenno[best][0] : card.categoryPointsNormal[best][0], points);
    EXPECT_EQ(gameplay.players[0]->score, brenno ? card.categoryPointsBrenno[categoryBrennoTotal][0]
                                                 : card.categoryPointsNormal[categoryTotal][0]);
    Ticks(10);
    Shoot("7-scored");
    Ticks(60);
    platform::Pixmap cleared = Shoot("8-next-turn");
    for (int i = 0; i < gameplay.numDice; ++i) EXPECT_EQ(gameplay.dice[i]->state, TDie::stateNotInPlay);
    EXPECT_FALSE(DieDrawnAt(cleared, TDie::HoldSlotX(0), TDie::holdSlotY));
}

INSTANTIATE_TEST_SUITE_P(BothVariants, TurnWindow,
                         ::testing::Values(TGamePlay::modeNormal, TGamePlay::modeBrenno),
                         [](const auto& info) { return info.param == TGamePlay::modeNormal ? "FiveDice" : "SixDice"; });

}  // namespace
