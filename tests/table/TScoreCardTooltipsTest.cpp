// The overlays that follow the pointer over the card: a seat's name over its
// total, and the description of the category whose name the pointer is on,
// on its plate beside the pointer.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CardDrawingFixture.h"
#include "table/Categories.h"

namespace {

// The build sets this root folder; the tests that read the real text file, font and plate build
// their paths from it.
const std::string resources = ZM_RESOURCES_DIR;

// Adds to CardDrawing the aiming, filtering and text loading shared below. The tests that draw
// follow one order: set any texts needed, start a game, point, run one Tick, then take the frame
// with DrawTooltips.
class ScoreCardTooltips : public CardDrawing {
protected:
    // The pointer over the category name of a card row.
    static void PointAtName(int cardRow) {
        // Card rows are 22 pixels high and row 0 starts 3 below posy; the 11 aims at the middle of
        // the row. Row 1 gives posy + 36, row 10 posy + 234.
        PointAt(gameplay.scorecard->posx + 60, gameplay.scorecard->posy + 3 + 22 * cardRow + 11);
    }

    // Keeps the texts in the frame's order and leaves out the drop shadows, which are not pure
    // white. The pointers lead into frame.texts, so passing a temporary frame would leave them
    // dangling.
    static std::vector<const DrawnText*> White(const DrawnFrame& frame) {
        std::vector<const DrawnText*> found;
        for (const auto& t : frame.texts)
            if (t.r == 255 && t.g == 255 && t.b == 255) found.push_back(&t);
        return found;
    }

    // The game's own text file, as the build generates it.
    static void UseTheGamesText() {
        std::ifstream file(resources + "/data/text/gametext.txt", std::ios::binary);
        // ASSERT_TRUE returns without a value on failure, so this helper has to stay void.
        ASSERT_TRUE(file) << "generated game text missing";
        // The extra brackets round the first iterator keep this from being read as the declaration
        // of a function.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A new object replaces the shared GameText, so entries from an earlier UseGameText cannot
        // answer a lookup.
        GameText = std::make_shared<TGameText>();
        GameText->ReadFromBytes(bytes);
    }
};

TEST_F(ScoreCardTooltips, ASeatsNameShowsOverItsTotalOnceTwoOrMorePlay) {
    struct Case {
        int mode, seats;
        int x, y;  // from posx, posy
        int seat;  // whose name shows, -1 none
        // Blanks the name of the expected seat, so it may be set only where seat is not -1.
        bool emptyName;
    };
    // The cases pin both ends of what counts as over a total. Seat 0's column takes x 156 to 186
    // and 187 is already outside; the five-dice band takes y 396 to 419, 24 pixels. The column
    // must also belong to a seat that plays: x 230 shows nothing with two seats and seat 2's name
    // with three.
    const Case cases[] = {
        {TGamePlay::modeNormal, 1, 170, 405, -1, false},  // solitaire
        {TGamePlay::modeNormal, 2, 156, 405, 0, false},
        {TGamePlay::modeNormal, 2, 186, 405, 0, false},
        {TGamePlay::modeNormal, 2, 187, 405, -1, false},  // between two columns
        {TGamePlay::modeNormal, 2, 200, 405, 1, false},
        {TGamePlay::modeNormal, 2, 230, 405, -1, false},  // no third seat
        {TGamePlay::modeNormal, 3, 230, 405, 2, false},
        {TGamePlay::modeNormal, 3, 280, 405, -1, false},
        {TGamePlay::modeNormal, 4, 289, 405, 3, false},
        {TGamePlay::modeNormal, 4, 290, 405, -1, false},
        {TGamePlay::modeNormal, 4, 160, 395, -1, false},  // the band's edges
        {TGamePlay::modeNormal, 4, 160, 396, 0, false},
        {TGamePlay::modeNormal, 4, 160, 419, 0, false},
        {TGamePlay::modeNormal, 4, 160, 420, -1, false},
        {TGamePlay::modeNormal, 4, 100, 405, -1, false},  // the total's label
        {TGamePlay::modeNormal, 2, 200, 405, 1, true},    // a plate even without a name
        {TGamePlay::modeBrenno, 4, 160, 551, 0, false},
        {TGamePlay::modeBrenno, 4, 260, 574, 3, false},
        {TGamePlay::modeBrenno, 4, 160, 405, -1, false},  // the five-dice band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", seats " + std::to_string(c.seats) + " at " +
                     std::to_string(c.x) + ", " + std::to_string(c.y));
        StartGame(c.mode, std::vector<int>(static_cast<std::size_t>(c.seats), 1));
        if (c.emptyName) gameplay.players[c.seat]->name.clear();
        const int x = gameplay.scorecard->posx + c.x, y = gameplay.scorecard->posy + c.y;
        PointAt(x, y);
        Tick();
        const DrawnFrame frame = DrawTooltips();
        const DrawnPicture* plate = frame.Picture("USERNAMEBACK");
        if (c.seat < 0) {
            EXPECT_EQ(plate, nullptr);
            EXPECT_TRUE(frame.texts.empty());
            continue;
        }
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->x, x);
        // The plate is placed 20 above the pointer and the name's top 33 above it, so the text
        // starts 13 above the plate's y.
        EXPECT_EQ(plate->y, y - 20);
        if (c.emptyName) {
            EXPECT_TRUE(frame.texts.empty());
            continue;
        }
        ASSERT_EQ(frame.texts.size(), 1u) << "one name, without shadow";
        EXPECT_EQ(frame.texts[0].text, "Seat" + std::to_string(c.seat));
        EXPECT_EQ(frame.texts[0].centreX, x);
        EXPECT_EQ(frame.texts[0].top, y - 33);
        EXPECT_GT(frame.texts[0].order, plate->order);
    }
}

// Every row that carries a description finds its text in the game's text
// file, and no other row shows a plate.
TEST_F(ScoreCardTooltips, EveryDescribedRowShowsItsTextFromTheGameText) {
    struct Row {
        int cardRow;
        const char* key;  // nullptr: the row has no description
    };
    // Rows 1 to 7 are alike on both cards. Row 8 is left to the two lists below because its key
    // differs by mode.
    const std::vector<Row> upper = {
        {1, "Description Ones"}, {2, "Description Twos"},   {3, "Description Threes"},
        {4, "Description Fours"}, {5, "Description Fives"}, {6, "Description Sixes"},
        {7, nullptr},
    };
    std::vector<Row> five = upper;
    for (const Row& r : std::vector<Row>{{8, "Description Bonus"},
                                         {9, nullptr},
                                         {10, "Description Three of a Kind"},
                                         {11, "Description Four of a Kind"},
                                         {12, "Description Full House"},
                                         {13, "Description Small Straight"},
                                         {14, "Description Large Straight"},
                                         {15, "Description Chance"},
                                         {16, "Description Yatzy"},
                                         {17, nullptr},
                                         {18, nullptr}})
        five.push_back(r);
    std::vector<Row> six = upper;
    for (const Row& r : std::vector<Row>{{8, "Description Brenno Bonus"},
                                         {9, nullptr},
                                         {10, "Description Brenno One Pair"},
                                         {11, "Description Brenno Two Pairs"},
                                         {12, "Description Brenno Three Pairs"},
                                         {13, "Description Brenno Three of a Kind"},
                                         {14, "Description Brenno Four of a Kind"},
                                         {15, "Description Brenno Five of a Kind"},
                                         {16, "Description Brenno Small Straight"},
                                         {17, "Description Brenno Large Straight"},
                                         {18, "Description Brenno Full Straight"},
                                         {19, "Description Brenno Cabin"},
                                         {20, "Description Brenno House"},
                                         {21, "Description Brenno Tower"},
                                         {22, "Description Brenno Chance"},
                                         {23, "Description Brenno Yatzy"},
                                         {24, nullptr},
                                         {25, nullptr}})
        six.push_back(r);

    UseTheGamesText();
    for (int mode : {TGamePlay::modeNormal, TGamePlay::modeBrenno}) {
        StartGame(mode);
        for (const Row& row : mode == TGamePlay::modeBrenno ? six : five) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", card row " + std::to_string(row.cardRow));
            PointAtName(row.cardRow);
            Tick();
            const DrawnFrame frame = DrawTooltips();
            const DrawnPicture* plate = frame.Picture("DESCRIPTIONBACK");
            if (!row.key) {
                EXPECT_EQ(plate, nullptr);
                continue;
            }
            // The expected lines come from the same GameText the card reads, so what is tested is
            // which key each row looks up and where its lines are placed, not their wording.
            const std::vector<String>& lines = GameText->Find(platform::FromUtf8(row.key));
            ASSERT_FALSE(lines.empty()) << row.key << " is missing from the game text";
            ASSERT_NE(plate, nullptr);
            EXPECT_EQ(plate->x, zmouse->x + 22);
            EXPECT_EQ(plate->y, zmouse->y - 16);
            const auto white = White(frame);
            ASSERT_EQ(white.size(), lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(white[i]->text, platform::ToUtf8(lines[i]));
                EXPECT_EQ(white[i]->centreX, zmouse->x + 188);
            }
            // Each line has its drop shadow.
            EXPECT_EQ(frame.texts.size(), 2 * lines.size());
        }
    }
}

// Texts of more than 55 characters (line breaks counted) take two lines and
// are lifted 11 pixels to stay on the plate; a key the text file lacks
// shows neither plate nor text.
TEST_F(ScoreCardTooltips, LongDescriptionsAreLiftedAndMissingOnesShowNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int firstTop;  // from the pointer; 0: nothing drawn
    };
    // A line break counts as two characters: 26 + 27 + 2 makes 55 and stays at 7, while 27 + 27 +
    // 2 makes 56 and is lifted to 7 - 11 = -4.
    const Case cases[] = {
        {"55 on one line", {std::string(55, 'a')}, 7},
        {"56 on one line", {std::string(56, 'a')}, -4},
        {"55 on two lines", {std::string(26, 'a'), std::string(27, 'b')}, 7},
        {"56 on two lines", {std::string(27, 'a'), std::string(27, 'b')}, -4},
        {"missing", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing case still loads a text, but under the key of row 2, so the card is seen to
        // look for its exact key and not to take whatever is there.
        if (c.lines.empty())
            UseGameText({{"Description Twos", {"Not this one."}}});
        else
            UseGameText({{"Description Ones", c.lines}});
        StartGame(TGamePlay::modeNormal);
        PointAtName(1);
        Tick();
        const DrawnFrame frame = DrawTooltips();
        if (c.firstTop == 0) {
            EXPECT_EQ(frame.Picture("DESCRIPTIONBACK"), nullptr);
            EXPECT_TRUE(frame.texts.empty());
            continue;
        }
        const auto white = White(frame);
        ASSERT_EQ(white.size(), c.lines.size());
        // Lines stand 25 pixels apart, so a lifted second line starts at -4 + 25 = 21. The cast
        // keeps the sum signed; with an unsigned i a negative coordinate would wrap round.
        for (std::size_t i = 0; i < white.size(); ++i)
            EXPECT_EQ(white[i]->top, zmouse->y + c.firstTop + 25 * static_cast<int>(i));
    }
}

TEST_F(ScoreCardTooltips, DuringAnEntryTheNameShowsButNoDescription) {
    // Row 1 has its text, so the plate's absence below is due to the entry and not to an unknown
    // key.
    UseGameText({{"Description Ones", {"Add up all the ones."}}});
    StartGame(TGamePlay::modeNormal, {1, 1});
    ThrowAndLand("12345");
    ClickCategory(categoryChance);
    ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1);

    PointAtName(1);
    Tick();
    EXPECT_EQ(DrawTooltips().Picture("DESCRIPTIONBACK"), nullptr);
    // This point lies on seat 1's total, and two seats are the fewest for which a name shows.
    PointAt(gameplay.scorecard->posx + 200, gameplay.scorecard->posy + 405);
    Tick();
    // Checked again because more ticks have passed: had the entry ended meanwhile, a visible name
    // would prove nothing.
    ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1);
    const DrawnFrame frame = DrawTooltips();
    EXPECT_NE(frame.Picture("USERNAMEBACK"), nullptr);
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].text, "Seat1");
}

// The game's own descriptions, set in its own font, stay inside the
// generated plate at the place the card draws them.
TEST_F(ScoreCardTooltips, TheGamesDescriptionsFitTheirPlate) {
    // No game is started here: the layout is worked out again from the card's numbers, so a change
    // to the card's offsets has to be made here too.
    const auto font = TBitmapFont::Create(platform::FromUtf8(resources + "/data/resources/font20"), -1, 1, 0, u".png");
    ASSERT_TRUE(font);
    auto plate = TGameImage::Create(platform::FromUtf8(resources + "/data/graphics/descriptionback.png"), -1, 0);
    ASSERT_TRUE(plate && plate->w > 0);
    UseTheGamesText();

    // The margin the plate's frame takes on every side.
    constexpr double margin = 6;
    // The plate lies at (22, -16) from the pointer; the lines are centred
    // at x 188, the first one's top at 7 or, lifted, at -4.
    const double left = 22 + margin, right = 22 + plate->w - margin;
    // With the margin taken off, text may span x from 28 to the plate's width + 16 and y from -10
    // to its height - 22, all counted from the pointer.
    const double top = -16 + margin, bottom = -16 + plate->h - margin;
    int described = 0;
    for (const auto& [key, lines] : *GameText) {
        // Searching from position 0 matches only at the start of the key. The map gives its keys
        // in capitals, although the rows ask for them in mixed case.
        if (key.rfind(u"DESCRIPTION ", 0) != 0) continue;
        ++described;
        // The joined text, line breaks included, is what is held against 55; the separate lines
        // added up would come out too short.
        const String text = GameText->FindString(key);
        const int lift = text.size() > 55 ? 11 : 0;
        SCOPED_TRACE(platform::ToUtf8(key));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double width = font->StringWidth(lines[i]);
            EXPECT_GE(188 - width / 2, left) << platform::ToUtf8(lines[i]);
            EXPECT_LE(188 + width / 2, right) << platform::ToUtf8(lines[i]);
            const double lineTop = 7 - lift + 25.0 * static_cast<double>(i);
            for (char16_t ch : lines[i]) {
                if (ch == u' ') continue;
                // Each glyph is measured by its own offset and height, so the check follows what
                // is drawn and not a nominal line height.
                EXPECT_GE(lineTop + font->yOffset[ch], top) << static_cast<char>(ch);
                EXPECT_LE(lineTop + font->yOffset[ch] + font->height[ch], bottom) << static_cast<char>(ch);
            }
        }
    }
    // The five-dice card uses 14 keys: six numbers, the bonus and seven rows below. The six-dice
    // card adds 15 of its own: its bonus and 14 rows. The count also keeps the loop from passing
    // on a file with no descriptions.
    EXPECT_EQ(described, 29);
}

}  // namespace
