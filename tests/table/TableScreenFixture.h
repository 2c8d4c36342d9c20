#pragma once
// The table screen as the game runs it: made current through the core's
// screen switch, every tick through the core (event drain, global keys,
// fade, the screen's logic) with the headless clock, event pump and
// recording display, and the generated pictures, menus and sounds. The
// title and opponents screens are bare screens the table can leave for.
#include <memory>
#include <string>
#include <vector>

#include "app/LoadingLists.h"
#include "core/Globals.h"
#include "core/TGameFade.h"
#include "graphics/TParticleList.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "resources/TPakFileManager.h"
#include "table/Categories.h"
#include "table/Globals.h"
#include "table/TGameGUI.h"
#include "table/TGameMenu.h"
#include "table/TGamePlay.h"
#include "table/TGameScreen.h"
#include "table/TState.h"
#include "widgets/TButton.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TMenu.h"
#include "widgets/WidgetFixture.h"

namespace tabletest {

class TableScreenTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        widgettest::WidgetTest::SetUp();
        UseDialogs();
        pakManager = TPakFileManager::Create(Game->DataPrefix + u"data/resources/", u".pak");
        LoadSounds();
        LoadImages();
        LoadPak();
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
        CurrentBackground = 0;
        // config.ini in the scratch data folder.
        ConfigIni->FileName = Game->SubPath + u"config";
        TitleScreen = std::make_shared<TScreen>();
        OpponentScreen = std::make_shared<TScreen>();
        GameScreen = std::make_shared<TGameScreen>();
    }
    void TearDown() override {
        gameplay.Clear();
        for (auto& player : gameplay.players) *player = TPlayer{};
        gameGUI.reset();
        VictoryParticles.reset();
        TitleScreen.reset();
        OpponentScreen.reset();
        GameScreen.reset();
        pakManager.reset();
        for (const auto& bank : {imagesGameplay, imagesDice, imagesOppScreen, imagesScorecard}) bank->clear();
        widgettest::WidgetTest::TearDown();
    }

    // Seats as the set-up screens leave them (1 human, 0 computer), then
    // the table screen through the core's switch and its fade-in.
    void OpenTable(int mode, const std::vector<int>& humans) {
        gameplay.Clear();
        gameplay.currentMode = mode;
        gameplay.numPlayers = static_cast<int>(humans.size());
        for (std::size_t seat = 0; seat < humans.size(); ++seat) {
            gameplay.players[seat]->isHuman = humans[seat];
            gameplay.players[seat]->name = u"Seat" + String(1, static_cast<char16_t>(u'0' + seat));
        }
        Game->DestinationTScreen = GameScreen;
        GameScreen->PreStart();
        ASSERT_EQ(Game->CurrentTScreen, GameScreen);
        Ticks(101);
        ASSERT_EQ(Game->GameFade->Active, 0);
    }
    // Ticks until the condition holds; false when it never did.
    bool TickUntil(const std::function<bool()>& done, int limit = 4000) {
        for (int i = 0; i < limit && !done(); ++i) Tick();
        return done();
    }
    bool Playing() { return TickUntil([] { return gameplay.state == TGamePlay::stateWaitForPlayer; }); }

    // The middle of a menu's button, and a click there in the next tick.
    static std::pair<int, int> Middle(const TMenu& menu, const String& name) {
        const auto button = menu.FindButton(name);
        EXPECT_TRUE(button) << platform::ToUtf8(name);
        if (!button) return {0, 0};
        return {static_cast<int>(button->x + button->w / 2), static_cast<int>(button->y + button->h / 2)};
    }
    void ClickButton(const TMenu& menu, const String& name) {
        const auto [x, y] = Middle(menu, name);
        ClickAt(x, y);
        Tick();
    }
    void ClickMenuButton() { ClickButton(*gameGUI->MainMenu, u"menu"); }
    void ClickPauseMenu(const String& name) { ClickButton(*gameGUI->gameMenu->Menu, name); }
    void ClickThrow() {
        ClickAt(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
        Tick();
    }
    void PressKey(int key) {
        Key(key);
        Tick();
    }
};

}  // namespace tabletest
