// From the title to the table: the variant screen, the opponents screen's
// solitaire, hot-seat and computer choices, the seats they fill, their
// limits, and the ways back.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "core/QVMouse.h"
#include "screens/NameEntry.h"
#include "table/TPlayer.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TTextInput.h"

namespace {

// Plays the way from the title to the table with synthetic clicks and keys, and checks what the
// screens leave in the globals they share: gameplay, Game and currentProfile. Tests that need
// further profiles write them before ToOpponents, which starts the game and walks to the opponents
// screen; OpenPanel must follow before rows can be ticked, and the portraits take clicks only once
// the names are confirmed. Seats then copies the filled table into Seat values, which are compared
// field by field with the expected ones.
struct Seat {
    std::string name;
    int isHuman;
    int aiDifficulty;
    bool operator==(const Seat&) const = default;
};

// GoogleTest prints a Seat through this operator when a comparison fails, so {"Magnus", 0, 1}
// reads "Magnus (hard)" and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const Seat& seat) {
    return out << seat.name << (seat.isHuman ? " (human)" : seat.aiDifficulty ? " (hard)" : " (normal)");
}

class PlayerFlowTest : public screentest::ScreensTest {
protected:
    // Anna's profile is written and remembered before StartUp runs in ToOpponents, so the tests
    // begin with her as the current player.
    void SetUp() override {
        ScreensTest::SetUp();
        WriteProfile("Anna");
        Remember(u"Anna");
    }
    // A fatal assertion here returns from this helper alone, not from the calling test, and it
    // needs a void function.
    void ToOpponents(const char16_t* variant) {
        StartUp();
        Run(50);
        Click(Title()->Menu, u"play");
        ASSERT_TRUE(ReachScreen(PlayScreen));
        Click(Variants()->GameMenu, variant);
        ASSERT_TRUE(ReachScreen(OpponentScreen));
    }
    void OpenPanel() {
        Click(Opponents()->GameMenu, u"opponent2");
        ASSERT_EQ(Opponents()->showSelectOpponents, 1);
        Run(20);
    }
    // Clicks on a name row and on a portrait tile, as the screen tests them.
    void ClickRow(int row) { HeldClickAt(330, Opponents()->HumanNameListY + 15 + 22 * row); }
    void ClickTile(int tile) { HeldClickAt(TOpponentScreen::TileCentreX(tile), TOpponentScreen::TileTop(tile) + 60); }
    // Reads only the first numPlayers entries, the seats in play. A human's difficulty is set to 0
    // because it has no meaning there, and a leftover value would otherwise break the comparison.
    std::vector<Seat> Seats() const {
        std::vector<Seat> seats;
        for (int i = 0; i < gameplay.numPlayers; ++i) {
            const TPlayer& seat = *gameplay.players[static_cast<std::size_t>(i)];
            seats.push_back({platform::ToUtf8(seat.name), seat.isHuman, seat.isHuman ? 0 : seat.aiDifficulty});
        }
        return seats;
    }
};

TEST_F(PlayerFlowTest, EachModeReachesTheTableWithItsSeats) {
    // Rows count from 0 in the list of the other profiles, which leaves Anna out: with Bob and
    // Cleo written, row 1 is Cleo. The hot-seat case ticks Cleo before Bob yet expects Bob first,
    // so humans sit in list order, not in the order of the ticks.
    struct Case {
        const char* what;
        const char16_t* variant;
        std::vector<std::string> others;  // further profiles
        std::vector<int> rows;            // ticked in this order
        std::vector<int> tiles;
        int mode;
        std::vector<Seat> seats;
        // The number in the heading is three less the humans ticked: none gives 3, one gives 2,
        // two give 1. It stays null where the portraits are never reached.
        const char* computersHeading = nullptr;  // over the portraits, when they are shown
    };
    const Case cases[] = {
        {"solitaire, five dice", u"modenormal", {}, {}, {}, TGamePlay::modeNormal, {{"Anna", 1, 0}}},
        {"two computers, five dice", u"modenormal", {}, {}, {5, 0}, TGamePlay::modeNormal,
         {{"Anna", 1, 0}, {"Magnus", 0, 1}, {"Tomas", 0, 0}}, "Computer opponents (up to 3):"},
        {"hot seat, Brenno", u"modebrenno", {"Bob", "Cleo"}, {1, 0}, {}, TGamePlay::modeBrenno,
         {{"Anna", 1, 0}, {"Bob", 1, 0}, {"Cleo", 1, 0}}, "Computer opponents (up to 1):"},
        {"a human and a computer, Brenno", u"modebrenno", {"Bob", "Cleo"}, {1}, {7}, TGamePlay::modeBrenno,
         {{"Anna", 1, 0}, {"Cleo", 1, 0}, {"Felix", 0, 0}}, "Computer opponents (up to 2):"},
        {"three humans skip the computers", u"modenormal", {"Bob", "Cleo", "Dora"}, {0, 1, 2}, {},
         TGamePlay::modeNormal, {{"Anna", 1, 0}, {"Bob", 1, 0}, {"Cleo", 1, 0}, {"Dora", 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture was already set up before the test body, so it is torn down first; each case
        // then starts afresh, and the framework's own TearDown closes the last one.
        TearDown();
        SetUp();
        for (const auto& name : c.others) WriteProfile(name);
        // A finished game of the other variant stands on the table.
        gameplay.currentMode = 1 - c.mode;
        // Both variants are numbered 0 and 1, so 1 - mode is the other one. Stale values make the
        // two checks after ToOpponents mean something: the mode must be changed and the seats
        // emptied.
        gameplay.numPlayers = 4;
        ToOpponents(c.variant);
        EXPECT_EQ(gameplay.currentMode, c.mode);
        EXPECT_EQ(gameplay.numPlayers, 0) << "the table was cleared";
        if (c.seats.size() == 1) {
            Click(Opponents()->GameMenu, u"opponent1");
        } else {
            OpenPanel();
            for (int row : c.rows) ClickRow(row);
            Click(Opponents()->HumanMenu, u"oktiny");
            Run(20);
            // Three ticks and Anna fill all four seats, so confirming the names goes straight to
            // the table. With fewer, even none, the portraits come first.
            if (c.rows.size() < 3) {
                ASSERT_EQ(Opponents()->hasSelectedHumans, 1);
                ASSERT_TRUE(c.computersHeading);
                EXPECT_TRUE(ShowsInBitmapFont(*BitMapFont20, c.computersHeading));
                for (int tile : c.tiles) ClickTile(tile);
                Click(Opponents()->ComputerMenu, u"playtiny");
            }
        }
        // The destination is set by the click itself, so it is checked before ReachScreen lets the
        // change of screen happen.
        EXPECT_EQ(Game->DestinationTScreen, GameScreen);
        EXPECT_EQ(Game->Mouse->Active, 0);
        EXPECT_EQ(LoadSaveProgress, 0) << "a new game";
        EXPECT_EQ(Seats(), c.seats);
        EXPECT_TRUE(ReachScreen(GameScreen));
    }
}

TEST_F(PlayerFlowTest, TicksStayWithinThreeFurtherSeats) {
    for (const char* name : {"Bob", "Cleo", "Dora", "Emil"}) WriteProfile(name);
    ToOpponents(u"modenormal");
    OpenPanel();
    auto screen = Opponents();
    ASSERT_EQ(screen->userNames, (std::vector<String>{u"Bob", u"Cleo", u"Dora", u"Emil"})) << "not the player";
    for (int row : {0, 1, 2, 3}) ClickRow(row);
    EXPECT_EQ(screen->includeNames[3], 0) << "a fourth tick is refused";
    ClickRow(0);
    EXPECT_EQ(screen->includeNames[0], 0) << "unticking always works";
    ClickRow(3);
    EXPECT_EQ(screen->includeNames[3], 1);
    // Rows 1, 2 and 3 are ticked by now, so this click on row 0 is one too many and is refused.
    // The next click unticks row 3, which leaves rows 1 and 2: two humans besides Anna.
    ClickRow(0);
    ClickRow(3);
    Click(screen->HumanMenu, u"oktiny");
    EXPECT_EQ(screen->numHumanPlayers, 2);
    Run(20);
    EXPECT_EQ(Game->DestinationTScreen, nullptr);
    ClickTile(2);
    ClickTile(6);
    EXPECT_EQ(screen->includeAIs[2], 1);
    EXPECT_EQ(screen->includeAIs[6], 0) << "two humans leave one seat";
    // Unticking tile 2 frees the one seat left, so the same click on tile 6 that was refused
    // before now counts.
    ClickTile(2);
    ClickTile(6);
    EXPECT_EQ(screen->includeAIs[6], 1);
}

TEST_F(PlayerFlowTest, ClicksOnTheBoundsOfRowsAndTilesChangeNothing) {
    WriteProfile("Bob");
    ToOpponents(u"modenormal");
    OpenPanel();
    auto screen = Opponents();
    const int top = screen->HumanNameListY;
    // Row 0 is clicked at top + 15 elsewhere; its bounds lie 11 above and below, at 4 and 26, and
    // count as outside. The first two points test the left and right bounds at a height that would
    // hit.
    for (auto [x, y] : {std::pair{308, top + 15}, std::pair{425, top + 15}, std::pair{330, top + 4},
                        std::pair{330, top + 26}}) {
        HeldClickAt(x, y);
        EXPECT_EQ(screen->includeNames[0], 0) << x << ", " << y;
    }
    Click(screen->HumanMenu, u"oktiny");
    Run(20);
    for (auto [x, y] : {std::pair{88, 150}, std::pair{232, 150}, std::pair{240, 150}, std::pair{160, 100},
                        std::pair{160, 256}, std::pair{160, 262}, std::pair{160, 424}}) {
        HeldClickAt(x, y);
        // Every flag is checked, not just the nearest tile's, since a click past one tile's bound
        // could tick its neighbour.
        for (int tick : screen->includeAIs) EXPECT_EQ(tick, 0) << x << ", " << y;
    }
}

TEST_F(PlayerFlowTest, TheListShowsTenProfilesAtMostAndAddingStopsAtNine) {
    for (int i = 0; i < 12; ++i) WriteProfile(std::string("P") + static_cast<char>('a' + i));
    ToOpponents(u"modenormal");
    OpenPanel();
    auto screen = Opponents();
    EXPECT_EQ(screen->userNames.size(), 10u) << "ten rows and ten tick flags";
    ClickRow(9);
    // Row 10 lies just below the last of the ten rows and has no tick flag, so clicking it must
    // leave row 9 ticked.
    ClickRow(10);
    EXPECT_EQ(screen->includeNames[9], 1);
    Click(screen->HumanMenu, u"addplayer");
    Run(20);
    EXPECT_FALSE(screen->EnterName) << "nine other profiles or more: no prompt";
}

TEST_F(PlayerFlowTest, AddingAPlayerKeepsTheCurrentOneAndClearsTheTicks) {
    WriteProfile("Cleo");
    ToOpponents(u"modenormal");
    OpenPanel();
    auto screen = Opponents();
    ClickRow(0);
    Click(screen->HumanMenu, u"addplayer");
    Run(20);
    ASSERT_TRUE(screen->EnterName);
    EXPECT_TRUE(Shows("Enter the new player's name:"));
    // The name is typed in lower case, and the profile is expected as "Bob".
    TypeText(u"bob");
    Press(13, u'\r');
    Run(20);
    EXPECT_FALSE(screen->EnterName);
    EXPECT_TRUE(HasProfile("Bob"));
    EXPECT_EQ(currentProfile->Name, String(u"Anna"));
    EXPECT_NE(Settings().find("PROFILE NAME=Anna\r\n"), std::string::npos);
    // Ticks belong to rows, not names. Row 0 was Cleo and is Bob after the addition, so a tick
    // that was kept would pass to the wrong player.
    EXPECT_EQ(screen->includeNames[0], 0);
    EXPECT_EQ(screen->userNames, (std::vector<String>{u"Bob", u"Cleo"})) << "in folder order";
    // Escape in the prompt cancels only the prompt.
    Click(screen->HumanMenu, u"addplayer");
    Run(20);
    Press(27);
    EXPECT_FALSE(screen->EnterName);
    EXPECT_EQ(screen->showSelectOpponents, 1);
    EXPECT_EQ(Game->BlockKeys, 0);
}

TEST_F(PlayerFlowTest, EscapeAndTheButtonsLeadBackStepByStep) {
    WriteProfile("Bob");
    ToOpponents(u"modenormal");
    OpenPanel();
    auto screen = Opponents();
    ClickRow(0);
    Click(screen->HumanMenu, u"cancelsmall");
    EXPECT_EQ(screen->showSelectOpponents, 0);
    // The panel is opened again because the ticks are compared across a close: Cancel and Escape
    // both hide it but treat them differently.
    OpenPanel();
    EXPECT_EQ(screen->includeNames[0], 1) << "cancel keeps the ticks";
    Press(27);
    EXPECT_EQ(screen->showSelectOpponents, 0);
    EXPECT_EQ(screen->includeNames[0], 0) << "Escape drops them";
    // The first Escape closes only the panel; the screen is left by the second.
    EXPECT_EQ(Game->DestinationTScreen, nullptr);
    Press(27);
    EXPECT_EQ(Game->DestinationTScreen, PlayScreen);
    ASSERT_TRUE(ReachScreen(PlayScreen));
    Press(27);
    EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
    ASSERT_TRUE(ReachScreen(TitleScreen));
    EXPECT_EQ(Title()->EnterName, nullptr) << "no first arrival again";
    // And through the buttons.
    Click(Title()->Menu, u"play");
    ASSERT_TRUE(ReachScreen(PlayScreen));
    Click(Variants()->GameMenu, u"modebrenno");
    ASSERT_TRUE(ReachScreen(OpponentScreen));
    OpenPanel();
    Click(screen->MainMenu, u"back");
    EXPECT_EQ(Game->DestinationTScreen, PlayScreen) << "back works with the panel open";
    ASSERT_TRUE(ReachScreen(PlayScreen));
    Click(Variants()->MainMenu, u"back");
    EXPECT_TRUE(ReachScreen(TitleScreen));
}

TEST_F(PlayerFlowTest, TheVariantsInformationShowsUnderThePointer) {
    ToOpponents(u"modenormal");
    Click(Opponents()->MainMenu, u"back");
    ASSERT_TRUE(ReachScreen(PlayScreen));
    auto textback = images->Find(u"textback")->image.get();
    // Looks for the text's background by image pointer among the last frame's draw calls, so the
    // game must run on after each move of the pointer before this is asked.
    auto shown = [&] {
        for (const auto& call : Gfx().LastFrame())
            if (call.kind == platform::DrawCall::Image && call.image == textback) return true;
        return false;
    };
    // The pointer is first moved away from the buttons, to show that the background is absent
    // until one is pointed at.
    MoveTo(20, 20);
    Run(20);
    EXPECT_FALSE(shown());
    auto normal = Variants()->GameMenu->FindButton(u"modenormal");
    MoveTo(static_cast<int>(normal->x) + 20, static_cast<int>(normal->y) + 20);
    Run(10);
    EXPECT_TRUE(shown());
}

}  // namespace
