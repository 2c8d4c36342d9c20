// The table drawn on the real window (under xvfb-run with Mesa's software
// renderer) with the generated pictures, fonts and wording: the opening,
// a turn with a preview, a praise, a computer's turn and the results, for
// both variants. The screenshots are kept under the build folder for a
// person to look at; the checks make sure each shows what it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/LoadingLists.h"
#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TImageBank.h"
#include "graphics/TParticleList.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/TGameText.h"
#include "resources/TPakFileManager.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TGameGUI.h"
#include "table/TGamePlay.h"
#include "table/TState.h"
#include "table/TableWindowFixture.h"

namespace {

const std::string resources = ZM_RESOURCES_DIR;
const std::string output = ZM_TEST_OUTPUT;

std::shared_ptr<TBitmapFont> BitmapFont(const char* name) {
    return TBitmapFont::Create(platform::FromUtf8(resources + "/data/resources/" + name), -1, 1, 0, u".png");
}

// Adds red, green and blue and leaves alpha out, so the range is 0 to 765: 0xFF808080 gives 3 *
// 128 = 384. The limits in the checks are on this scale.
int Brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

// The brightest pixel of a box.
int Brightest(const platform::Pixmap& screen, int left, int top, int w, int h) {
    int best = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) best = std::max(best, Brightness(screen.ReadPixel(x, y)));
    return best;
}

class TableWindow : public TableWindowFixture {
protected:
    void SetUp() override {
        TableWindowFixture::SetUp();
        CurrentBackground = 0;
        // A fixed seed repeats the same random choices on each run.
        platform::SeedRnd(77);

        pakManager = TPakFileManager::Create(Game->DataPrefix + u"data/resources/", u".pak");
        images->SetPath(Game->ImagePath);
        LoadImages();
        LoadPak();
        BitMapFont20 = BitmapFont("font20");
        BitMapFont45 = BitmapFont("font45");
        std::ifstream file(resources + "/data/text/gametext.txt", std::ios::binary);
        // The extra brackets round the first iterator keep this from being read as a function
        // declaration. A file that can't be opened gives an empty vector, not an error.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        GameText = std::make_shared<TGameText>();
        GameText->ReadFromBytes(bytes);
        gameGUI = std::make_shared<TGameGUI>();
        std::filesystem::create_directories(output);
    }

    void TearDown() override {
        gameplay.Clear();
        // Reset in place: the seat objects stay, but one variant's names and scores don't reach
        // the next.
        for (auto& player : gameplay.players) *player = TPlayer{};
        VictoryParticles.reset();
        gameGUI.reset();
        for (const auto& bank : {images, imagesGameplay, imagesDice, imagesOppScreen, imagesScorecard}) bank->clear();
        BitMapFont20.reset();
        BitMapFont45.reset();
        GameText.reset();
        pakManager.reset();
        TableWindowFixture::TearDown();
    }

    // Call while the dice roll. Character i is the face for die i, and a die that isn't rolling
    // skips its character. With dice 0 and 1 held, "..4165" turns dice 2, 3 and 4 into 4, 1 and 6,
    // and die 5 into 5 in the six-dice game. A dot at a rolling die would give it the number -2.
    static void LandWith(const char* faces) {
        for (int i = 0; faces[i] != 0 && i < maxDice; ++i)
            if (gameplay.dice[i]->state == TDie::stateInThrow) {
                gameplay.dice[i]->number = faces[i] - '0';
                // The picture is kept apart from the number; without this the die would still show
                // the face it rolled.
                gameplay.dice[i]->image = imagesDice->Find(u"die" + String(1, static_cast<char16_t>(faces[i])));
            }
        for (int i = 0; i < 200 && gameplay.state != TGamePlay::stateWaitForPlayer; ++i) Tick();
    }
    static int CategoryY(int category) {
        // Eleven below the row's top edge, so the pointer is inside the row and not on its border.
        return gameplay.scorecard->RowTop(TScoreCard::CategoryToRow(category, gameplay.IsBrenno())) + 11;
    }

    // Seats: the human "Zoë", then "Magnus" (stronger) and "Ilsa".
    void StartTable(int seats) {
        gameplay.Clear();
        gameplay.currentMode = GetParam();
        gameplay.numPlayers = seats;
        const char16_t* names[] = {u"Zo\u00EB", u"Magnus", u"Ilsa", u"Rufus"};
        for (int seat = 0; seat < seats; ++seat) {
            gameplay.players[seat]->name = names[seat];
            gameplay.players[seat]->isHuman = seat == 0 ? 1 : 0;
        }
        gameplay.Init();
    }

    // One frame as the table screen draws it, saved and returned.
    platform::Pixmap Shoot(const std::string& name) {
        gfx_->SetClsColor(0, 0, 0);
        gfx_->Cls();
        gfx_->SetBlend(blendAlpha);
        gameplay.Draw();
        // Grabbed before the flip, while the frame just drawn can still be read.
        platform::Pixmap screen = gfx_->GrabScreen(0, 0, 800, 600);
        const std::string variant = gameplay.IsBrenno() ? "six-dice" : "five-dice";
        // EXPECT, because ASSERT can't be used in a function that returns a value. The variant in
        // the name keeps the two runs from overwriting each other's pictures.
        EXPECT_TRUE(platform::SavePixmapPNG(screen, output + "/table-" + variant + "-" + name + ".png"));
        gfx_->Flip(false);
        return screen;
    }

};

TEST_P(TableWindow, TheTableShowsEachMomentOfAGame) {
    StartTable(3);
    Ticks(200);
    // The steps build on each other, so a wrong state ends the test here. The opening takes 200 +
    // 320 + 260 = 780 ticks in all.
    ASSERT_EQ(gameplay.state, TGamePlay::stateShowUsers);
    const platform::Pixmap seats = Shoot("1-opening-seats");
    // The name plates stand in the middle, over the darker table.
    EXPECT_GT(Brightness(seats.ReadPixel(400, 265)), 150);
    Ticks(320);
    ASSERT_EQ(gameplay.state, TGamePlay::stateStartGame);
    Shoot("2-opening-letsgo");
    Ticks(260);
    ASSERT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    Ticks(100);
    Shoot("3-starting-player");
    Ticks(300);
    // A turn: a throw, two dice held, a second throw, the pointer on a cell.
    Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
    LandWith("446325");
    Click(gameplay.dice[0]->x, gameplay.dice[0]->y);
    // Time for the die to reach its slot. A throw is refused while a die is flying, so both must
    // be at rest before the button is clicked again.
    Ticks(31);
    Click(gameplay.dice[1]->x, gameplay.dice[1]->y);
    Ticks(31);
    Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
    LandWith("..4165");
    const int category = gameplay.IsBrenno() ? categoryBrennoThreeOfAKind : categoryThreeOfAKind;
    zmouse->x = gameplay.scorecard->ColumnCentre(0);
    zmouse->y = CategoryY(category);
    Ticks(2);
    EXPECT_EQ(gameplay.scorecard->showScore, category);
    Shoot("4-turn-with-preview");

    // The entry of the fours, praised.
    Click(zmouse->x, zmouse->y);
    ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1);
    // The praise is started by hand, through the same two fields that a praised entry sets. A
    // counter of 0 means no message.
    gameplay.bonusfile = u"bonusgreat";
    gameplay.bonusCounter = TGamePlay::BonusMessageStage1Time;
    Ticks(150);
    Shoot("5-praise-growing");
    Ticks(120);
    ASSERT_EQ(gameplay.bonusMessageStage, 2);
    const platform::Pixmap praise = Shoot("6-praise");
    // One pixel above 600 is enough, and it must be near white: no channel can be below 91.
    EXPECT_GT(Brightest(praise, 300, 270, 200, 60), 600);

    // The computer's turn under its banner.
    for (int i = 0; i < 2000 && gameplay.currentPlayer == 0; ++i) Tick();
    ASSERT_EQ(gameplay.currentPlayer, 1);
    Ticks(60);
    Shoot("7-computer-turn");
    for (int i = 0; i < 3000 && gameplay.dice[0]->state == TDie::stateNotInPlay; ++i) Tick();
    // Nothing is asserted after this wait: if no second throw comes, it ends at the cap and the
    // picture shows whatever is on the table then.
    for (int i = 0; i < 3000 && gameplay.numThrows < 2; ++i) Tick();
    Shoot("8-computer-throws");

    // The results: the ranking after a bonus Yatzy's bursts.
    gameplay.players[0]->score = 245;
    gameplay.players[1]->score = 245;
    gameplay.players[2]->score = 198;
    // Seat numbers from first place down. They are set here because the jump to the final state
    // passes by the game's own ending; seats 0 and 1 tie at 245.
    gameplay.p1 = 0, gameplay.p2 = 1, gameplay.p3 = 2;
    gameplay.state = TGamePlay::stateStartGameOver;
    gameplay.generalCounter.Clear();
    // This state lasts as long as the counter runs: the dropping is shot after 300 ticks, and by
    // 400 the state must have changed.
    gameplay.generalCounter.Init(2000, 0, 0, 0, 0);
    gameplay.generalCounter.Start();
    Ticks(300);
    Shoot("9-ranking-dropping");
    Ticks(100);
    ASSERT_EQ(gameplay.state, TGamePlay::stateShowGameFinishedMessage);
    Ticks(40);
    const platform::Pixmap ranking = Shoot("10-ranking");
    // Darkened round the ranking.
    EXPECT_LT(Brightness(ranking.ReadPixel(700, 580)), 200);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, TableWindow,
                         ::testing::Values(TGamePlay::modeNormal, TGamePlay::modeBrenno),
                         [](const auto& info) { return info.param == TGamePlay::modeNormal ? "FiveDice" : "SixDice"; });

}  // namespace
