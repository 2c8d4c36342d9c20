/*
 * Holds the screen objects and the flags of a continued game, and makes all the screens in one
 * call. The pointers are null until CreateScreens has run, and a second call would replace every
 * screen with a new object.
 */
#include "screens/Globals.h"

#include "screens/THighScoreScreen.h"
#include "screens/TLoadScreen.h"
#include "screens/TOpponentScreen.h"
#include "screens/TOptionsScreen.h"
#include "screens/TPlayScreen.h"
#include "screens/TTitleScreen.h"
#include "table/Globals.h"
#include "table/TGameScreen.h"

// Both flags start at 0, so no saved game is continued until one is set.
int LoadSaveProgress = 0;
int ShouldLoadProgress = 0;

std::shared_ptr<TScreen> TitleScreen;
std::shared_ptr<TScreen> PlayScreen;
std::shared_ptr<TScreen> OptionsScreen;
std::shared_ptr<TScreen> OpponentScreen;
std::shared_ptr<TScreen> HighscoreScreen;
std::shared_ptr<TScreen> LoadScreen;

int CreateScreens() {
    TitleScreen = std::make_shared<TTitleScreen>();
    GameScreen = std::make_shared<TGameScreen>();
    PlayScreen = std::make_shared<TPlayScreen>();
    OptionsScreen = std::make_shared<TOptionsScreen>();
    OpponentScreen = std::make_shared<TOpponentScreen>();
    HighscoreScreen = std::make_shared<THighScoreScreen>();
    LoadScreen = std::make_shared<TLoadScreen>();
    return 0;
}
