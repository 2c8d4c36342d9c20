// A whole game on the real window (under xvfb-run with Mesa's software
// renderer), played with real X events: the program's own display,
// renderer and event pump run the frame loop, and the test moves the
// pointer and presses its button with xdotool as a person would, deciding
// what to do from the table it can see. The table is set up as the set-up
// screens leave it and the table screen made current through the core.
// Screenshots of the screen are kept under the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/LoadingLists.h"
#include "audio/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TSoundBank.h"
#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TImageBank.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TGameText.h"
#include "resources/TIniFile.h"
#include "resources/TPakFileManager.h"
#include "resources/TSaveData.h"
#include "resources/TVeviduHighScoreList.h"
#include "screens/ProfileFile.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TGameGUI.h"
#include "table/TGameMenu.h"
#include "table/TGamePlay.h"
#include "table/TGameScreen.h"
#include "table/TState.h"
#include "widgets/TButton.h"
#include "widgets/TMenu.h"

namespace {

const std::string resources = ZM_RESOURCES_DIR;
const std::string output = ZM_TEST_OUTPUT;

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

void SilentAlert(const String&, const String&) {}

class TableGameWindow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home_ = pattern;
        setenv("XDG_DATA_HOME", (home_ + "/data").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        ASSERT_TRUE(platform::InstallRealServices());
        platform::SetAlertHook(SilentAlert);

        // The start-up as the program runs it, without the screens before
        // the table: folders, settings, audio, wording, archives, fonts,
        // the window, and the loading lists.
        platform::SetMaskColor(250, 95, 225);
        zmouse = std::make_shared<QVMouse>();
        Game = std::make_shared<TQuorvanelGame>();
        Game->DataInAppBundle = 0;
        Game->DataPrefix = platform::FromUtf8(resources + "/");
        Game->SetSubPathWrapper(u"Quorvanel Games/" + GAMENAME, 0);
        Game->Init(0, 0);
        Game->ChannelsCreate(16);
        Game->Channels->MaxVol = 16.0f;
        Game->SetEscapeSound(u"buttonclick");
        Game->IgnoreDebugKey = 1;
        Game->IgnoreFrameworkKeys = 1;
        StartTime = platform::GetClock().Millisecs();
        Game->FadeMouse = 1;
        Game->FixedRateLogic->JitterCorrection = 0;
        Game->MusicFadeIn = 0.0f;
        GameText = TGameText::Create(u"gametext.txt");
        ccGraphicalErrors = 0;
        ResourcesPath = Game->DataPrefix + u"data/resources/";
        pakManager = TPakFileManager::Create(ResourcesPath, u".pak");
        FontCalibri20 = pakManager->GetImageFont(u"calibri.ttf", 20, 4);
        BitMapFont20 = TBitmapFont::Create(ResourcesPath + u"font20", -1, 1, 0, u".png");
        BitMapFont45 = TBitmapFont::Create(ResourcesPath + u"font45", -1, 1, 0, u".png");
        images->SetPath(Game->ImagePath);
        sounds->SetPath(Game->SoundPath);
        ConfigIni = std::make_shared<TIniFile>();
        ConfigIni->FileName = Game->SubPath + u"config";
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
        CurrentBackground = 0;
        Game->FullScreen = 0;
        Game->GraphicsCreate();
        platform::GetDisplay().SetTitle(GAMENAME);
        HighscoreListNormal = std::make_shared<TVeviduHighScoreList>();
        HighscoreListNormal->Create(u"yatzy", 10);
        HighscoreListBrenno = std::make_shared<TVeviduHighScoreList>();
        HighscoreListBrenno->Create(u"brenno", 10);
        platform::GetDisplay().ShowPointer(false);
        platform::AutoMidHandle(true);
        PreLoadImages();
        LoadSounds();
        LoadImages();
        LoadPak();
        states.ClearAll();
        TitleScreen = std::make_shared<TScreen>();
        OpponentScreen = std::make_shared<TScreen>();
        GameScreen = std::make_shared<TGameScreen>();
        std::filesystem::create_directories(output);
    }

    void TearDown() override {
        if (!window_.empty()) Shell("xdotool mouseup 1 2>/dev/null");
        gameplay.Clear();
        for (auto& player : gameplay.players) *player = TPlayer{};
        gameGUI.reset();
        GameScreen.reset();
        TitleScreen.reset();
        OpponentScreen.reset();
        currentProfile.reset();
        for (const auto& bank : {images, imagesGameplay, imagesDice, imagesOppScreen, imagesScorecard}) bank->clear();
        sounds->clear();
        HighscoreListNormal.reset();
        HighscoreListBrenno.reset();
        pakManager.reset();
        GameText.reset();
        BitMapFont20.reset();
        BitMapFont45.reset();
        FontCalibri20.reset();
        Game->Kill();
        Game.reset();
        zmouse.reset();
        platform::GetDisplay().Close();
        platform::SetAlertHook(nullptr);
        std::filesystem::remove_all(home_);
    }

    // The seats: "Zoë" at the mouse, "Magnus" the stronger computer; the
    // profile keeps the saved game.
    void OpenTable(int mode) {
        gameplay.Clear();
        gameplay.currentMode = mode;
        gameplay.numPlayers = 2;
        gameplay.players[0]->name = u"Zo\u00EB";
        gameplay.players[0]->isHuman = 1;
        gameplay.players[1]->name = u"Magnus";
        gameplay.players[1]->isHuman = 0;
        gameplay.players[1]->aiDifficulty = 1;
        currentProfile = QVProfile::Create(u"Zo\u00EB");
        currentProfile->SaveFunction = SaveProfile;
        currentProfile->LoadFunction = LoadProfile;
        // The same dice every run, as far as the timing of the clicks allows.
        platform::SeedRnd(mode == TGamePlay::modeBrenno ? 31 : 17);
        Game->DestinationTScreen = GameScreen;
        GameScreen->PreStart();
        Game->FixedRateLogic->Init();
        Frame();
        window_ = Shell("xdotool search --sync --name '^Zellomar$' 2>/dev/null | head -1");
        while (!window_.empty() && (window_.back() == '\n' || window_.back() == '\r')) window_.pop_back();
        ASSERT_FALSE(window_.empty()) << "no window named Zellomar";
        const std::string geometry = Shell("xdotool getwindowgeometry --shell " + window_);
        ASSERT_EQ(std::sscanf(geometry.c_str(), "WINDOW=%*d X=%d Y=%d", &left_, &top_), 2) << geometry;
        MoveTo(700, 580);
    }

    // One frame of the frame loop: its logic ticks, then its drawing. The
    // software renderer takes far longer for a frame than a graphics card,
    // and the tick clock lets a slow frame catch up no more than 50 ms: so
    // that the game keeps its real pace, a frame is drawn every 60 ms only,
    // as on a slow machine, unless the test wants the screen now.
    void Frame(bool draw = false) {
        ASSERT_NE(Game->MainLogicLoop(), -1);
        const int now = platform::GetClock().Millisecs();
        if (!draw && now - lastDraw_ < 60) {
            platform::GetClock().Delay(3);
            return;
        }
        lastDraw_ = now;
        Game->ScreenDraw();
    }
    // Frames for a stretch of real time, or until the condition holds.
    bool RunUntil(const std::function<bool()>& done, int milliseconds = 20000) {
        const int start = platform::GetClock().Millisecs();
        while (!done()) {
            if (platform::GetClock().Millisecs() - start > milliseconds) return false;
            Frame();
        }
        return true;
    }
    void RunFor(int milliseconds) {
        RunUntil([] { return false; }, milliseconds);
    }

    // The pointer and its left button, through the X server.
    void MoveTo(int x, int y) {
        // Waiting for a move to where the pointer already is never ends.
        if (x != pointerX_ || y != pointerY_)
            Shell("xdotool mousemove --sync " + std::to_string(left_ + x) + " " + std::to_string(top_ + y));
        pointerX_ = x;
        pointerY_ = y;
        RunFor(40);
    }
    void Click(int x, int y) {
        MoveTo(x, y);
        Shell("xdotool mousedown 1");
        RunFor(70);
        Shell("xdotool mouseup 1");
        RunFor(40);
    }
    void Click(float x, float y) { Click(static_cast<int>(x), static_cast<int>(y)); }
    void ClickButton(const TMenu& menu, const String& name) {
        const auto button = menu.FindButton(name);
        ASSERT_TRUE(button) << platform::ToUtf8(name);
        Click(button->x + button->w / 2.0f, button->y + button->h / 2.0f);
    }
    void Shoot(const std::string& name) {
        Frame(true);
        const std::string variant = GetParam() == TGamePlay::modeBrenno ? "six-dice" : "five-dice";
        const std::string file = output + "/table-game-" + variant + "-" + name + ".png";
        Shell("import -window " + window_ + " '" + file + "'");
        EXPECT_TRUE(platform::FileType(file) == platform::FILETYPE_FILE) << file;
    }

    static bool HumansTurn() {
        return gameplay.state == TGamePlay::stateWaitForPlayer && gameplay.currentPlayer == 0;
    }
    // The seat can act: nothing runs that would refuse a click.
    static bool Ready() {
        return HumansTurn() && gameplay.scorecard->isEnteringScore == 0 && gameplay.bonusCounter == 0.0f &&
               gameplay.IsDieInFlight() == 0 && gameplay.waitWithSwitch == 0 && gameGUI->gameMenu->Active == 0;
    }

    // One throw of the human's turn: first the dice showing the face most
    // of them show are kept and the others let go.
    void KeepTheCommonestAndThrow() {
        std::array<int, 7> counts{};
        for (int i = 0; i < gameplay.numDice; ++i) ++counts[static_cast<std::size_t>(gameplay.dice[i]->number)];
        int face = 6;
        for (int f = 6; f >= 1; --f)
            if (counts[f] > counts[face]) face = f;
        for (int i = 0; i < gameplay.numDice; ++i) {
            const TDie& die = *gameplay.dice[i];
            const bool held = die.state == TDie::stateHeld;
            if ((die.number == face) != held) {
                Click(die.x, die.y);
                ASSERT_TRUE(RunUntil([] { return gameplay.IsDieInFlight() == 0; }, 3000));
            }
        }
        Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
    }

    // The human's part until the turn has passed on: throws, then a click
    // on the best open category after the pointer rested on it.
    void PlayHumanTurn(const std::function<void()>& beforeEntry) {
        ASSERT_TRUE(RunUntil(Ready));
        Click(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
        ASSERT_TRUE(RunUntil(Ready, 5000)) << "the dice did not land";
        // Saved throws of the six-dice game come first; at most five in all.
        for (int extra = 0; extra < 4 && gameplay.numThrows < 3 && gameplay.AllowThrow() == 1; ++extra) {
            KeepTheCommonestAndThrow();
            ASSERT_TRUE(RunUntil(Ready, 5000));
        }
        EXPECT_EQ(gameplay.AllowThrow(), 0) << "every throw of the turn was made";
        // The turn's banner is gone before the pointer goes to the card.
        ASSERT_TRUE(RunUntil([] { return gameplay.switchedUserCounter.GetRatio() == 0.0f; }, 3000));
        const int best = gameplay.IsBrenno() ? gameplay.veviduBrenno->GetBestCategory()
                                             : gameplay.vevidu->GetBestCategory();
        ASSERT_GT(best, 0);
        const TScoreCard& card = *gameplay.scorecard;
        const int x = card.ColumnCentre(0), y = card.RowTop(TScoreCard::CategoryToRow(best, gameplay.IsBrenno())) + 11;
        MoveTo(x, y);
        RunFor(150);
        EXPECT_EQ(card.showScore, best);
        if (beforeEntry) beforeEntry();
        Click(x, y);
        MoveTo(700, 580);
    }

    // Waits for the entry's end and whatever praise it earned, shooting
    // the praise when there is one to shoot.
    void AfterEntry() {
        ASSERT_TRUE(RunUntil([] { return gameplay.scorecard->isEnteringScore == 0; }, 3000));
        if (gameplay.bonusCounter > 0.0f && !praised_) {
            ASSERT_TRUE(RunUntil([] { return gameplay.bonusMessageStage == 2; }, 3000));
            RunFor(300);
            Shoot("4-praise");
            praised_ = true;
        }
    }

    std::string home_;
    std::string window_;
    int left_ = 0, top_ = 0;
    int pointerX_ = -1, pointerY_ = -1;
    bool praised_ = false;
    int lastDraw_ = 0;
};

TEST_P(TableGameWindow, AHumanPlaysAgainstTheComputerToTheGameOverMenuAndPlaysAgain) {
    const int mode = GetParam();
    const bool brenno = mode == TGamePlay::modeBrenno;
    OpenTable(mode);
    ASSERT_TRUE(RunUntil([] { return gameplay.state == TGamePlay::stateShowUsers; }));
    RunFor(500);
    Shoot("1-opening");

    // The first turn, with the preview of the cell under the pointer.
    PlayHumanTurn([this] { Shoot("2-turn-with-preview"); });
    AfterEntry();

    // The pause menu during the computer's turn; the table stands still.
    ASSERT_TRUE(RunUntil([] { return gameplay.currentPlayer == 1 && gameplay.hasThrownThisRound == 1; }));
    ClickButton(*gameGUI->MainMenu, u"menu");
    ASSERT_EQ(gameGUI->gameMenu->Active, 1);
    const int throwsBefore = gameplay.numThrows;
    RunFor(1500);
    EXPECT_EQ(gameplay.numThrows, throwsBefore) << "the computer waits under the menu";
    MoveTo(400, 280);
    Shoot("3-in-game-menu");
    ClickButton(*gameGUI->gameMenu->Menu, u"resume");
    ASSERT_TRUE(RunUntil([] { return gameGUI->gameMenu->Active == 0; }, 2000));
    // Escape asks whether to leave; N stays.
    Shell("xdotool key Escape");
    ASSERT_TRUE(RunUntil([] { return gameGUI->QuitInput != nullptr; }, 2000));
    RunFor(300);
    Shoot("3b-quit-question");
    Shell("xdotool key n");
    ASSERT_TRUE(RunUntil([] { return gameGUI->QuitInput == nullptr; }, 2000));
    EXPECT_EQ(Game->CurrentTScreen, GameScreen);

    // The six-dice game takes twenty rounds; after its second the cards are
    // filled to their last open rows, and that round is played out.
    const int played = brenno ? 2 : 13;
    for (int round = 1; round < played; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(RunUntil(HumansTurn, 30000));
        EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 1) << "the round is in the profile";
        PlayHumanTurn(nullptr);
        AfterEntry();
    }
    if (brenno) {
        ASSERT_TRUE(RunUntil(Ready, 30000));
        // Points a fair player makes in each row, one row left open a seat.
        const std::array<std::pair<int, int>, 20> fair = {{{1, 3},  {2, 6},  {3, 12}, {4, 16}, {5, 20}, {6, 24},
                                                           {20, 10}, {21, 16}, {22, 24}, {23, 15}, {24, 16},
                                                           {25, 20}, {26, 15}, {27, 20}, {28, 21}, {29, 25},
                                                           {30, 33}, {31, 0},  {32, 25}, {33, 0}}};
        auto& cells = gameplay.scorecard->categoryPointsBrenno;
        for (int seat = 0; seat < 2; ++seat) {
            int left = 0;
            for (const auto& [id, points] : fair) {
                if (cells[id][seat] != -1) continue;
                if (++left > 1) cells[id][seat] = points;
            }
        }
        gameplay.scorecard->ReCalculateBrenno();
        PlayHumanTurn(nullptr);
        AfterEntry();
    }

    // The computer's last turn ends the game: the ranking and its menu.
    ASSERT_TRUE(RunUntil([] { return gameplay.state == TGamePlay::stateShowGameFinishedMessage; }, 40000));
    EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 0);
    EXPECT_EQ(platform::FileSize(platform::ToUtf8(Game->ProfilePath) + "Zo\xC3\xAB.dat"), 12);
    const auto& list = brenno ? *HighscoreListBrenno : *HighscoreListNormal;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().name, u"Zo\u00EB");
    MoveTo(700, 300);
    RunFor(1200);
    Shoot("5-game-over");

    ClickButton(*gameplay.GameOverMenu, u"playagain");
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
    EXPECT_EQ(gameplay.numPlayers, 2);
    EXPECT_EQ(gameplay.players[1]->name, u"Magnus");
    EXPECT_EQ(gameplay.players[0]->score, 0);
    EXPECT_EQ(states.stateFinished, 0);
    ASSERT_TRUE(RunUntil(HumansTurn));
    Shoot("6-played-again");
    if (!praised_) std::printf("no entry of this game earned a praise\n");
}

INSTANTIATE_TEST_SUITE_P(BothVariants, TableGameWindow,
                         ::testing::Values(TGamePlay::modeNormal, TGamePlay::modeBrenno),
                         [](const auto& info) { return info.param == TGamePlay::modeNormal ? "FiveDice" : "SixDice"; });

}  // namespace
