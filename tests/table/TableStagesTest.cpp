// The table's moments around the turns, tick for tick: the bonus message's
// stages with their sounds and bursts, the end of the game with the ranking
// and the high-score lists, playing again, and the backgrounds.
#include "GameplayFixture.h"
#include "graphics/TCrossFade.h"
#include "graphics/TParticleList.h"
#include "platform/Files.h"
#include "resources/TVeviduHighScoreList.h"
#include "table/TGameGUI.h"

namespace {

using Sounds = std::vector<std::string>;

// Tests that put the game just before a moment of interest, by setting the global gameplay's
// fields or filling score cells, and then count ticks up to it. A tick is 5 ms, so the lengths in
// milliseconds turn into exact tick counts, and the checks fall on the last tick before a change
// and on the change itself. TakePlayed hands over the sounds played since it was last called, so
// it is also called to discard earlier ones. The global gameGUI exists for the length of each
// test.
class TableStages : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        gameGUI = std::make_shared<TGameGUI>();
    }
    // Undoes SetUp in reverse, dropping the interface before the base fixture takes down what it
    // was built on.
    void TearDown() override {
        gameGUI.reset();
        GameplayTest::TearDown();
    }

    // Every scoring cell of the seat filled but the category's.
    static void FillAllBut(int category, int seat, int points) {
        // No cell has the id -1, so passing -1 as the category fills the whole card.
        for (int id : ScoringIds())
            if (id != category) Cell(id, seat) = points;
    }
    // Sparks alive in the bursts' list.
    static int Sparks() { return VictoryParticles ? VictoryParticles->Count() : -1; }
};

TEST_F(TableStages, TheOpeningEndsWithTheStartSoundAndTheStartingBanner) {
    for (int seats : {1, 3}) {
        SCOPED_TRACE(seats);
        gameplay.Clear();
        gameplay.numPlayers = seats;
        gameplay.Init();
        TakePlayed();
        // Stops one tick short, to show that neither the sound nor the change of state comes
        // early.
        Ticks(openingTicks - 1);
        EXPECT_TRUE(TakePlayed().empty());
        Tick();
        ASSERT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
        EXPECT_EQ(TakePlayed(), Sounds{"STARTGAME"});
        // 2000 ms of "Starting Player" at a table of several seats.
        Ticks(399);
        // The banner began in the tick that ended the opening: 399 ticks are 1995 ms, so it is
        // still up, and the next tick makes 2000. A single seat never gets one.
        EXPECT_EQ(gameplay.showSwitchUserMessage, seats > 1 ? 2 : 0);
        Tick();
        EXPECT_EQ(gameplay.showSwitchUserMessage, 0);
    }
}

TEST_F(TableStages, TheBonusMessageRunsItsStagesTickForTick) {
    struct Case {
        const char16_t* picture;
        const char* sound;
        bool bursts;
    };
    const Case cases[] = {
        {u"bonusgreat", "BONUS", false},
        {u"bonusyatzy", "APPLAUSE2", true},
        {u"bonusbrennoyatzybonus", "APPLAUSE2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ToUtf8(c.picture));
        StartGame(TGamePlay::modeNormal);
        TakePlayed();
        gameplay.bonusfile = c.picture;
        // Only the picture and the counter are set by hand; the next tick has to notice them and
        // enter stage 1.
        gameplay.bonusCounter = TGamePlay::BonusMessageStage1Time;
        Tick();
        EXPECT_EQ(gameplay.bonusMessageStage, 1);
        EXPECT_EQ(gameplay.bonusCounter, 420.0f);
        // 1050 ms at two a tick.
        Ticks(209);
        // 209 ticks at two each take 418 from 420, so 2 are left and the stage lasts one tick
        // more.
        EXPECT_EQ(gameplay.bonusMessageStage, 1);
        EXPECT_TRUE(TakePlayed().empty());
        Tick();
        EXPECT_EQ(gameplay.bonusMessageStage, 2);
        // From here on the counter loses one a tick, so 250 stands for 1250 ms and the 100 of
        // stage 3 for 500 ms.
        EXPECT_EQ(gameplay.bonusCounter, 250.0f);
        EXPECT_EQ(TakePlayed(), Sounds{c.sound});
        EXPECT_EQ(states.showVictoryParticles, c.bursts ? 1 : 0);
        // The list is made only for the pictures that burst; the plain praise leaves it null.
        EXPECT_EQ(VictoryParticles != nullptr, c.bursts);
        // 1250 ms, then 500 ms.
        Ticks(250);
        EXPECT_EQ(gameplay.bonusMessageStage, 3);
        EXPECT_EQ(gameplay.bonusCounter, 100.0f);
        Ticks(99);
        EXPECT_GT(gameplay.bonusCounter, 0.0f);
        Tick();
        EXPECT_EQ(gameplay.bonusCounter, 0.0f);
        EXPECT_EQ(gameplay.bonusMessageStage, 0);
        // The bursts stop with the message; their sparks die out and the
        // list goes once it is empty.
        Tick();
        EXPECT_EQ(states.showVictoryParticles, 0);
        if (c.bursts) {
            EXPECT_GT(Sparks(), 0);
            // Holds the time of the latest burst, so it changes whenever a new one comes.
            const int lastBurst = LastVictoryParticle;
            // 200 ticks are longer than the widest gap of 150 between bursts, so one that still
            // came would be noticed.
            Ticks(200);
            EXPECT_EQ(LastVictoryParticle, lastBurst) << "no burst after the message";
            EXPECT_TRUE(TickUntil([] { return !VictoryParticles; }, 400));
        }
    }
}

TEST_F(TableStages, BurstsComeBetweenAQuarterAndThreeQuartersOfASecondApart) {
    StartGame(TGamePlay::modeNormal);
    VictoryParticles = TParticleList::Create();
    states.showVictoryParticles = 1;
    // Far more than the 2000 ticks of the loop, so the message and its bursts cannot run out
    // during the count.
    gameplay.bonusCounter = 10000.0f;
    gameplay.bonusMessageStage = 2;
    std::vector<int> burstTicks;
    for (int tick = 1; tick <= 2000; ++tick) {
        const int before = LastVictoryParticle;
        Tick();
        // A changed time is the only sign of a burst used here, since the number of sparks also
        // falls as they die.
        if (LastVictoryParticle != before) burstTicks.push_back(tick);
    }
    // The first comes at once: none has come since start-up.
    ASSERT_FALSE(burstTicks.empty());
    EXPECT_EQ(burstTicks.front(), 1);
    for (std::size_t i = 1; i < burstTicks.size(); ++i) {
        const int gap = burstTicks[i] - burstTicks[i - 1];
        // 50 ticks of 5 ms are the quarter second, and 150 are the three quarters.
        EXPECT_GE(gap, 50) << "burst " << i;
        EXPECT_LE(gap, 150) << "burst " << i;
    }
    // Even at the widest gap, bursts at ticks 1, 151, 301 and so on up to 1951 make 14.
    EXPECT_GT(burstTicks.size(), 13u);
    // 40 sparks a burst at the default particle setting of 80.
    EXPECT_GE(Sparks(), 40);
}

TEST_F(TableStages, TheLastEntryRanksTheSeatsAndLeadsToTheResults) {
    StartGame(TGamePlay::modeNormal, {1, 0, 1});
    // Seat 2 plays last; everyone's card is full but seat 2's Chance.
    FillAllBut(-1, 0, 4);
    // Replaces the 4 just filled in: twelve cells of 4 and this 9 make 57.
    Cell(categoryChance, 0) = 9;
    FillAllBut(-1, 1, 6);
    FillAllBut(categoryChance, 2, 4);
    // The turn is handed to the last seat directly, so that its entry is the one that ends the
    // game.
    gameplay.currentPlayer = 2;
    // These dice add up to 9, which with twelve cells of 4 gives seat 2 the same 57 as seat 0.
    ThrowAndLand("12312");
    Score(categoryChance);
    ASSERT_EQ(gameplay.state, TGamePlay::stateStartGameOver);
    // Seat 1 leads with 78; seats 0 and 2 are level at 57, the lower seat
    // first, and share the place.
    EXPECT_EQ(gameplay.p1, 1);
    EXPECT_EQ(gameplay.p2, 0);
    EXPECT_EQ(gameplay.p3, 2);
    EXPECT_EQ(gameplay.players[2]->score, 57);
    EXPECT_EQ(gameplay.RankingText(0), u"1. Seat1");
    EXPECT_EQ(gameplay.RankingText(1), u"2. Seat0");
    EXPECT_EQ(gameplay.RankingText(2), u"2. Seat2");

    // The results come 400 ticks, or 2000 ms, after the last entry; this stops one short.
    Ticks(399);
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartGameOver);
    EXPECT_EQ(states.stateFinished, 0);
    // Throws away the sounds of the throw and the entry, so that only the applause is left to
    // compare.
    TakePlayed();
    Tick();
    EXPECT_EQ(gameplay.state, TGamePlay::stateShowGameFinishedMessage);
    EXPECT_EQ(states.stateFinished, 1);
    EXPECT_EQ(states.disableButtons, 1);
    EXPECT_EQ(TakePlayed(), Sounds{"APPLAUSE"});
    ASSERT_TRUE(VictoryParticles);
    Tick();
    EXPECT_GT(Sparks(), 0) << "the first burst comes in the first tick";
}

TEST_F(TableStages, APraiseForTheLastEntryRunsOnIntoTheResults) {
    StartGame(TGamePlay::modeNormal);
    // Zeros count as filled cells, so the Yatzy is the only entry still open and ends the game.
    FillAllBut(categoryYatzy, 0, 0);
    ThrowAndLand("44444");
    Score(categoryYatzy);
    ASSERT_EQ(gameplay.state, TGamePlay::stateStartGameOver);
    EXPECT_GT(gameplay.bonusCounter, 0.0f);
    EXPECT_EQ(gameplay.bonusfile, u"bonusyatzy");
    // The praise needs 210, 250 and 100 ticks, 560 in all, so it is still running when the results
    // appear after 400.
    Ticks(400);
    EXPECT_EQ(gameplay.state, TGamePlay::stateShowGameFinishedMessage);
    EXPECT_TRUE(TickUntil([] { return gameplay.bonusCounter == 0.0f; }, 600));
}

TEST_F(TableStages, HumanSeatsEnterTheHighScoresInSeatOrder) {
    // The high-score file goes to the scratch folder. The name is joined on without a separator,
    // so the folder has to end in one.
    const std::string folder = scratch_;
    Game->ProfilePath = platform::FromUtf8(folder);
    struct Case {
        const char* what;
        std::vector<int> humans;
        std::vector<int> scores;
        // Names in the list from the top; the list starts with ten entries
        // of 200 down to 110 when full is set, else empty.
        bool full;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"equal scores: the lower seat first", {1, 1}, {90, 90}, false, {"Seat0", "Seat1"}},
        {"computer seats never enter", {0, 1, 0, 0}, {300, 40, 250, 20}, false, {"Seat1"}},
        {"equal to the tenth of a full list stays out", {1, 1}, {110, 111}, true,
         {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "Seat1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case, so that no entries carry over from the one before.
        HighscoreListNormal = std::make_shared<TVeviduHighScoreList>();
        HighscoreListNormal->Create(u"yatzy", 10);
        if (c.full)
            for (int i = 0; i < 10; ++i) HighscoreListNormal->Add(u"D" + Digit(i), 200 - 10 * i);
        StartGame(TGamePlay::modeNormal, c.humans);
        for (std::size_t seat = 0; seat < c.scores.size(); ++seat)
            gameplay.players[seat]->score = c.scores[seat];
        // Called directly with scores set by hand, so no game has to be played to its end.
        gameplay.DoHighscoreCheck();
        std::vector<std::string> names;
        for (const auto& entry : *HighscoreListNormal) names.push_back(platform::ToUtf8(entry.name));
        // In the full list the tenth entry has 110: a score of 110 is turned away, while 111 gets
        // in and pushes D9 out.
        EXPECT_EQ(names, c.expected);
        // The check also saves the list, under the name given to Create.
        EXPECT_EQ(platform::FileType(folder + "yatzy.hsdat"), platform::FILETYPE_FILE);
    }
}

TEST_F(TableStages, PlayingAgainKeepsTheVariantAndTheSeats) {
    StartGame(TGamePlay::modeBrenno, {1, 0});
    gameplay.players[1]->aiDifficulty = 0;
    gameplay.players[1]->name = u"Ilsa";
    ThrowAndLand("123456");
    // These values are left over on purpose, so that a reset which misses one of them is noticed.
    gameplay.cannotThrow = 1;
    gameplay.jokerEnabled = 1;
    gameplay.players[0]->extraThrows = 2;
    gameplay.PlayAgain();
    EXPECT_EQ(gameplay.currentMode, TGamePlay::modeBrenno);
    EXPECT_EQ(gameplay.numPlayers, 2);
    EXPECT_EQ(gameplay.players[1]->name, u"Ilsa");
    EXPECT_EQ(gameplay.players[1]->isHuman, 0);
    EXPECT_EQ(gameplay.players[1]->aiDifficulty, 0);
    EXPECT_EQ(gameplay.players[0]->extraThrows, 0);
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
    // Added up so that one check covers all three flags.
    EXPECT_EQ(gameplay.hasThrownThisRound + gameplay.cannotThrow + gameplay.jokerEnabled, 0);
    // Playing again runs the whole opening once more, to the tick.
    Ticks(openingTicks - 1);
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartGame);
    Tick();
    EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
}

TEST_F(TableStages, TheBackgroundSettingFixesOneOrCycles) {
    struct Case {
        int setting;
        int fixed;   // 0: cycling
        int kept;    // the setting afterwards
    };
    // 0 to 4 are kept as they are; -3, 5 and 99 lie outside and are turned into 0, which cycles.
    const Case cases[] = {{0, 0, 0}, {2, 2, 2}, {4, 4, 4}, {-3, 0, 0}, {5, 0, 0}, {99, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        CurrentBackground = c.setting;
        StartGame(TGamePlay::modeNormal);
        EXPECT_EQ(CurrentBackground, c.kept);
        if (c.fixed != 0) {
            EXPECT_EQ(gameplay.LastImage, c.fixed);
        } else {
            EXPECT_GE(gameplay.LastImage, 1);
            EXPECT_LE(gameplay.LastImage, 4);
        }
        EXPECT_EQ(gameplay.Image, images->Find(u"gamescreen" + Digit(gameplay.LastImage)));
        // A fixed picture never fades, however long the game.
        const int first = gameplay.LastImage;
        // Twenty minutes are four times the cycle's five, so a fade is long overdue if the
        // pictures cycle at all.
        clock_->Advance(20 * 60 * 1000);
        Tick();
        EXPECT_EQ(gameplay.CrossFade != nullptr, c.fixed == 0);
        if (c.fixed != 0) { EXPECT_EQ(gameplay.LastImage, first); }
    }
    // The setting is a global that outlives the test, so it is put back to cycling for the tests
    // that follow.
    CurrentBackground = 0;
}

TEST_F(TableStages, TheCycleBlendsToTheNextPictureEveryFiveMinutes) {
    CurrentBackground = 0;
    StartGame(TGamePlay::modeNormal);
    // Starts from the last picture, so that the wrap from 4 to 1 is covered too.
    gameplay.LastImage = 4;
    gameplay.Image = images->Find(u"gamescreen4");
    gameplay.LastFade = clock_->Millisecs();
    const int start = clock_->Millisecs();
    clock_->Set(start + 300000 - 10);
    // The clock stands 10 ms short and a tick adds 5: this one reaches 299995 ms, and the next
    // reaches 300000 and starts the blend.
    Tick();
    EXPECT_FALSE(gameplay.CrossFade) << "one tick short of five minutes";
    Tick();
    ASSERT_TRUE(gameplay.CrossFade);
    EXPECT_EQ(gameplay.LastImage, 1) << "4 is followed by 1";
    // The old picture is the first of the blend and the new one the second.
    EXPECT_EQ(gameplay.CrossFade->Image1, images->Find(u"gamescreen4")->image);
    EXPECT_EQ(gameplay.CrossFade->Image2, images->Find(u"gamescreen1")->image);
    EXPECT_EQ(gameplay.CrossFade->X2, 400.0f);
    // Half way after 1000 ms of ticks.
    Ticks(199);
    // The tick that began the blend and these 199 make 200, or 1000 ms of a blend that lasts 2000.
    EXPECT_FLOAT_EQ(gameplay.CrossFade->Anim->GetRatioInv(), 0.5f);
    Ticks(201);
    EXPECT_FALSE(gameplay.CrossFade);
    // The next one five minutes after the last began.
    clock_->Set(start + 600000 - 10);
    // Five minutes count from the start of the last blend, at 300000 ms, and not from its end, so
    // the next is due at 600000.
    Tick();
    EXPECT_FALSE(gameplay.CrossFade);
    Tick();
    EXPECT_TRUE(gameplay.CrossFade);
    EXPECT_EQ(gameplay.LastImage, 2);
}

}  // namespace
