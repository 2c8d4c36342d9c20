/*
 * Makes the seven screen objects and stores them in globals; calling it again would replace them
 * all.
 */
#include "app/Screens.h"

#include "app/LoadingLists.h"
#include "core/Globals.h"
#include "screens/THighScoreScreen.h"
#include "screens/TLoadScreen.h"
#include "screens/TOpponentScreen.h"
#include "screens/TOptionsScreen.h"
#include "screens/TPlayScreen.h"
#include "screens/TTitleScreen.h"
#include "table/Globals.h"
#include "table/TGameScreen.h"

int CreateScreens() {
    TitleScreen = std::make_shared<TTitleScreen>();
    GameScreen = std::make_shared<TGameScreen>();
    PlayScreen = std::make_shared<TPlayScreen>();
    OptionsScreen = std::make_shared<TOptionsScreen>();
    OpponentScreen = std::make_shared<TOpponentScreen>();
    HighscoreScreen = std::make_shared<THighScoreScreen>();
    auto load = std::make_shared<TLoadScreen>();
    // Just the pointer to the free function is stored here; nothing is loaded until the screen
    // calls it.
    load->LoadBehindBar = LoadBehindBar;
    LoadScreen = load;
    return 0;
}
