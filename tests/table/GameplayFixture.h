#pragma once
// A headless table for turn tests: the application object at normal speed,
// whole ticks, the program's generator seeded, plain pictures for the dice
// and the throw button, a click tracker the test moves, and no tutorials.
// Each tick runs the table's real logic, as the table screen does.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/Globals.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"
#include "platform/Audio.h"

#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/TIniFile.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"
#include "table/TState.h"

// The application object, keeping the names of the effects it is asked to
// play instead of playing them.
class SoundRecordingGame : public TGame {
public:
    int GameSoundPlay(std::shared_ptr<platform::Channel>&, const std::shared_ptr<TGameSound>& sound,
                      float) override {
        if (sound) played.push_back(platform::ToUtf8(sound->name));
        return 0;
    }
    std::vector<std::string> played;
};

class GameplayTest : public ::testing::Test {
protected:
    // Ticks of the opening before the first turn: 1000 + 1600 + 1300 ms.
    static constexpr int openingTicks = 780;
    // Flights in ticks: the throw and the fly-off take 300 ms, a hold
    // flight 150 ms; the state changes one tick after the timer runs out.
    static constexpr int throwTicks = 60;
    static constexpr int holdTicks = 30;
    static constexpr int entryTicks = 140;

    void SetUp() override {
        // A clock well past start-up, as the real one is when a game runs.
        auto services = platform::InstallHeadlessServices(100000);
        services.display->Open(800, 600, 0, 60);
        clock_ = services.clock;
        LastVictoryParticle = 0;
        savedGame_ = Game;
        platform::InstallAudioDriver(std::make_unique<platform::SilentAudioDriver>());
        recorder_ = std::make_shared<SoundRecordingGame>();
        Game = recorder_;
        Game->CurrentSpeed = 1.0f;
        // The generated menu buttons, their sounds and the tutorial pages.
        Game->DataPrefix = platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/");
        const String data = Game->DataPrefix + u"data/";
        Game->SetImagePath(data + u"graphics");
        Game->SetSoundPath(data + u"sound");
        Game->SetMenuPath(data + u"menus");
        // config.ini, written when a tutorial is closed, goes to a scratch folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-table-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern + "/";
        savedConfig_ = ConfigIni;
        ConfigIni = std::make_shared<TIniFile>();
        ConfigIni->FileName = platform::FromUtf8(scratch_ + "config");
        Game->ChannelsCreate(4);
        // The bank's effects by name, without sound data.
        for (const char16_t* effect : {u"CAST", u"HOLD", u"UNHOLD", u"PLACED", u"BUTTONCLICK", u"BUTTONMO",
                                       u"APPLAUSE", u"APPLAUSE2", u"STARTGAME", u"BONUS"}) {
            auto named = std::make_shared<TGameSound>();
            named->name = effect;
            (*sounds)[effect] = named;
        }
        Delta = 1.0f;
        savedMouse_ = zmouse;
        zmouse = std::make_shared<QVMouse>();
        Keys.fill(0);
        savedProfile_ = currentProfile;
        currentProfile.reset();
        // Nothing here writes the high-score files.
        savedNormalList_ = HighscoreListNormal;
        savedBrennoList_ = HighscoreListBrenno;
        HighscoreListNormal.reset();
        HighscoreListBrenno.reset();
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
        platform::SeedRnd(12345);
        for (int face = 1; face <= 6; ++face) AddPicture(*imagesDice, u"DIE" + Digit(face), 64, 64);
        AddPicture(*imagesGameplay, u"THROW1", 136, 64);
        // The four table backgrounds and the spark of the victory bursts.
        for (int n = 1; n <= 4; ++n) AddPicture(*images, u"GAMESCREEN" + Digit(n), 800, 600);
        AddPicture(*images, u"PARTICLE2", 16, 16);
        states.ClearAll();
    }

    void TearDown() override {
        gameplay.Clear();
        gameplay.bonusCounter = 0.0f;
        gameplay.bonusMessageStage = 0;
        gameplay.jokerEnabled = 0;
        gameplay.cannotThrow = 0;
        gameplay.hasThrownThisRound = 0;
        gameplay.waitWithSwitch = 0;
        for (auto& player : gameplay.players) *player = TPlayer{};
        imagesDice->clear();
        imagesGameplay->clear();
        images->clear();
        sounds->clear();
        VictoryParticles.reset();
        Keys.fill(0);
        currentProfile = savedProfile_;
        ConfigIni = savedConfig_;
        std::filesystem::remove_all(scratch_);
        HighscoreListNormal = savedNormalList_;
        HighscoreListBrenno = savedBrennoList_;
        zmouse = savedMouse_;
        Game = savedGame_;
        Delta = 1.0f;
    }

    // The effects played since the last call, by name, upper-cased.
    std::vector<std::string> TakePlayed() {
        std::vector<std::string> played;
        played.swap(recorder_->played);
        return played;
    }

    static String Digit(int n) { return String(1, static_cast<char16_t>(u'0' + n)); }

    static void AddPicture(TImageBank& bank, const String& name, int w, int h) {
        auto picture = platform::Image::FromPixmap(platform::Pixmap(w, h, 0xFFFFFFFFu));
        bank[name] = TGameImage::CreateFromImage(picture, name, 1);
    }

    // Sets up a game as the set-up screens do, with the given seats
    // (1 human, 0 computer), and plays through the opening.
    static void StartGame(int mode, const std::vector<int>& humans = {1}) {
        gameplay.Clear();
        gameplay.currentMode = mode;
        gameplay.numPlayers = static_cast<int>(humans.size());
        for (std::size_t seat = 0; seat < humans.size(); ++seat) {
            gameplay.players[seat]->isHuman = humans[seat];
            gameplay.players[seat]->name = u"Seat" + Digit(static_cast<int>(seat));
        }
        gameplay.Init();
        Ticks(openingTicks);
        ASSERT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    }

    // One tick of the table; the millisecond clock moves on with it.
    static void Tick() {
        clock_->Advance(5);
        gameplay.Logic();
        // A press counts in the tick it happens only.
        zmouse->MBL = 0;
    }
    static void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    // Ticks until the condition holds; false when it never did.
    static bool TickUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }

    // A left click in the next tick.
    static void Click(int x, int y) {
        zmouse->x = x;
        zmouse->y = y;
        zmouse->MBL = 1;
        Tick();
    }
    static void Click(float x, float y) { Click(static_cast<int>(x), static_cast<int>(y)); }
    static void PointAt(int x, int y) {
        zmouse->x = x;
        zmouse->y = y;
    }
    static void PressT() {
        Keys[84] = 1;
        Tick();
    }
    static void ClickDie(int index) { Click(gameplay.dice[index]->x, gameplay.dice[index]->y); }

    // Asks for a throw as the current seat would: the key T for a human,
    // the table's request field for a computer seat.
    static void RequestThrow() {
        const TPlayer* seat = gameplay.CurrentSeat();
        if (seat && seat->isHuman == 0) {
            gameplay.playerMadeAThrow = 1;
            Tick();
        } else {
            PressT();
        }
    }
    // Gives the dice now rolling the faces ("33333": one digit per die in
    // play; any other character, and a die not rolling, keeps its face).
    static void SetRollingFaces(const char* faces) {
        for (std::size_t i = 0; i < std::strlen(faces) && i < maxDice; ++i) {
            TDie& die = *gameplay.dice[i];
            if (die.state == TDie::stateInThrow && faces[i] >= '1' && faces[i] <= '6')
                die.number = faces[i] - '0';
        }
    }
    static bool Landed() { return gameplay.state == TGamePlay::stateWaitForPlayer; }
    // A throw whose rolling dice show the faces, ticked until the table
    // waits for the player again.
    static void ThrowAndLand(const char* faces) {
        RequestThrow();
        ASSERT_EQ(gameplay.state, TGamePlay::stateThrowingDice);
        SetRollingFaces(faces);
        ASSERT_TRUE(TickUntil(Landed));
    }

    // The screen point in the middle of the current seat's score cell of
    // the category.
    static int CellX() { return gameplay.scorecard->posx + 200; }
    static int CellY(int category) {
        const int row = gameplay.IsBrenno() && category > categoryUpperSum ? category - 11 : category - 1;
        return gameplay.scorecard->posy + TScoreCard::firstRowTop + row * TScoreCard::lineHeight + 11;
    }
    static void ClickCategory(int category) { Click(CellX(), CellY(category)); }

    static int& Cell(int category, int seat = -1) {
        const int column = seat >= 0 ? seat : gameplay.currentPlayer;
        auto& card = *gameplay.scorecard;
        return gameplay.IsBrenno() ? card.categoryPointsBrenno[category][column]
                                   : card.categoryPointsNormal[category][column];
    }
    // Fills the seat's cells of the given ids with points.
    static void Fill(const std::vector<int>& ids, int points = 0, int seat = -1) {
        for (int id : ids) Cell(id, seat) = points;
    }
    // Every scoring id of the variant being played.
    static std::vector<int> ScoringIds() {
        std::vector<int> ids = {1, 2, 3, 4, 5, 6};
        const int from = gameplay.IsBrenno() ? categoryBrennoOnePair : categoryThreeOfAKind;
        const int to = gameplay.IsBrenno() ? categoryBrennoYatzy : categoryYatzy;
        for (int id = from; id <= to; ++id) ids.push_back(id);
        return ids;
    }

    // Scores the category and ticks until the entry is written.
    static void Score(int category) {
        ClickCategory(category);
        ASSERT_EQ(gameplay.scorecard->isEnteringScore, 1) << "category " << category;
        ASSERT_TRUE(TickUntil([] { return gameplay.scorecard->isEnteringScore == 0; }));
    }

    static inline platform::ManualClock* clock_ = nullptr;
    // A folder of the test's own, removed at its end.
    std::string scratch_;

private:
    std::shared_ptr<SoundRecordingGame> recorder_;
    std::shared_ptr<TGame> savedGame_;
    std::shared_ptr<QVMouse> savedMouse_;
    std::shared_ptr<QVProfile> savedProfile_;
    std::shared_ptr<TIniFile> savedConfig_;
    std::shared_ptr<TVeviduHighScoreList> savedNormalList_;
    std::shared_ptr<TVeviduHighScoreList> savedBrennoList_;
};
