#pragma once
// The states of ScreenStates.h as a list: for each, how it is reached, the
// button menus in front (their buttons must not grow into each other),
// what the panel or dimming in front must hide, the plates and pictures
// that keep apart, and checks of the state's own. The layout test checks
// every state from its recorded frame; the window test draws each and
// saves it.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DrawnFrame.h"
#include "ScreenStates.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TBox.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TSprite.h"
#include "widgets/TListBox.h"

namespace screentest {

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

inline Menus GameOverMenus() { return ScreenStates::Those({gameGUI->MainMenu, gameplay.GameOverMenu}); }
// The ranking's rows and the game-over menu's panel below them.
inline const std::vector<std::pair<const char16_t*, const char16_t*>> kRanking = {
    {u"NAMEBACKGROUND", u"ENDLEVELBACK"}, {u"NAMEBACKGROUND1ST", u"ENDLEVELBACK"}};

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
        {.name = "table-yatzy-game-over", .reach = &S::GameOverYatzy, .front = GameOverMenus, .apart = kRanking},
        {.name = "table-brenno-game-over", .reach = &S::GameOverBrenno, .front = GameOverMenus, .apart = kRanking},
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
