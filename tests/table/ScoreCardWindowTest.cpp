// Both score cards on the real window (under xvfb-run with Mesa's software
// renderer), drawn with the generated pictures, fonts and texts: a human's
// turn with the blue preview and a description plate, and a computer's
// entry with its cell marker and a seat's name over its total. The
// screenshots are kept under the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "resources/TGameText.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TableWindowFixture.h"

namespace {

// The fixture loads the real pictures, font and texts into the program's global banks and takes
// them out again after each test. A test fills a four-seat card with SetUpGame, lays dice, sets
// the card and mouse state that the drawing reads, and calls Shoot, which draws one frame, saves
// it and returns its pixels. The checks count pixels of a given colour in rectangles taken mostly
// from the card's own layout methods, so no stored picture is needed. Lay has to follow SetUpGame,
// which clears and initialises the game. Both tests run once per variant, with Brenno() choosing
// between the two sets of values.
const std::string resources = ZM_RESOURCES_DIR;
const std::string output = ZM_TEST_OUTPUT;

// One category's row on the card. SetUpGame reads points for each seat below numSeats, so a
// shorter list would be read past its end.
struct Filled {
    int id;
    std::vector<int> points;  // per seat; -1 stays open
};

class ScoreCardWindow : public TableWindowFixture {
protected:
    void SetUp() override {
        TableWindowFixture::SetUp();

        // The pictures with the handles the loading lists give them.
        const String folder = platform::FromUtf8(resources + "/data/graphics");
        // The folder has to be set before the loads below, which name the pictures without a path.
        for (const auto& bank : {imagesDice, imagesGameplay, imagesScorecard, images}) bank->SetPath(folder);
        // Lay looks the faces up by these same names, die1 to die6.
        for (int face = 1; face <= 6; ++face) imagesDice->Load(u"die" + ccIntToString(face), u"", -1, 1);
        imagesGameplay->Load(u"descriptionback", u"", -1, 0);
        images->Load(u"usernameback", u"", -1, 1);
        for (const char16_t* name : {u"scorecard1", u"scorecardoverlay", u"scorecardoverlayedge",
                                     u"scorecardbrenno1", u"scorecardbrennooverlay",
                                     u"scorecardbrennooverlayedge"})
            imagesScorecard->Load(name, u"", -1, 0);
        imagesScorecard->Load(u"highlightcell", u"", -1, 1);
        AddPlainBackgrounds();

        // The font and the texts are globals shared with other tests in the program, so the old
        // ones are kept here for TearDown to put back.
        savedFont_ = BitMapFont20;
        BitMapFont20 = TBitmapFont::Create(platform::FromUtf8(resources + "/data/resources/font20"), -1, 1, 0, u".png");
        savedText_ = GameText;
        std::ifstream file(resources + "/data/text/gametext.txt", std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as the
        // declaration of a function.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        GameText = std::make_shared<TGameText>();
        GameText->ReadFromBytes(bytes);
        // Shoot writes its pictures here; a folder that already exists is no error.
        std::filesystem::create_directories(output);
    }

    void TearDown() override {
        gameplay.Clear();
        for (auto& player : gameplay.players) *player = TPlayer{};
        for (const auto& bank : {imagesDice, imagesGameplay, imagesScorecard}) bank->clear();
        // This bank loses only the picture that SetUp added by name, while the three above are
        // emptied. The key is in capitals, unlike the name passed to Load.
        images->erase(u"USERNAMEBACK");
        RemovePlainBackgrounds();
        BitMapFont20 = savedFont_;
        GameText = savedText_;
        TableWindowFixture::TearDown();
    }

    static bool Brenno() { return GetParam() == TGamePlay::modeBrenno; }

    // A four-seat game some rounds in, seat 1 and seat 3 computers.
    static void SetUpGame() {
        gameplay.Clear();
        gameplay.currentMode = GetParam();
        gameplay.numPlayers = 4;
        const char16_t* names[] = {u"Ada", u"Basil", u"Clara", u"Dorian"};
        for (int seat = 0; seat < numSeats; ++seat) {
            gameplay.players[seat]->name = names[seat];
            // Even seats are human. The tests rely on it: seat 2 plays the human's turn and seat 3
            // makes the computer's entry.
            gameplay.players[seat]->isHuman = seat % 2 == 0 ? 1 : 0;
        }
        gameplay.Init();
        gameplay.state = TGamePlay::stateWaitForPlayer;
        // A 0 is a category already used for no points, unlike the open -1. The cells the tests
        // preview or enter must be open: four of a kind is not listed here at all, and sixes is -1
        // for seat 3.
        const std::vector<Filled> five = {
            {categoryOnes, {3, 2, -1, 1}},        {categoryTwos, {-1, 6, 4, 8}},
            {categoryThrees, {9, -1, 12, 6}},     {categoryFours, {12, 16, -1, -1}},
            {categoryFives, {-1, 20, 15, 10}},    {categorySixes, {24, 18, 30, -1}},
            {categoryThreeOfAKind, {-1, 22, 17, -1}}, {categoryFullHouse, {25, -1, 0, 25}},
            {categorySmallStraight, {30, 30, -1, 0}}, {categoryChance, {-1, 23, 21, 19}},
            {categoryYatzy, {0, -1, 150, -1}},
        };
        const std::vector<Filled> six = {
            {categoryOnes, {4, 3, -1, 2}},           {categoryTwos, {-1, 8, 10, 6}},
            {categoryThrees, {12, -1, 15, 9}},       {categorySixes, {30, 24, 36, -1}},
            {categoryFives, {-1, 25, 20, 15}},       {categoryBrennoOnePair, {12, -1, 10, 8}},
            {categoryBrennoThreePairs, {-1, 22, 0, -1}}, {categoryBrennoFullStraight, {21, -1, -1, 21}},
            {categoryBrennoCabin, {25, 25, -1, 0}},  {categoryBrennoTower, {-1, 34, 34, -1}},
            {categoryBrennoChance, {27, -1, 24, 30}}, {categoryBrennoYatzy, {-1, 150, -1, 0}},
        };
        TScoreCard& card = *gameplay.scorecard;
        for (const Filled& f : Brenno() ? six : five)
            for (int seat = 0; seat < numSeats; ++seat)
                (Brenno() ? card.categoryPointsBrenno[f.id][seat] : card.categoryPointsNormal[f.id][seat]) = f.points[seat];
        // The cells above were written directly into the card, so the sums that depend on them
        // have to be worked out before drawing.
        if (Brenno())
            card.ReCalculateBrenno();
        else
            card.ReCalculateNormal();
    }

    // The dice of a landed throw, shown on their table spots.
    static void Lay(const char* faces) {
        // The string needs one digit for each die in play, five or six depending on the variant;
        // '4' - '0' gives face 4.
        for (int i = 0; i < gameplay.numDice; ++i) {
            TDie& die = *gameplay.dice[i];
            die.number = faces[i] - '0';
            die.state = TDie::stateOnTable;
            // Position and goal are the same spot, so the die is at rest with no way left to go.
            die.x = die.goalx = static_cast<float>(tableSpotX[i]);
            die.y = die.goaly = static_cast<float>(tableSpotY[i]);
            die.image = imagesDice->Find(u"die" + ccIntToString(die.number));
        }
        gameplay.hasThrownThisRound = 1;
        gameplay.numThrows = 1;
    }

    // The row of a category under the card's header.
    static int RowOf(int id) { return TScoreCard::CategoryToRow(id, Brenno() ? 1 : 0); }
    // The pixel counts below take a cell as 22 high, so 11 down from its top is the middle.
    static int RowMiddle(int id) { return gameplay.scorecard->RowTop(RowOf(id)) + 11; }

    platform::Pixmap Shoot(const std::string& name) {
        gfx_->SetClsColor(20, 60, 40);
        gfx_->Cls();
        // Blend mode, colour and alpha are set anew for each shot, so that nothing left by earlier
        // drawing tints the card.
        ccRestoreSolidMode();
        gfx_->SetBlend(blendAlpha);
        gfx_->SetColor(255, 255, 255);
        gfx_->SetAlpha(1.0f);
        const TScoreCard& card = *gameplay.scorecard;
        if (Brenno())
            card.DrawBrenno();
        else
            card.DrawNormal();
        // Later drawing covers earlier, so the dice come after the card and the description plate
        // or name comes last, on top of both.
        gameplay.DrawDice();
        card.DrawTooltips();
        // The frame is read before Flip, since the back buffer cannot be relied on to keep its
        // contents after a swap.
        platform::Pixmap screen = gfx_->GrabScreen(0, 0, 800, 600);
        const std::string variant = Brenno() ? "six-dice" : "five-dice";
        // A fatal ASSERT cannot be used in a function that returns a value. With EXPECT a failed
        // save is reported and the pixel checks still run.
        EXPECT_TRUE(platform::SavePixmapPNG(screen, output + "/score-card-" + variant + "-" + name + ".png"));
        gfx_->Flip(false);
        return screen;
    }

    // Pixels in the rectangle for which the test holds.
    template <typename Test>
    static int Count(const platform::Pixmap& screen, int x, int y, int w, int h, Test test) {
        int found = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFFC800 is
                // tested as 255, 200, 0. The top byte is ignored.
                const uint32_t p = screen.ReadPixel(px, py);
                if (test(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF))) ++found;
            }
        return found;
    }
    // The limits on red and green keep out white and light greys, which also have a high blue
    // value.
    static bool Blue(int r, int g, int b) { return b > 150 && r < 90 && g < 90; }

private:
    std::shared_ptr<TBitmapFont> savedFont_;
    std::shared_ptr<TGameText> savedText_;
};

TEST_P(ScoreCardWindow, AHumansTurnShowsThePreviewAndADescription) {
    SetUpGame();
    gameplay.currentPlayer = 2;
    // Both throws hold four 4s, so the previewed four of a kind has points to show.
    Lay(Brenno() ? "444142" : "44424");
    TScoreCard& card = *gameplay.scorecard;
    const int previewed = Brenno() ? categoryBrennoFourOfAKind : categoryFourOfAKind;
    // A two-line description on one card, a one-line one on the other.
    const int described = Brenno() ? categoryBrennoCabin : categoryFours;
    card.showScore = previewed;
    card.showdescription = described;
    zmouse->x = card.posx + 110;
    // The mouse is placed on the described row because the plate is looked for beside it, from 40
    // to the right and 10 above.
    zmouse->y = RowMiddle(described);

    const platform::Pixmap screen = Shoot("human-turn");
    EXPECT_GT(Count(screen, card.ColumnCentre(2) - 14, card.RowTop(RowOf(previewed)), 28, 22, Blue), 8)
        << "the preview in the column of the seat to play";
    // The wide rectangle takes in the seat columns with the preview cell among them. Equal counts
    // therefore mean that every blue pixel lies in that cell; a single one elsewhere would make
    // the first count larger.
    EXPECT_EQ(Count(screen, card.posx + 160, card.posy, 132, Brenno() ? 580 : 428, Blue),
              Count(screen, card.ColumnCentre(2) - 14, card.RowTop(RowOf(previewed)), 28, 22, Blue))
        << "and nowhere else on the card";
    // The plate is dark glass with light text on it.
    const auto dark = [](int r, int g, int b) { return r + g + b < 200; };
    const auto light = [](int r, int g, int b) { return r + g + b > 600; };
    // The rectangle has 300 x 54 = 16200 pixels, so the dark plate must fill almost a third of it.
    EXPECT_GT(Count(screen, zmouse->x + 40, zmouse->y - 10, 300, 54, dark), 5000);
    EXPECT_GT(Count(screen, zmouse->x + 40, zmouse->y - 10, 300, 54, light), 200);
}

TEST_P(ScoreCardWindow, AComputersEntryIsMarkedAndANameShowsOverATotal) {
    SetUpGame();
    gameplay.currentPlayer = 3;
    Lay(Brenno() ? "115522" : "66166");
    TScoreCard& card = *gameplay.scorecard;
    // A third of the way through the entry.
    card.isEnteringScore = 1;
    card.enterscore.Init(TScoreCard::entryLength, 0, 0, 0, 0);
    card.enterscore.Start();
    // No game logic runs in this test, so the entry's timer is moved on by hand, and it has to be
    // started first.
    for (int i = 0; i < 47; ++i) card.enterscore.Manage();
    card.enterscorePlayer = 3;
    card.enterscoreNumber = Brenno() ? categoryBrennoTwoPairs : categorySixes;
    // The points match the dice laid above: 5 + 5 + 2 + 2 = 14 as the best two pairs of 115522,
    // and four 6s = 24 from 66166.
    card.enterscorePoints = Brenno() ? 14 : 24;
    const int total = Brenno() ? categoryBrennoTotal : categoryTotal;
    zmouse->x = card.ColumnCentre(1) + 3;
    zmouse->y = RowMiddle(total);
    // This stops the test before the screenshot if the mouse is not over seat 1's total, since the
    // picture would then lack the name.
    ASSERT_EQ(card.NameTooltipSeat(zmouse->x, zmouse->y), 1);

    const platform::Pixmap screen = Shoot("computer-entry");
    // The gold marker around the entry's cell.
    const auto gold = [](int r, int g, int b) { return r > 150 && g > 110 && b < 110 && r > b + 60; };
    EXPECT_GT(Count(screen, card.ColumnCentre(3) - 16, card.RowTop(RowOf(card.enterscoreNumber)), 32, 22, gold), 30);
}

// The last argument names the two runs. Such names may hold only letters, digits and underscores,
// and must differ from each other.
INSTANTIATE_TEST_SUITE_P(BothVariants, ScoreCardWindow,
                         ::testing::Values(TGamePlay::modeNormal, TGamePlay::modeBrenno),
                         [](const auto& info) { return info.param == TGamePlay::modeNormal ? "FiveDice" : "SixDice"; });

}  // namespace
