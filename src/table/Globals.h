#pragma once
// Globals of table play. They live from program start until the process
// ends.
#include <memory>

class TGamePlay;
class TState;
class TGameGUI;
class TGameScreen;

// The table: one object for the life of the program. The dice, the score
// card, the rule sets, the seats' input and the computer players read and
// write its fields directly.
extern TGamePlay gameplay;
// The flags the table shares with its overlay.
extern TState states;
// The table's overlay, made anew each time the table screen loads; null
// before the first.
extern std::shared_ptr<TGameGUI> gameGUI;
// The screen a game is played on.
extern std::shared_ptr<TGameScreen> GameScreen;

// 1: the table screen continues the saved game instead of starting a new
// one; the table screen clears it.
extern int LoadSaveProgress;
// 1: a profile read also puts the saved game into the table; the title,
// variant and opponents screens clear it as they start.
extern int ShouldLoadProgress;
