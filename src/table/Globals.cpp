#include "table/Globals.h"

#include "table/TGamePlay.h"
#include "table/TState.h"

TGamePlay gameplay;
TState states;
