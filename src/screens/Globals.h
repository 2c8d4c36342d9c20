#pragma once
// Globals of the screens and the player flow: the two flags of a continued
// game and the screen objects, made at start-up (CreateScreens) and kept
// until the process ends. The table's own screen is GameScreen of the
// table's globals.
#include <memory>

class TScreen;

// 1: the table screen continues the saved game instead of starting a new
// one; the table screen clears it.
extern int LoadSaveProgress;
// 1: a profile read also puts the saved game into the table; the title,
// variant and opponents screens clear it as they start.
extern int ShouldLoadProgress;

extern std::shared_ptr<TScreen> TitleScreen;      // TTitleScreen
extern std::shared_ptr<TScreen> PlayScreen;       // TPlayScreen: the variant
extern std::shared_ptr<TScreen> OptionsScreen;    // TOptionsScreen
extern std::shared_ptr<TScreen> OpponentScreen;   // TOpponentScreen
extern std::shared_ptr<TScreen> HighscoreScreen;  // THighScoreScreen
extern std::shared_ptr<TScreen> LoadScreen;       // TLoadScreen

// The screen objects, in the order the program entry makes them.
int CreateScreens();
