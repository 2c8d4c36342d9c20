#pragma once
// The game as start-up leaves it on the title, on the real window: every
// picture, sound and font loaded by the start-up's own lists, the title
// picture current. And the scenes drawn on top of it: the table in the
// middle of a game with a preview on the card. For the frame benchmark and
// the window tests that look at a whole frame.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/LoadingLists.h"
#include "app/Screens.h"
#include "audio/Globals.h"
#include "audio/TSoundBank.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "resources/TGameText.h"
#include "resources/TPakFileManager.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGameGUI.h"
#include "table/TGamePlay.h"
#include "table/TPlayerInput.h"
#include "table/TScoreCard.h"

namespace startedgame {

inline const std::string resources = ZM_RESOURCES_DIR;

// A screen that draws what its scene says.
class SceneScreen : public TScreen {
public:
    explicit SceneScreen(std::function<void()> draw) : draw_(std::move(draw)) { name = u"scene"; }
    int Draw() override {
        draw_();
        return 0;
    }

private:
    std::function<void()> draw_;
};

// Brings the game there once per process, with the application object
// given; false without a display.
inline bool StartGame(const std::shared_ptr<TQuorvanelGame>& game) {
    static bool started = false;
    static bool ok = false;
    if (started) return ok;
    started = true;
    const std::string home = (std::filesystem::temp_directory_path() / "zm-frame-bench").string();
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (!platform::InstallRealServices()) return false;
    platform::InstallAudioDriver(std::make_unique<platform::SilentAudioDriver>());
    platform::SetMaskColor(250, 95, 225);
    Game = game;
    Game->FullScreen = 0;
    Game->FadeMouse = 1;
    Game->DataPrefix = platform::FromUtf8(resources + "/");
    Game->SetDefaultPaths();
    // A player of an earlier run, so that the title opens on its menu.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home + "/profiles");
    Game->ProfilePath = platform::FromUtf8(home + "/profiles/");
    platform::WriteFileAtomic(home + "/profiles/Ada.dat", std::string("\1\0\0\0\0\0\0\0\2\0\0\0", 12));
    Game->ProfileName = u"Ada";
    zmouse = std::make_shared<QVMouse>();
    CreateScreens();
    platform::GetDisplay().SetTitle(u"Zellomar");
    if (!platform::GetDisplay().Open(800, 600, 0, 60)) return false;
    ResourcesPath = Game->DataPrefix + u"data/resources/";
    pakManager = TPakFileManager::Create(ResourcesPath, u".pak");
    BitMapFont20 = TBitmapFont::Create(ResourcesPath + u"font20", -1, 1, 0, u".png");
    GameText = TGameText::Create(u"gametext.txt");
    images->SetPath(Game->ImagePath);
    sounds->SetPath(Game->SoundPath);
    platform::AutoMidHandle(true);
    LoadData();           // the title picture, the pointer, the paused picture
    Game->ScreenDraw();   // the load screen's frame loads everything else and starts the title
    Game->Mouse->x = 420;
    Game->Mouse->y = 330;
    ok = true;
    return ok;
}

// A four-seat game some rounds in: seat 0 (a human) to play with the dice
// landed, the card previewing Four of a Kind under the pointer.
inline void SetUpTable() {
    gameplay.Clear();
    gameplay.currentMode = TGamePlay::modeNormal;
    gameplay.numPlayers = 4;
    const char16_t* names[] = {u"Ada", u"Basil", u"Clara", u"Dorian"};
    for (int seat = 0; seat < numSeats; ++seat) {
        gameplay.players[seat]->name = names[seat];
        gameplay.players[seat]->isHuman = seat % 2 == 0 ? 1 : 0;
    }
    gameplay.Init();
    gameplay.state = TGamePlay::stateWaitForPlayer;
    TScoreCard& card = *gameplay.scorecard;
    const int filled[][5] = {{categoryOnes, 3, 2, -1, 1},       {categoryTwos, -1, 6, 4, 8},
                             {categoryThrees, 9, -1, 12, 6},    {categoryFives, -1, 20, 15, 10},
                             {categorySixes, 24, 18, 30, -1},   {categoryFullHouse, 25, -1, 0, 25},
                             {categorySmallStraight, 30, 30, -1, 0}, {categoryChance, -1, 23, 21, 19}};
    for (const auto& row : filled)
        for (int seat = 0; seat < numSeats; ++seat) card.categoryPointsNormal[row[0]][seat] = row[seat + 1];
    card.ReCalculateNormal();
    gameplay.currentPlayer = 0;
    const char* faces = "44424";
    for (int i = 0; i < gameplay.numDice; ++i) {
        TDie& die = *gameplay.dice[i];
        die.number = faces[i] - '0';
        die.state = TDie::stateOnTable;
        die.x = die.goalx = static_cast<float>(tableSpotX[i]);
        die.y = die.goaly = static_cast<float>(tableSpotY[i]);
        die.image = imagesDice->Find(u"die" + ccIntToString(die.number));
    }
    gameplay.hasThrownThisRound = 1;
    gameplay.numThrows = 1;
    card.showScore = categoryFourOfAKind;
    card.showdescription = categoryFourOfAKind;
    zmouse->x = card.posx + 110;
    zmouse->y = card.RowTop(TScoreCard::CategoryToRow(categoryFourOfAKind, 0)) + 11;
    Game->Mouse->x = zmouse->x;
    Game->Mouse->y = zmouse->y;
}

// The table as its screen draws it over its cleared screen: the table's
// own drawing (background, card with the preview, panels, throw button,
// dice, description plate) and its overlay with the menu button.
inline void DrawTable() {
    platform::Renderer& gfx = ccRenderer();
    if (!gameGUI) {
        gameGUI = std::make_shared<TGameGUI>();
        gameGUI->Load();
    }
    gfx.SetClsColor(0, 0, 0);
    gfx.Cls();
    gfx.SetBlend(blendAlpha);
    gameplay.Draw();
    gameGUI->Draw();
}

}  // namespace startedgame
