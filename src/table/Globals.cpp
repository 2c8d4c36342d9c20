/*
 * Defines the objects and flags that table play shares; both pointers start out null.
 */
#include "table/Globals.h"

#include "table/TGameGUI.h"
#include "table/TGamePlay.h"
#include "table/TGameScreen.h"
#include "table/TState.h"

TGamePlay gameplay;
TState states;
std::shared_ptr<TGameGUI> gameGUI;
std::shared_ptr<TGameScreen> GameScreen;

int LoadSaveProgress = 0;
int ShouldLoadProgress = 0;
