#pragma once
// Every screen and dialog a player meets, reached the way a player reaches
// it: the game started as start-up leaves it, then clicks, keys and the
// headless clock. Each state names the button menus in front (their
// buttons must not grow into each other) and the menus a dialog or panel
// in front is there to hide. The layout test checks these states from the
// recorded frame; the window test draws the same states and saves them.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DrawnFrame.h"
#include "ScreensFixture.h"
#include "core/Input.h"
#include "graphics/TAnimation.h"
#include "resources/QVPlayerManager.h"
#include "rules/Categories.h"
#include "rules/TDie.h"
#include "rules/TPlayer.h"
#include "rules/TScoreCard.h"
#include "screens/TDialogYesNoModified.h"
#include "table/TGameGUI.h"
#include "table/TGameMenu.h"
#include "widgets/QVTutorial.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TListBox.h"
#include "graphics/TBox.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TSprite.h"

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
    // table's opening and results.
    void SetUp() override {
        ScreensTest::SetUp();
        FontCalibri16 = pakManager->GetImageFont(u"calibri.ttf", 16, 4);
        BitMapFont25 = TBitmapFont::Create(ResourcesPath + u"font25", -1, 1, 0, u".png");
        BitMapFont45 = TBitmapFont::Create(ResourcesPath + u"font45", -1, 1, 0, u".png");
    }
    void TearDown() override {
        FontCalibri16.reset();
        BitMapFont25.reset();
        BitMapFont45.reset();
        ScreensTest::TearDown();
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
        ReachScreen(OptionsScreen);
        Hover(Options()->Menu, u"ok");
    }
    void HighScoresOf(const char16_t* list) {
        StartOnTitle();
        // A long name with a three-digit score among the defaults.
        HighscoreListNormal->Insert(u"Maximilian", 312);
        HighscoreListBrenno->Insert(u"Maximilian", 512);
        Press(72, u'h');
        ReachScreen(HighscoreScreen);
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
        ReachScreen(PlayScreen);
        Hover(Variants()->GameMenu, button);
    }
    void VariantYatzy() { VariantOver(u"modenormal"); }
    void VariantBrenno() { VariantOver(u"modebrenno"); }
    void OpponentsOver(const char16_t* button, int otherPlayers = 0) {
        StartOnTitle(otherPlayers);
        Click(Title()->Menu, u"play");
        ReachScreen(PlayScreen);
        Click(Variants()->GameMenu, u"modenormal");
        ReachScreen(OpponentScreen);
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
        ReachScreen(GameScreen);
        // The opening and the starting player's banner.
        for (int ms = 0; ms < 8000 && gameplay.state != TGamePlay::stateWaitForPlayer; ms += 5) Frame(5);
        MoveTo(760, 300);
        Run(2100);
    }
    // Cells of a game some rounds in, by seat; the sums follow.
    void FillCard(bool whole) {
        TScoreCard& card = *gameplay.scorecard;
        const bool brenno = gameplay.IsBrenno();
        for (int seat = 0; seat < gameplay.numPlayers; ++seat) {
            int n = seat;
            auto fill = [&](int category, int points) {
                if (whole || (category + seat) % 3 != 0) {
                    (brenno ? card.categoryPointsBrenno[category] : card.categoryPointsNormal[category])[seat] = points;
                }
            };
            for (int face = 1; face <= 6; ++face) fill(face, face * (3 + (n + face) % 2));
            if (brenno) {
                const int lower[] = {12, 22, 30, 15, 20, 25, 15, 20, 21, 25, 33, 34, 27, 100};
                for (int i = 0; i < 14; ++i) fill(categoryBrennoOnePair + i, lower[i] - (i + n) % 3);
                card.ReCalculateBrenno();
            } else {
                const int lower[] = {24, 22, 25, 30, 40, 23, 50};
                for (int i = 0; i < 7; ++i) fill(categoryThreeOfAKind + i, lower[i] - ((i + n) % 3) * (i < 2 ? 4 : 0));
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
};

using Frame = std::vector<platform::DrawCall>;
using Pictures = std::vector<const platform::Image*>;

// One state: how to reach it, the menus in front (no button grows into
// another), what the panel or dimming in front must hide, the plates the
// buttons in front keep off, and checks of the state's own.
struct ScreenState {
    const char* name;
    void (ScreenStates::*reach)();
    std::function<Menus()> front;
    std::function<Menus()> hidden = [] { return Menus{}; };
    std::function<Pictures()> covered = [] { return Pictures{}; };
    std::vector<const char16_t*> plates = {};
    // Bank pictures that stand side by side and must not overlap.
    std::vector<std::pair<const char16_t*, const char16_t*>> apart = {};
    void (*extra)(const Frame&) = nullptr;
};

inline std::ostream& operator<<(std::ostream& out, const ScreenState& state) { return out << state.name; }

// The screen rectangle of a text draw.
inline Box TextBox(const platform::DrawCall& call) { return {call.x, call.y, call.x + call.w, call.y + call.h}; }

// The manager's names stand inside its list box.
inline void NamesInTheListBox(const Frame& frame) {
    const auto& list = *ScreenStates::Title()->PlayerManager->ListBox;
    const Box box{list.Box->X, list.Box->Y, list.Box->X + list.Box->W, list.Box->Y + list.Box->H};
    std::set<String> names;
    for (const auto& call : frame) {
        if (call.kind != platform::DrawCall::Text) continue;
        if (std::find(list.Strings.begin(), list.Strings.end(), call.text) == list.Strings.end()) continue;
        names.insert(call.text);
        const Box text = TextBox(call);
        EXPECT_TRUE(text.y0 >= box.y0 && text.y1 <= box.y1)
            << platform::ToUtf8(call.text) << " at " << text << " stands outside the list box " << box;
    }
    EXPECT_EQ(names.size(), list.Strings.size()) << "every name drawn";
}

// The screen box of the last draw of a picture; empty when it is not drawn.
inline Box LastDrawOf(const Frame& frame, const platform::Image* picture) {
    Box shown;
    for (const auto& call : frame)
        if (call.image == picture) shown = InkOnScreen(call, 128);
    return shown;
}

// A panel hides each row wholly or not at all.
inline void ExpectRowsUncut(const std::vector<std::pair<std::string, Box>>& rows, const Box& panel) {
    ASSERT_FALSE(panel.Empty()) << "the panel is drawn";
    for (const auto& [name, row] : rows) {
        const bool inside = row.y0 >= panel.y0 && row.y1 <= panel.y1;
        const bool outside = row.y1 <= panel.y0 || row.y0 >= panel.y1;
        EXPECT_TRUE(inside || outside) << name << " at " << row << " is cut by the edge of the panel at " << panel;
    }
}

// The name prompt over the player manager leaves no name half hidden.
inline void PromptCutsNoName(const Frame& frame) {
    const auto& manager = *ScreenStates::Title()->PlayerManager;
    const auto& names = manager.ListBox->Strings;
    std::vector<std::pair<std::string, Box>> rows;
    for (const auto& call : frame)
        if (call.kind == platform::DrawCall::Text && std::find(names.begin(), names.end(), call.text) != names.end())
            rows.emplace_back(platform::ToUtf8(call.text), TextBox(call));
    ExpectRowsUncut(rows, LastDrawOf(frame, manager.EnterName->Background.get()));
}

// The same over the opponents' list, whose rows are the tick boxes and the
// names beside them, 22 px apart.
inline void NameDialogCutsNoRow(const Frame& frame) {
    const auto& screen = *ScreenStates::Opponents();
    const platform::Image* font = BitMapFont20->Image.get();
    const platform::Image* tick = imagesOppScreen->Find(u"opptick")->image.get();
    std::vector<std::pair<std::string, Box>> rows;
    for (std::size_t i = 0; i < screen.userNames.size(); ++i) {
        const float top = float(screen.HumanNameListY + 22 * int(i));
        Box row{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& call : frame) {
            if (call.image != font && call.image != tick) continue;
            if (call.image == font && (call.y < top - 1 || call.y >= top + 21 || call.x < 300)) continue;
            const Box ink = InkOnScreen(call, 128);
            if (ink.Empty() || (call.image == tick && (ink.y1 <= top || ink.y0 >= top + 22))) continue;
            row = {std::min(row.x0, ink.x0), std::min(row.y0, ink.y0), std::max(row.x1, ink.x1),
                   std::max(row.y1, ink.y1)};
        }
        EXPECT_FALSE(row.Empty()) << "row " << i << " is drawn";
        rows.emplace_back(platform::ToUtf8(screen.userNames[i]), row);
    }
    ExpectRowsUncut(rows, LastDrawOf(frame, screen.EnterName->Background.get()));
}

// "addplayer" stands in the middle of the screen, over the row it belongs to.
inline void AddPlayerInTheMiddle(const Frame&) {
    const auto button = ScreenStates::Opponents()->HumanMenu->FindButton(u"addplayer");
    ASSERT_TRUE(button && button->image);
    const Box ink = InkOf(*button->image->image, 0, 128);
    const float middle = button->x + (ink.x0 + ink.x1) / 2;
    EXPECT_NEAR(middle, 400.0f, 1.0f) << "Add Player is off the middle";
}

// The note under the quit question stands inside the question's panel.
inline void NoteInsideTheQuestion(const Frame& frame) {
    const platform::Image* panel = gameGUI->QuitInput->Background.get();
    const platform::Image* font = BitMapFont20->Image.get();
    std::size_t first = frame.size();
    for (std::size_t i = 0; i < frame.size(); ++i)
        if (frame[i].image == panel) first = i;
    ASSERT_LT(first, frame.size()) << "the question's panel is drawn";
    const Box shown = InkOnScreen(frame[first], 128);
    int glyphs = 0;
    for (std::size_t i = first + 1; i < frame.size(); ++i) {
        if (frame[i].image != font) continue;
        const Box ink = InkOnScreen(frame[i], 1);
        if (ink.Empty()) continue;
        ++glyphs;
        // Clear of the panel's wooden frame, too.
        EXPECT_TRUE(ink.x0 >= shown.x0 + 16 && ink.x1 <= shown.x1 - 16 && ink.y0 >= shown.y0 && ink.y1 <= shown.y1)
            << "a letter of the note at " << ink << " stands outside the panel " << shown;
    }
    EXPECT_GT(glyphs, 0) << "the note is drawn";
}

inline Pictures TitleLogo() { return {ScreenStates::Title()->Header->image->image.get()}; }

inline const std::vector<ScreenState>& AllScreenStates() {
    using S = ScreenStates;
    static const std::vector<ScreenState> states = {
        {.name = "title", .reach = &S::TitleMenu, .front = [] { return S::Those({S::Title()->Menu}); }},
        {.name = "title-continue",
         .reach = &S::ContinueQuestion,
         .front = [] { return S::Those({S::MenuOf(S::Title()->ContinueInput)}); },
         .hidden = [] { return S::Those({S::Title()->Menu}); }},
        {.name = "title-name-prompt",
         .reach = &S::NamePrompt,
         .front = [] { return S::Those({S::MenuOf(S::Title()->EnterName)}); }},
        {.name = "title-player-manager",
         .reach = &S::PlayerManager,
         .front = [] { return S::Those({S::MenuOf(S::Title()->PlayerManager)}); },
         .covered = TitleLogo,
         .extra = NamesInTheListBox},
        // The manager's own row stays undimmed under its prompt: its set-up
        // asks for no dimming.
        {.name = "title-new-player",
         .reach = &S::NewPlayerPrompt,
         .front = [] { return S::Those({S::MenuOf(S::Title()->PlayerManager->EnterName)}); },
         .covered = TitleLogo,
         .extra = PromptCutsNoName},
        {.name = "options",
         .reach = &S::OptionsPage,
         .front = [] { return S::Those({S::Options()->Menu, S::Options()->OptionsMenu}); }},
        {.name = "highscores-yatzy",
         .reach = &S::HighScoresYatzy,
         .front = [] { return S::Those({S::HighScores()->Menu, S::HighScores()->GameMenu}); }},
        {.name = "highscores-brenno",
         .reach = &S::HighScoresBrenno,
         .front = [] { return S::Those({S::HighScores()->Menu, S::HighScores()->GameMenu}); }},
        // The factories' question panel is the one every question shares, and
        // no question dims what lies around it.
        {.name = "highscores-clear",
         .reach = &S::ClearQuestion,
         .front = [] { return S::Those({S::MenuOf(S::HighScores()->ClearHighscore)}); }},
        {.name = "variant-yatzy",
         .reach = &S::VariantYatzy,
         .front = [] { return S::Those({S::Variants()->MainMenu, S::Variants()->GameMenu}); },
         .plates = {u"TEXTBACK"}},
        {.name = "variant-brenno",
         .reach = &S::VariantBrenno,
         .front = [] { return S::Those({S::Variants()->MainMenu, S::Variants()->GameMenu}); },
         .plates = {u"TEXTBACK"}},
        {.name = "opponents-solitaire",
         .reach = &S::OpponentsSolitaire,
         .front = [] { return S::Those({S::Opponents()->MainMenu, S::Opponents()->GameMenu}); },
         .plates = {u"TEXTBACK"}},
        {.name = "opponents-choice",
         .reach = &S::OpponentsChoice,
         .front = [] { return S::Those({S::Opponents()->MainMenu, S::Opponents()->GameMenu}); },
         .plates = {u"TEXTBACK"}},
        {.name = "opponents-humans",
         .reach = &S::OpponentsHumans,
         .front = [] { return S::Those({S::Opponents()->MainMenu, S::Opponents()->HumanMenu}); },
         .hidden = [] { return S::Those({S::Opponents()->GameMenu}); },
         .extra = AddPlayerInTheMiddle},
        // The step's buttons lie over the name dialog.
        {.name = "opponents-add-player",
         .reach = &S::OpponentsAddPlayer,
         .front =
             [] {
                 return S::Those({S::Opponents()->MainMenu, S::Opponents()->HumanMenu,
                                  S::MenuOf(S::Opponents()->EnterName)});
             },
         .hidden = [] { return S::Those({S::Opponents()->GameMenu}); },
         .extra = NameDialogCutsNoRow},
        {.name = "opponents-computers",
         .reach = &S::OpponentsComputers,
         .front = [] { return S::Those({S::Opponents()->MainMenu, S::Opponents()->ComputerMenu}); },
         .hidden = [] { return S::Those({S::Opponents()->GameMenu}); }},
        {.name = "table-yatzy", .reach = &S::MidGameYatzy, .front = [] { return S::Those({gameGUI->MainMenu}); }},
        {.name = "table-brenno", .reach = &S::MidGameBrenno, .front = [] { return S::Those({gameGUI->MainMenu}); }},
        {.name = "table-yatzy-game-over",
         .reach = &S::GameOverYatzy,
         .front = [] { return S::Those({gameGUI->MainMenu, gameplay.GameOverMenu}); },
         .apart = {{u"NAMEBACKGROUND", u"ENDLEVELBACK"}, {u"NAMEBACKGROUND1ST", u"ENDLEVELBACK"}}},
        {.name = "table-brenno-game-over",
         .reach = &S::GameOverBrenno,
         .front = [] { return S::Those({gameGUI->MainMenu, gameplay.GameOverMenu}); },
         .apart = {{u"NAMEBACKGROUND", u"ENDLEVELBACK"}, {u"NAMEBACKGROUND1ST", u"ENDLEVELBACK"}}},
        {.name = "table-menu",
         .reach = &S::InGameMenu,
         .front = [] { return S::Those({gameGUI->gameMenu->Menu}); },
         .hidden = [] { return S::Those({gameGUI->MainMenu}); }},
        // The menu button stays drawn, inactive, under the question.
        {.name = "table-quit",
         .reach = &S::QuitQuestion,
         .front = [] { return S::Those({S::MenuOf(gameGUI->QuitInput)}); },
         .extra = NoteInsideTheQuestion},
        {.name = "tutorial-1", .reach = &S::Tutorial1, .front = [] { return S::Those({gameGUI->MainMenu}); }},
        {.name = "tutorial-2", .reach = &S::Tutorial2, .front = [] { return S::Those({gameGUI->MainMenu}); }},
        {.name = "tutorial-3", .reach = &S::Tutorial3, .front = [] { return S::Those({gameGUI->MainMenu}); }},
        {.name = "tutorial-4",
         .reach = &S::Tutorial4,
         .front = [] { return S::Those({gameGUI->MainMenu, S::MenuOf(gameplay.tutorial4)}); }},
        {.name = "tutorial-5",
         .reach = &S::Tutorial5,
         .front = [] { return S::Those({gameGUI->MainMenu, S::MenuOf(gameplay.tutorial5)}); }},
    };
    return states;
}

}  // namespace screentest
