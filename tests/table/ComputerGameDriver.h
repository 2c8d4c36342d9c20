#pragma once
// Whole games of four computer seats on a headless table, driven tick by
// tick through the table's real logic with nothing drawn: the soak test and
// the benchmark both play them. Kept free of the test framework so that the
// benchmark can use it too.
#include <array>
#include <memory>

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
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TPlayer.h"
#include "table/TScoreCard.h"
#include "table/TState.h"

namespace computergame {

// The table as the table screen leaves it for play, without a window: the
// application object at normal speed, whole ticks, no tutorials, no profile
// and no high-score list to write, plain pictures for the dice. Restores
// what it replaced when it goes.
class HeadlessTable {
public:
    explicit HeadlessTable(int seed) {
        auto services = platform::InstallHeadlessServices();
        services.display->Open(800, 600, 0, 60);
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        Game->CurrentSpeed = 1.0f;
        // The game-over menu's buttons and their sounds.
        Game->DataPrefix = platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/");
        const String data = Game->DataPrefix + u"data/";
        Game->SetSoundPath(data + u"sound");
        Game->SetMenuPath(data + u"menus");
        Delta = 1.0f;
        savedMouse_ = zmouse;
        zmouse = std::make_shared<QVMouse>();
        Keys.fill(0);
        savedProfile_ = currentProfile;
        currentProfile.reset();
        savedNormalList_ = HighscoreListNormal;
        savedBrennoList_ = HighscoreListBrenno;
        HighscoreListNormal.reset();
        HighscoreListBrenno.reset();
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
        platform::SeedRnd(seed);
        for (char16_t face = u'1'; face <= u'6'; ++face) {
            const String name = String(u"DIE") + face;
            auto picture = platform::Image::FromPixmap(platform::Pixmap(64, 64, 0xFFFFFFFFu));
            (*imagesDice)[name] = TGameImage::CreateFromImage(picture, name, 1);
        }
        for (char16_t n = u'1'; n <= u'4'; ++n) {
            const String name = String(u"GAMESCREEN") + n;
            auto picture = platform::Image::FromPixmap(platform::Pixmap(8, 8, 0xFF204020u));
            (*images)[name] = TGameImage::CreateFromImage(picture, name, 1);
        }
        states.ClearAll();
    }
    ~HeadlessTable() {
        gameplay.Clear();
        gameplay.bonusCounter = 0.0f;
        gameplay.bonusMessageStage = 0;
        for (auto& player : gameplay.players) *player = TPlayer{};
        imagesDice->clear();
        images->clear();
        currentProfile = savedProfile_;
        HighscoreListNormal = savedNormalList_;
        HighscoreListBrenno = savedBrennoList_;
        zmouse = savedMouse_;
        Game = savedGame_;
    }
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

private:
    std::shared_ptr<TGame> savedGame_;
    std::shared_ptr<QVMouse> savedMouse_;
    std::shared_ptr<QVProfile> savedProfile_;
    std::shared_ptr<TVeviduHighScoreList> savedNormalList_;
    std::shared_ptr<TVeviduHighScoreList> savedBrennoList_;
};

struct Result {
    // The game reached its end (the game-over state) within the budget.
    bool finished = false;
    int ticks = 0;
    // Turns played and the longest of them, in ticks.
    int turns = 0;
    int longestTurn = 0;
    std::array<int, numSeats> scores{};
};

// Sets up a game of four computer seats of the given levels (0 the weaker,
// 1 the stronger) as the set-up screens do, and ticks it until the game is
// over or the tick budget is spent.
inline Result Play(int mode, const std::array<int, numSeats>& levels, int tickBudget) {
    gameplay.Clear();
    gameplay.currentMode = mode;
    gameplay.numPlayers = numSeats;
    for (int seat = 0; seat < numSeats; ++seat) {
        gameplay.players[seat]->isHuman = 0;
        gameplay.players[seat]->aiDifficulty = levels[seat];
    }
    gameplay.Init();

    Result result;
    int turnStart = 0;
    int seat = gameplay.currentPlayer;
    while (result.ticks < tickBudget) {
        gameplay.Logic();
        ++result.ticks;
        const bool over = gameplay.state == TGamePlay::stateStartGameOver;
        if (gameplay.currentPlayer != seat || over) {
            ++result.turns;
            if (result.ticks - turnStart > result.longestTurn) result.longestTurn = result.ticks - turnStart;
            turnStart = result.ticks;
            seat = gameplay.currentPlayer;
        }
        if (over) {
            result.finished = true;
            break;
        }
    }
    for (int s = 0; s < numSeats; ++s) result.scores[s] = gameplay.players[s]->score;
    return result;
}

// Starts a game and leaves it after the given number of ticks, as a player
// who quits to the menu does; the table keeps whatever the computer players
// had decided by then.
inline void Abandon(int mode, const std::array<int, numSeats>& levels, int ticks) {
    Play(mode, levels, ticks);
}

}  // namespace computergame
