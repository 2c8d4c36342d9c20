// Whole games on the headless table, from the opening to the results: a
// scripted human clicks the throw button and the card while computer seats
// play themselves; the profile keeps the round, and a game continued from
// it goes on where it was and ends in the high scores.
#include <filesystem>

#include "GameplayFixture.h"
#include "core/Globals.h"
#include "core/TGameFade.h"
#include "core/TScreen.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "resources/QVProfile.h"
#include "resources/TSaveData.h"
#include "resources/TVeviduHighScoreList.h"
#include "screens/ProfileFile.h"
#include "table/Globals.h"
#include "table/TGameGUI.h"
#include "table/TGameScreen.h"

namespace {

// Filled by RecordAlert, which SetUp installs as the alert hook, so a test can count the messages
// the game would have shown; SetUp also empties it for each test.
std::vector<std::string> alerts;
void RecordAlert(const String&, const String& text) { alerts.push_back(platform::ToUtf8(text)); }

// Fixture for whole games: a temporary folder holds the profile file, and the profile, high-score
// lists and GUI are globals made anew for each test, so a list holds only what that test's games
// put in.
class WholeGame : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // mkdtemp replaces the six X's in place, so pattern holds the real folder name afterwards.
        // The slash added below is needed because ProfileFile() appends the file name directly.
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
        Game->ProfilePath = platform::FromUtf8(folder_);
        ccGraphicalErrors = 0;
        platform::SetAlertHook(RecordAlert);
        alerts.clear();
        currentProfile = QVProfile::Create(u"Zo\u00EB");
        currentProfile->SaveFunction = SaveProfile;
        currentProfile->LoadFunction = LoadProfile;
        HighscoreListNormal = std::make_shared<TVeviduHighScoreList>();
        HighscoreListNormal->Create(u"yatzy", 10);
        HighscoreListBrenno = std::make_shared<TVeviduHighScoreList>();
        HighscoreListBrenno->Create(u"brenno", 10);
        gameGUI = std::make_shared<TGameGUI>();
    }
    void TearDown() override {
        gameGUI.reset();
        TitleScreen.reset();
        LoadSaveProgress = ShouldLoadProgress = 0;
        platform::SetAlertHook(nullptr);
        std::filesystem::remove_all(folder_);
        GameplayTest::TearDown();
    }

    // Seats: seat 0 the human "Zoë", then computers of the given levels.
    static void SetUpSeats(int mode, const std::vector<int>& computerLevels) {
        gameplay.Clear();
        gameplay.currentMode = mode;
        gameplay.numPlayers = 1 + static_cast<int>(computerLevels.size());
        gameplay.players[0]->name = u"Zo\u00EB";
        gameplay.players[0]->isHuman = 1;
        for (std::size_t i = 0; i < computerLevels.size(); ++i) {
            TPlayer& seat = *gameplay.players[i + 1];
            seat.name = u"Computer" + Digit(static_cast<int>(i + 1));
            seat.isHuman = 0;
            seat.aiDifficulty = computerLevels[i];
        }
    }

    // The human's part of one tick, as a player would do it: throw once,
    // throw again with a pair or better in hand, then click the best open
    // category. A computer seat plays itself.
    static void HumanTick() {
        // A tick in which the human can act becomes a click; otherwise Tick() just moves the game
        // on. The extra conditions hold the click back while a score is being entered, a bonus
        // runs, a die is in flight or waitWithSwitch is set.
        const TPlayer* seat = gameplay.CurrentSeat();
        const bool waiting = seat && seat->isHuman != 0 && gameplay.state == TGamePlay::stateWaitForPlayer &&
                             gameplay.scorecard->isEnteringScore == 0 && gameplay.bonusCounter == 0.0f &&
                             gameplay.IsDieInFlight() == 0 && gameplay.waitWithSwitch == 0;
        if (waiting && gameplay.hasThrownThisRound == 0 && gameplay.AllowThrow() == 1) {
            Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
            return;
        }
        if (waiting && gameplay.hasThrownThisRound == 1) {
            // With numThrows at 1 the button is clicked a second time if a throw is allowed; at
            // any other count the roll is entered without a further throw.
            if (gameplay.numThrows == 1 && gameplay.AllowThrow() == 1) {
                Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
                return;
            }
            const int best = gameplay.IsBrenno() ? gameplay.veviduBrenno->GetBestCategory()
                                                 : gameplay.vevidu->GetBestCategory();
            ClickCategory(best);
            return;
        }
        Tick();
    }
    // The condition is tested before the first tick, so one that already holds costs no ticks, and
    // again after the last. The limit turns a stuck game into a failed assertion instead of an
    // endless loop.
    static bool PlayUntil(const std::function<bool()>& done, int limit = 200000) {
        for (int i = 0; i < limit && !done(); ++i) HumanTick();
        return done();
    }
    static bool Over() { return gameplay.state == TGamePlay::stateShowGameFinishedMessage; }

    std::string ProfileFile() const { return folder_ + "Zo\xC3\xAB.dat"; }
    long long ProfileSize() const { return platform::FileSize(ProfileFile()); }

    static std::vector<std::string> Names(const TVeviduHighScoreList& list) {
        std::vector<std::string> names;
        for (const auto& entry : list) names.push_back(platform::ToUtf8(entry.name));
        return names;
    }

    std::string folder_;
};

// Runs each of its tests in both modes; the parameter is the value for currentMode.
class WholeGameOfVariant : public WholeGame, public ::testing::WithParamInterface<int> {};

TEST_P(WholeGameOfVariant, AHumanAndComputersPlayFromTheOpeningToTheResults) {
    const int mode = GetParam();
    const bool brenno = mode == TGamePlay::modeBrenno;
    SetUpSeats(mode, brenno ? std::vector<int>{1} : std::vector<int>{1, 0});
    gameplay.Init();
    ASSERT_TRUE(PlayUntil([] { return gameplay.state == TGamePlay::stateWaitForPlayer; }));

    // Each round ends with the turn back at seat 0 and the game in the file.
    int rounds = 0;
    long long sizeInRound = 0;
    while (!Over() && gameplay.state != TGamePlay::stateStartGameOver) {
        // Two waits make a round: first the turn must leave seat 0, then come back. With only the
        // second, the condition would hold at once and the loop would count rounds without
        // playing.
        ASSERT_TRUE(PlayUntil([] { return gameplay.currentPlayer != 0 || gameplay.state >= 6; }));
        if (gameplay.state >= TGamePlay::stateStartGameOver) break;
        ASSERT_TRUE(PlayUntil([] { return gameplay.currentPlayer == 0 || gameplay.state >= 6; }));
        if (gameplay.state >= TGamePlay::stateStartGameOver) break;
        ++rounds;
        EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 1);
        sizeInRound = ProfileSize();
    }
    // The round in which the game ends breaks out before ++rounds, so 12 counted rounds mean 13
    // played, and 19 mean 20.
    EXPECT_EQ(rounds, brenno ? 19 : 12);
    // The block with "Zoë" and two or three names of nine characters.
    EXPECT_EQ(sizeInRound, 1420 + (3 + 2) + (brenno ? 9 + 2 + 2 + 2 : 9 + 2 + 9 + 2 + 2));

    ASSERT_TRUE(PlayUntil(Over));
    EXPECT_EQ(ProfileSize(), 12) << "a finished game is no saved game";
    EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 0);
    EXPECT_EQ(states.stateFinished, 1);
    for (int seat = 0; seat < gameplay.numPlayers; ++seat)
        EXPECT_EQ(gameplay.scorecard->IsBoardFilledOut(seat), 1) << seat;
    // The ranking is by score.
    EXPECT_GE(gameplay.players[gameplay.p1]->score, gameplay.players[gameplay.p2]->score);
    // Only the human reaches the list, with the name as typed.
    const auto& list = brenno ? *HighscoreListBrenno : *HighscoreListNormal;
    ASSERT_EQ(Names(list), std::vector<std::string>{"Zo\xC3\xAB"});
    EXPECT_EQ(list.front().score, gameplay.players[0]->score);
    EXPECT_EQ(gameplay.players[0]->score, brenno ? gameplay.scorecard->categoryPointsBrenno[categoryBrennoTotal][0]
                                                 : gameplay.scorecard->categoryPointsNormal[categoryTotal][0]);

    // Playing again starts the same table afresh.
    gameplay.PlayAgain();
    EXPECT_EQ(gameplay.numPlayers, brenno ? 2 : 3);
    EXPECT_EQ(gameplay.players[1]->name, u"Computer1");
    EXPECT_EQ(gameplay.players[0]->score, 0);
    ASSERT_TRUE(PlayUntil([] { return gameplay.state == TGamePlay::stateWaitForPlayer; }));
}

INSTANTIATE_TEST_SUITE_P(BothVariants, WholeGameOfVariant,
                         ::testing::Values(TGamePlay::modeNormal, TGamePlay::modeBrenno),
                         [](const auto& info) { return info.param == TGamePlay::modeNormal ? "FiveDice" : "SixDice"; });

TEST_P(WholeGameOfVariant, AContinuedGameGoesOnWhereItWasSaved) {
    const int mode = GetParam();
    SetUpSeats(mode, {1, 0});
    gameplay.Init();
    // Three rounds, then the start of the fourth: the moment of the save.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(PlayUntil([] { return gameplay.currentPlayer != 0; }));
        ASSERT_TRUE(PlayUntil([] { return gameplay.currentPlayer == 0; }));
    }
    // Noted before the table is wiped, as the yardstick for what the file gives back.
    const auto normal = gameplay.scorecard->categoryPointsNormal;
    const auto brennoPoints = gameplay.scorecard->categoryPointsBrenno;
    const std::array<int, 3> scores = {gameplay.players[0]->score, gameplay.players[1]->score,
                                       gameplay.players[2]->score};
    const int saved = gameplay.players[0]->extraThrows;
    // The player throws once more and leaves through the quit question,
    // which writes nothing; the file keeps the round.
    ASSERT_TRUE(PlayUntil([] { return gameplay.hasThrownThisRound == 1; }));
    // Wipes the table and the seats, so the names and scores matched further down must have come
    // from the file. The throw just made is not in it, which is why hasThrownThisRound is expected
    // to be 0.
    gameplay.Clear();
    for (auto& player : gameplay.players) *player = TPlayer{};

    ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 1;
    // LoadSaveProgress is used up by the screen, as checked below; the test resets
    // ShouldLoadProgress itself.
    LoadSaveProgress = 1;
    ShouldLoadProgress = 1;
    auto screen = std::make_shared<TGameScreen>();
    screen->Load();
    screen->Start();
    ShouldLoadProgress = 0;
    EXPECT_EQ(LoadSaveProgress, 0);
    EXPECT_TRUE(alerts.empty());
    const bool brenno = mode == TGamePlay::modeBrenno;
    EXPECT_EQ(ShowTutorial4, brenno ? 0 : 1);
    // Continuing a game clears the flags of its own variant only: page 4 for six dice, pages 1, 2,
    // 3 and 5 for five.
    for (int flag : {ShowTutorial1, ShowTutorial2, ShowTutorial3, ShowTutorial5}) EXPECT_EQ(flag, brenno ? 1 : 0);
    // Turned off before play goes on, since an open page can hold up the throws that PlayUntil
    // waits for.
    ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;

    EXPECT_EQ(gameplay.currentMode, mode);
    EXPECT_EQ(gameplay.numPlayers, 3);
    EXPECT_EQ(gameplay.currentPlayer, 0);
    EXPECT_EQ(gameplay.hasThrownThisRound, 0);
    EXPECT_EQ(gameplay.players[0]->name, u"Zo\u00EB");
    EXPECT_EQ(gameplay.players[2]->aiDifficulty, 0);
    EXPECT_EQ(gameplay.players[0]->extraThrows, saved);
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(gameplay.players[seat]->score, scores[seat]);
    EXPECT_EQ(gameplay.scorecard->categoryPointsNormal, normal);
    EXPECT_EQ(gameplay.scorecard->categoryPointsBrenno, brennoPoints);
    // "Starting Player" for 1200 ms.
    EXPECT_EQ(gameplay.showSwitchUserMessage, 2);
    // 1200 ms at 5 ms a tick is 240 ticks.
    EXPECT_FLOAT_EQ(gameplay.switchedUserCounter.Length[0], 240.0f);

    ASSERT_TRUE(PlayUntil(Over));
    EXPECT_EQ(ProfileSize(), 12);
    const auto& list = brenno ? *HighscoreListBrenno : *HighscoreListNormal;
    EXPECT_EQ(Names(list), std::vector<std::string>{"Zo\xC3\xAB"});
}

// Each case runs twice, with a title screen to fade back to and without one; in the second pass
// DestinationTScreen stays null and no fade starts.
TEST_F(WholeGame, AContinueThatCannotBeReadGoesBackToTheTitleWritingNothing) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;  // empty: no file at all
        bool alert;
    };
    // The short file has 1 in its second four bytes, where the third file has 0, but ends after
    // nine bytes, so it alone raises an alert. The third has the 12 bytes that a finished game
    // leaves.
    const Case cases[] = {
        {"no file", {}, false},
        {"a short file", {1, 0, 0, 0, 1, 0, 0, 0, 0}, true},
        {"no saved game in it", {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}, false},
    };
    for (bool titleThere : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (titleThere ? "" : ", no title screen yet"));
            // Removes what the case before left, so that "no file" holds in the second pass as
            // well.
            platform::DeleteFile(ProfileFile());
            if (!c.file.empty()) { ASSERT_TRUE(platform::WriteFileAtomic(ProfileFile(), c.file)); }
            TitleScreen = titleThere ? std::make_shared<TScreen>() : nullptr;
            alerts.clear();
            Game->GameFade->Active = 0;
            Game->DestinationTScreen = nullptr;
            LoadSaveProgress = ShouldLoadProgress = 1;
            auto screen = std::make_shared<TGameScreen>();
            screen->Load();
            screen->Start();
            EXPECT_EQ(alerts.size(), c.alert ? 1u : 0u);
            EXPECT_EQ(gameplay.numPlayers, 0);
            EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
            EXPECT_EQ(Game->GameFade->Active, titleThere ? 1 : 0);
            EXPECT_EQ(Game->GameFade->Out, titleThere ? 1 : 0);
            // A missing file reads as no value and becomes an empty vector, which equals the empty
            // file member of the first case.
            EXPECT_EQ(platform::ReadWholeFile(ProfileFile()).value_or(std::vector<uint8_t>{}), c.file)
                << "nothing written";
            // Neither the table's logic nor its drawing runs meanwhile.
            screen->Logic();
            // The state and counter the table starts with: one Logic() call has moved neither.
            EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
            EXPECT_EQ(gameplay.generalCounter.Counter, 200.0f);
            LoadSaveProgress = ShouldLoadProgress = 0;
        }
    }
}

}  // namespace
