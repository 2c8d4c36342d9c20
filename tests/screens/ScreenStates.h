#pragma once
// Every screen and dialog a player meets, reached the way a player reaches
// it: the game started as start-up leaves it, then clicks, keys and the
// headless clock. The list of states and what each must show is
// ScreenStateList.h.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ScreensFixture.h"
#include "core/Input.h"
#include "graphics/Globals.h"
#include "graphics/TAnimation.h"
#include "screens/QVPlayerManager.h"
#include "screens/TDialogYesNoModified.h"
#include "table/Categories.h"
#include "table/TDie.h"
#include "table/TGameGUI.h"
#include "table/TGameMenu.h"
#include "table/TPlayer.h"
#include "table/TScoreCard.h"
#include "widgets/QVTutorial.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"

namespace screentest {

using Menus = std::vector<std::shared_ptr<TMenu>>;

class ScreenStates : public ScreensTest {
public:
    using ScreensTest::HighScores;
    using ScreensTest::Opponents;
    using ScreensTest::Options;
    using ScreensTest::Title;
    using ScreensTest::Variants;

    // The fonts start-up loads besides the fixture's, for the texts of the
    // table's opening and results; the tutorials seen, but for the states
    // that show them.
    void SetUp() override {
        kept_ = {ShowTutorial1, ShowTutorial2, ShowTutorial3, ShowTutorial4, ShowTutorial5};
        ScreensTest::SetUp();
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
        FontCalibri16 = pakManager->GetImageFont(u"calibri.ttf", 16, 4);
        BitMapFont25 = TBitmapFont::Create(ResourcesPath + u"font25", -1, 1, 0, u".png");
        BitMapFont45 = TBitmapFont::Create(ResourcesPath + u"font45", -1, 1, 0, u".png");
    }
    void TearDown() override {
        FontCalibri16.reset();
        BitMapFont25.reset();
        BitMapFont45.reset();
        ScreensTest::TearDown();
        // The flags are the settings' defaults for the tests that follow.
        std::tie(ShowTutorial1, ShowTutorial2, ShowTutorial3, ShowTutorial4, ShowTutorial5) = kept_;
    }

    // --- The title and its dialogs ---

    // Anna is remembered; the other players have profiles of their own.
    void StartOnTitle(int otherPlayers = 0, int savedGame = 0) {
        const char* others[] = {"Bob", "Cleo", "Dora", "Emil", "Frida", "Gustav", "Hanna", "Ivo"};
        WriteProfile("Anna", savedGame);
        for (int i = 0; i < otherPlayers; ++i) WriteProfile(others[i]);
        Remember(u"Anna");
        StartUp();
        // The logo has grown in.
        Run(1300);
    }
    void TitleMenu() {
        StartOnTitle();
        Hover(Title()->Menu, u"play");
    }
    void ContinueQuestion() {
        StartOnTitle(0, 1);
        Click(Title()->Menu, u"play");
        Run(100);
    }
    void NamePrompt() {
        StartUp();
        Run(200);
        TypeText(u"zoe");
    }
    // Seven players, the most the manager lets the title keep.
    void PlayerManager() {
        StartOnTitle(6);
        Click(Title()->Menu, u"changeplayer");
        Run(100);
    }
    void NewPlayerPrompt() {
        StartOnTitle(5);
        Click(Title()->Menu, u"changeplayer");
        Run(100);
        Click(Title()->PlayerManager->Menu, u"Create");
        Run(100);
        TypeText(u"zoe");
    }

    // --- Options and high scores ---

    void OptionsPage() {
        StartOnTitle();
        Press(79, u'o');
        EXPECT_TRUE(ReachScreen(OptionsScreen));
        Hover(Options()->Menu, u"ok");
    }
    void HighScoresOf(const char16_t* list) {
        StartOnTitle();
        // A long name with a three-digit score among the defaults.
        HighscoreListNormal->Insert(u"Maximilian", 312);
        HighscoreListBrenno->Insert(u"Maximilian", 512);
        Press(72, u'h');
        EXPECT_TRUE(ReachScreen(HighscoreScreen));
        Click(HighScores()->GameMenu, list);
        // The rows have slid in and turned white.
        Run(1600);
    }
    void HighScoresYatzy() { HighScoresOf(u"yatzy"); }
    void HighScoresBrenno() { HighScoresOf(u"brenno"); }
    void ClearQuestion() {
        HighScoresOf(u"yatzy");
        Click(HighScores()->Menu, u"clear");
        Run(50);
    }

    // --- Variant and opponents ---

    void VariantOver(const char16_t* button) {
        StartOnTitle();
        Click(Title()->Menu, u"play");
        EXPECT_TRUE(ReachScreen(PlayScreen));
        Hover(Variants()->GameMenu, button);
    }
    void VariantYatzy() { VariantOver(u"modenormal"); }
    void VariantBrenno() { VariantOver(u"modebrenno"); }
    void OpponentsOver(const char16_t* button, int otherPlayers = 0) {
        StartOnTitle(otherPlayers);
        Click(Title()->Menu, u"play");
        EXPECT_TRUE(ReachScreen(PlayScreen));
        Click(Variants()->GameMenu, u"modenormal");
        EXPECT_TRUE(ReachScreen(OpponentScreen));
        Hover(Opponents()->GameMenu, button);
    }
    void OpponentsSolitaire() { OpponentsOver(u"opponent1"); }
    void OpponentsChoice() { OpponentsOver(u"opponent2"); }
    void OpponentsHumans() {
        OpponentsOver(u"opponent2", 3);
        Click(Opponents()->GameMenu, u"opponent2");
        Run(20);
        HeldClickAt(330, Opponents()->HumanNameListY + 15);
        Hover(Opponents()->HumanMenu, u"addplayer");
    }
    void OpponentsAddPlayer() {
        OpponentsHumans();
        Click(Opponents()->HumanMenu, u"addplayer");
        Run(50);
        TypeText(u"zoe");
        MoveTo(760, 300);
        Run(100);
    }
    void OpponentsComputers() {
        OpponentsOver(u"opponent2");
        Click(Opponents()->GameMenu, u"opponent2");
        Run(20);
        Click(Opponents()->HumanMenu, u"oktiny");
        Run(20);
        for (int tile : {0, 5}) HeldClickAt(TOpponentScreen::TileCentreX(tile), TOpponentScreen::TileTop(tile) + 60);
        Hover(Opponents()->ComputerMenu, u"playtiny");
    }

    // --- The table ---

    // Seat 0 is Anna; the others alternate between a player and a computer.
    void Table(int mode, int seats) {
        StartOnTitle();
        const char16_t* names[] = {u"Anna", u"Magnus", u"Bob", u"Lena"};
        gameplay.Clear();
        gameplay.currentMode = mode;
        gameplay.numPlayers = seats;
        for (int seat = 0; seat < seats; ++seat) {
            gameplay.players[seat]->name = names[seat];
            gameplay.players[seat]->isHuman = seat % 2 == 0 ? 1 : 0;
            gameplay.players[seat]->aiDifficulty = 1;
        }
        Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
        Game->DestinationTScreen = GameScreen;
        EXPECT_TRUE(ReachScreen(GameScreen));
        // The opening and the starting player's banner.
        for (int ms = 0; ms < 8000 && gameplay.state != TGamePlay::stateWaitForPlayer; ms += 5) Frame(5);
        EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer) << "the opening ended";
        MoveTo(760, 300);
        Run(2100);
    }
    // Cells of a game some rounds in, by seat; the sums follow.
    void FillCard(bool whole) {
        TScoreCard& card = *gameplay.scorecard;
        const bool brenno = gameplay.IsBrenno();
        for (int seat = 0; seat < gameplay.numPlayers; ++seat) {
            auto fill = [&](int category, int points) {
                if (whole || (category + seat) % 3 != 0) {
                    (brenno ? card.categoryPointsBrenno[category] : card.categoryPointsNormal[category])[seat] = points;
                }
            };
            for (int face = 1; face <= 6; ++face) fill(face, face * (3 + (seat + face) % 2));
            if (brenno) {
                const int lower[] = {12, 22, 30, 15, 20, 25, 15, 20, 21, 25, 33, 34, 27, 100};
                for (int i = 0; i < 14; ++i) fill(categoryBrennoOnePair + i, lower[i] - (i + seat) % 3);
                card.ReCalculateBrenno();
            } else {
                const int lower[] = {24, 22, 25, 30, 40, 23, 50};
                for (int i = 0; i < 7; ++i) fill(categoryThreeOfAKind + i, lower[i] - ((i + seat) % 3) * (i < 2 ? 4 : 0));
                card.ReCalculateNormal();
            }
        }
    }
    // A turn after its first throw, the card previewing the row under the
    // pointer.
    void MidGame(int mode) {
        Table(mode, 4);
        FillCard(false);
        Press(84, u't');
        Run(800);
        const TScoreCard& card = *gameplay.scorecard;
        const int category = mode == TGamePlay::modeBrenno ? categoryBrennoChance : categoryChance;
        MoveTo(card.ColumnCentre(0), card.RowTop(TScoreCard::CategoryToRow(category, gameplay.IsBrenno())) + 11);
        Run(100);
    }
    void MidGameYatzy() { MidGame(TGamePlay::modeNormal); }
    void MidGameBrenno() { MidGame(TGamePlay::modeBrenno); }
    void GameOver(int mode) {
        Table(mode, 4);
        FillCard(true);
        gameplay.StartGameOverState();
        // The ranking drops in, then the results stay with their menu.
        Run(2600);
        Hover(gameplay.GameOverMenu, u"playagain");
    }
    void GameOverYatzy() { GameOver(TGamePlay::modeNormal); }
    void GameOverBrenno() { GameOver(TGamePlay::modeBrenno); }
    void InGameMenu() {
        MidGameYatzy();
        Click(gameGUI->MainMenu, u"menu");
        Run(300);
        Hover(gameGUI->gameMenu->Menu, u"resume");
    }
    void QuitQuestion() {
        MidGameYatzy();
        Press(27);
        Run(50);
        MoveTo(760, 300);
        Run(50);
    }

    // --- The tutorial pages of a first game ---

    void FirstGame(int mode) {
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 1;
        Table(mode, 1);
    }
    void Throw() {
        Press(84, u't');
        Run(800);
    }
    void Tutorial1() { FirstGame(TGamePlay::modeNormal); }
    void Tutorial2() {
        FirstGame(TGamePlay::modeNormal);
        Throw();
    }
    void Tutorial3() {
        Tutorial2();
        Throw();
        Throw();
        const TScoreCard& card = *gameplay.scorecard;
        MoveTo(card.ColumnCentre(0), card.RowTop(TScoreCard::CategoryToRow(categoryChance, 0)) + 11);
        Run(100);
    }
    void Tutorial4() { FirstGame(TGamePlay::modeBrenno); }
    void Tutorial5() {
        Tutorial2();
        const TScoreCard& card = *gameplay.scorecard;
        ClickAt(card.ColumnCentre(0), card.RowTop(TScoreCard::CategoryToRow(categoryChance, 0)) + 11);
        Run(1200);
        MoveTo(760, 300);
        Run(100);
    }

    // --- Helpers ---

    // The pointer rests over the button until its hover growth is full.
    void Hover(const std::shared_ptr<TMenu>& menu, const String& name) {
        auto button = menu ? menu->FindButton(name) : nullptr;
        if (!button) {
            ADD_FAILURE() << "no button " << platform::ToUtf8(name);
            return;
        }
        MoveTo(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
        Run(300);
    }
    static Menus Those(std::initializer_list<std::shared_ptr<TMenu>> menus) {
        Menus found;
        for (const auto& menu : menus)
            if (menu) found.push_back(menu);
        return found;
    }
    static std::shared_ptr<TMenu> MenuOf(const std::shared_ptr<TDialog>& dialog) {
        return dialog ? dialog->Menu : nullptr;
    }
    static std::shared_ptr<TMenu> MenuOf(const std::shared_ptr<QVTutorial>& tutorial) {
        return tutorial ? tutorial->menu : nullptr;
    }

private:
    std::tuple<int, int, int, int, int> kept_;
};

}  // namespace screentest
