/*
 * Two high-score lists are tested, the game's own with names and scores and the framework's with a
 * level as well. Create only sets the path, Load fills the list from the file or from defaults
 * when there is none, Insert places a score in memory, and Save writes the file. The fixture
 * points the shared Game object at a scratch folder and swaps the global text table for one
 * holding the default names, since default entries and error messages are worded from it. Damaged
 * files, the byte layout and ties between equal scores get tests of their own.
 */
#include <gtest/gtest.h>

#include "resources/Globals.h"
#include "resources/TGameText.h"
#include "resources/THighScoreList.h"
#include "resources/TVeviduHighScoreList.h"
#include "ResourceTestSupport.h"

using restest::Bytes;
using restest::ErrorOf;
using restest::U;

namespace {

using Entries = std::vector<std::pair<String, int>>;

// Pairs can be compared with ==, so a whole list is checked in one expectation, order included.
Entries EntriesOf(const TVeviduHighScoreList& list) {
    Entries out;
    for (const TVeviduHighScore& e : list) out.emplace_back(e.name, e.score);
    return out;
}

// The names here must match the "Highscore Name" texts that SetUp puts into the text table.
Entries Defaults() {
    Entries out;
    const int scores[] = {200, 170, 150, 130, 110, 90, 70, 50, 30, 10};
    for (int i = 0; i < 10; ++i) out.emplace_back(u"Player " + platform::FromInt(i + 1), scores[i]);
    return out;
}

class HighScoreTest : public restest::ScratchTest {
protected:
    void SetUp() override {
        restest::ScratchTest::SetUp();
        Game->ProfilePath = U(Path("profiles/"));
        std::filesystem::create_directories(Path("profiles"));
        // The old table is kept so that TearDown can put it back for other tests in the process.
        savedText_ = GameText;
        std::string text;
        for (int i = 1; i <= 10; ++i)
            text += "[TEXT]\nHighscore Name " + std::to_string(i) + "\nPlayer " + std::to_string(i) + "\n";
        // The text ends in a space because the path follows it directly in the error message.
        text += "[TEXT]\nFailed Save File\nCould not save the file \n";
        GameText = std::make_shared<TGameText>();
        GameText->ReadFromBytes(Bytes(text));
    }
    void TearDown() override {
        // The log folder is a global as well, and one test sets it.
        ccErrorPath.clear();
        GameText = savedText_;
        restest::ScratchTest::TearDown();
    }
    // A list named "yatzy" whose file does not exist yet.
    TVeviduHighScoreList Fresh() {
        TVeviduHighScoreList list;
        // Create does not touch the disk, so the list is empty until Load or Add.
        list.Create(u"yatzy", 10);
        return list;
    }
    TVeviduHighScoreList Default() {
        TVeviduHighScoreList list = Fresh();
        // The first call in a test finds no file, so Load fills in the defaults and saves them;
        // later calls read that file back.
        list.Load();
        return list;
    }
    std::string FilePath() const { return Path("profiles/yatzy.hsdat"); }

private:
    std::shared_ptr<TGameText> savedText_;
};

}  // namespace

TEST_F(HighScoreTest, PlacesOnTheDefaultList) {
    struct Case {
        int score;
        int position;
        int inserted;
        int placedAt;  // 1-based place of the new entry after Insert, 0 when absent
    };
    // An equal score goes below the one already there, so 200 takes place 2 and 170 place 3. The
    // list is full, so 10 would come eleventh and gets 0, meaning no place.
    const Case cases[] = {
        {201, 1, 1, 1}, {200, 2, 1, 2}, {171, 2, 1, 2}, {170, 3, 1, 3},
        {11, 10, 1, 10}, {10, 0, 0, 0}, {0, 0, 0, 0}, {-5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        TVeviduHighScoreList list = Default();
        // Insert changes only memory. If it saved, the next case would no longer start from the
        // defaults.
        ASSERT_EQ(EntriesOf(list), Defaults());
        EXPECT_EQ(list.GetPosition(c.score), c.position);
        EXPECT_EQ(list.Insert(u"New", c.score), c.inserted);
        Entries expected = Defaults();
        if (c.placedAt > 0) {
            // Places count from 1 and the iterator from 0. The entry pushed to place 11 is then
            // dropped, as Insert must do.
            expected.insert(expected.begin() + (c.placedAt - 1), {u"New", c.score});
            expected.pop_back();
        }
        EXPECT_EQ(EntriesOf(list), expected);
    }
}

TEST_F(HighScoreTest, PlacesOnShortAndFullLists) {
    TVeviduHighScoreList empty = Fresh();
    // On an empty list any score takes the first place, even a negative one.
    EXPECT_EQ(empty.GetPosition(0), 1);
    EXPECT_EQ(empty.GetPosition(-100), 1);
    EXPECT_EQ(empty.Insert(u"Only", -100), 1);
    EXPECT_EQ(EntriesOf(empty), (Entries{{u"Only", -100}}));

    TVeviduHighScoreList three = Fresh();
    three.Add(u"A", 50);
    three.Add(u"B", 40);
    three.Add(u"C", 30);
    // With three of ten places used, the lowest score still gets the next free one.
    EXPECT_EQ(three.GetPosition(5), 4);
    EXPECT_EQ(three.Insert(u"D", 5), 1);
    // Equal scores: the one that came first stays above.
    EXPECT_EQ(three.Insert(u"E", 40), 1);
    EXPECT_EQ(three.Insert(u"F", 40), 1);
    EXPECT_EQ(EntriesOf(three),
              (Entries{{u"A", 50}, {u"B", 40}, {u"E", 40}, {u"F", 40}, {u"C", 30}, {u"D", 5}}));

    TVeviduHighScoreList zero = Fresh();
    zero.Zero(10);
    EXPECT_EQ(zero.size(), 10u);
    // Zero fills all ten places with scores of 0, so another 0 ranks below them and finds no room,
    // while 1 goes to the top.
    EXPECT_EQ(zero.GetPosition(0), 0);
    EXPECT_EQ(zero.Insert(u"Nobody", 0), 0);
    EXPECT_EQ(zero.GetPosition(1), 1);

    // A longer list written by other means loads whole; the first entry
    // placed trims it back to ten.
    TVeviduHighScoreList longer = Fresh();
    for (int i = 0; i < 14; ++i) longer.Add(u"L", 100 - i);
    longer.Save();
    longer.Load();
    // Load replaces what was in memory; adding to it would give 28 entries.
    EXPECT_EQ(longer.size(), 14u);
    // The scores run from 100 down to 87. 90 would come twelfth, behind its equal in place 11, and
    // so has no place; 95 has its equal in place 6 and goes to 7.
    EXPECT_EQ(longer.GetPosition(90), 0);
    EXPECT_EQ(longer.GetPosition(95), 7);
    EXPECT_EQ(longer.Insert(u"N", 95), 1);
    EXPECT_EQ(longer.size(), 10u);
}

TEST_F(HighScoreTest, FileLayoutAndRoundTrip) {
    TVeviduHighScoreList list = Fresh();
    list.Add(u"Ab", 300);
    list.Add(u"", -2);
    list.Save();
    const uint8_t a = static_cast<uint8_t>('A' + TVeviduHighScoreList::nameShift);
    const uint8_t b = static_cast<uint8_t>('b' + TVeviduHighScoreList::nameShift);
    // A name is its shifted bytes and a 0, followed by the score in four bytes, lowest first: 300
    // is 2C 01 00 00 and -2 is FE FF FF FF. The empty name is just its 0.
    EXPECT_EQ(restest::ReadFile(FilePath()),
              (std::vector<uint8_t>{a, b, 0, 0x2C, 0x01, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));

    // Every code from 1 to 255 but DEL, which the shift sends to the end
    // mark, comes back as it went in.
    String every;
    for (int c = 1; c <= 255; ++c)
        if (c != 127) every.push_back(static_cast<char16_t>(c));
    TVeviduHighScoreList names = Fresh();
    names.Add(every, 1);
    // DEL would turn into the end mark and NUL has no place in a name, so both are dropped on
    // saving. The NUL is added as a string of length 1 because a literal would end at it.
    names.Add(String(u"del\u007Fand nul") + String(1, u'\0') + u"!", 2);
    // A character outside Latin-1 is stored as "?".
    names.Add(u"\u20ACuro", 3);
    names.Save();
    names.Load();
    EXPECT_EQ(EntriesOf(names), (Entries{{every, 1}, {u"deland nul!", 2}, {u"?uro", 3}}));
}

TEST_F(HighScoreTest, MissingEmptyAndDamagedFiles) {
    // Sends ErrorLog.txt into the scratch folder, where the test can read it.
    ccErrorPath = U(Path(""));
    const std::string log = Path("ErrorLog.txt");
    // Missing: the defaults, saved at once.
    TVeviduHighScoreList list = Default();
    EXPECT_EQ(EntriesOf(list), Defaults());
    const std::vector<uint8_t> defaultFile = restest::ReadFile(FilePath());
    EXPECT_FALSE(defaultFile.empty());
    TVeviduHighScoreList again = Fresh();
    again.Load();
    EXPECT_EQ(EntriesOf(again), Defaults());

    // Empty: an empty list, and no defaults.
    restest::WriteFile(FilePath(), {});
    again.Load();
    EXPECT_TRUE(again.empty());
    EXPECT_FALSE(std::filesystem::exists(log)) << "nothing was repaired";

    // Cut inside an entry: the entries before the cut stay, the places
    // after them take the default entries of those places, and the file is
    // written whole again. With no whole entry, the defaults. The repair is
    // logged with the file and the number of entries kept.
    const auto keptThenDefaults = [](Entries kept) {
        const Entries defaults = Defaults();
        // With one entry kept, place 2 takes the second default, 170, and so on down to place 10;
        // the first default, 200, is not used.
        for (std::size_t place = kept.size(); place < defaults.size(); ++place) kept.push_back(defaults[place]);
        return kept;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        Entries entries;
        int kept;
    };
    // With the name shift, 0xC2 is "A" and 0xC3 is "B". The third case holds A with 300 and then
    // the name B without a score, so one entry is kept.
    const Case cases[] = {
        {"a name without its end mark", {0xC2, 0xE3, 0xE4}, Defaults(), 0},
        {"a score of two bytes", {0xC2, 0, 0x2C, 0x01}, Defaults(), 0},
        {"a whole entry, then a cut one", {0xC2, 0, 0x2C, 0x01, 0, 0, 0xC3, 0}, keptThenDefaults({{u"A", 300}}), 1},
        {"a list cut inside its sixth entry",
         restest::ReadFile(std::string(ZM_TEST_FIXTURES) + "/damaged/yatzy-cut-in-sixth-entry.hsdat"),
         keptThenDefaults({{u"Anna", 320}, {u"Bob", 251}, {u"Cleo", 230}, {u"Dan", 214}, {u"Eve", 205}}), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty file counts as a whole list without entries, so a fixture that read as empty
        // would test the wrong path.
        ASSERT_FALSE(c.file.empty());
        restest::WriteFile(FilePath(), c.file);
        // Removing the log first makes sure that the message found below comes from this case.
        std::filesystem::remove(log);
        TVeviduHighScoreList cut = Fresh();
        cut.Load();
        EXPECT_EQ(EntriesOf(cut), c.entries);
        const std::vector<uint8_t> logged = restest::ReadFile(log);
        EXPECT_NE(std::string(logged.begin(), logged.end())
                      .find("\r\nRepaired the high-score list " + FilePath() +
                            ", which ends inside an entry. Whole entries kept: " + std::to_string(c.kept) +
                            "; the places after them come from the default list.\r\n"),
                  std::string::npos)
            << std::string(logged.begin(), logged.end());
        std::filesystem::remove(log);
        TVeviduHighScoreList reread = Fresh();
        reread.Load();
        EXPECT_EQ(EntriesOf(reread), c.entries) << "the file was not written whole again";
        // The second load must find nothing to repair, which shows that the first one rewrote the
        // file completely.
        EXPECT_FALSE(std::filesystem::exists(log)) << "the repaired list is whole";
    }
}

TEST_F(HighScoreTest, ResetAndSaveFailure) {
    TVeviduHighScoreList list = Default();
    list.Insert(u"Winner", 500);
    list.Save();
    // Emptying the list and then filling it with defaults is how a reset works; the save after it
    // overwrites the winner in the file.
    list.clear();
    list.CreateDefault();
    list.Save();
    TVeviduHighScoreList reread = Fresh();
    reread.Load();
    EXPECT_EQ(EntriesOf(reread), Defaults());

    // A key the text table lacks gives an empty name.
    GameText = std::make_shared<TGameText>();
    TVeviduHighScoreList unnamed = Fresh();
    unnamed.CreateDefault();
    EXPECT_EQ(unnamed.front().name, u"");

    GameText->ReadFromBytes(Bytes("[TEXT]\nFailed Save File\nCould not save \n"));
    TVeviduHighScoreList nowhere;
    // The folder has to be changed before Create, which builds the file path from it.
    Game->ProfilePath = U(Path("gone/"));
    nowhere.Create(u"brenno", 10);
    EXPECT_EQ(nowhere.filepath, U(Path("gone/brenno.hsdat")));
    EXPECT_EQ(ErrorOf([&] { nowhere.Save(); }),
              "Could not save " + Path("gone/brenno.hsdat") + ": No such file or directory");
}

TEST_F(HighScoreTest, FrameworkListPlacesNewScoresAboveEqualOnes) {
    THighScoreList list;
    list.Create(U(Path("profiles/framework")), 10);
    // This list takes a whole path and adds .dat itself, without using ProfilePath.
    EXPECT_EQ(list.filepath, U(Path("profiles/framework.dat")));
    list.Load();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front().score, 10000);
    EXPECT_EQ(list.front().level, 10);
    EXPECT_EQ(list.back().score, 1000);
    EXPECT_EQ(list.back().level, 1);

    list.Insert(u"Tie", 9000, 4);
    list.Insert(u"Low", 5, 1);
    auto it = std::next(list.begin());
    EXPECT_EQ(it->name, u"Tie");
    // Insert does not trim here: two entries on top of the ten defaults make 12. The tie at 9000
    // went above its equal, the reverse of the game's own list.
    EXPECT_EQ(list.size(), 12u);
    EXPECT_EQ(list.back().name, u"Low");

    String every;
    for (int c = 1; c <= 255; ++c)
        if (c != THighScoreList::nameShift) every.push_back(static_cast<char16_t>(c));
    // Add appends without sorting, so a score of 7 stands below the 5 and is the last entry after
    // reloading.
    list.Add(every, 7, 3);
    list.Save();
    THighScoreList reread;
    reread.Create(U(Path("profiles/framework")), 10);
    reread.Load();
    ASSERT_EQ(reread.size(), 13u);
    EXPECT_EQ(reread.back().name, every);
    EXPECT_EQ(reread.back().level, 3);

    reread.Zero(2);
    // Loading again gives the two empty entries and not the thirteen saved before, so Zero has
    // written the file itself.
    reread.Load();
    ASSERT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread.front().name, u"Empty");
}
