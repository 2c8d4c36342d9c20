// The least start-up steps for the services that later issues build: the
// maker's splash, the load screen and the title do not exist yet, so
// start-up ends in the placeholder screen. Those issues replace this file.
#include "core/StartupPending.h"

#include <memory>

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TPlaceholderScreen.h"
#include "table/Globals.h"
#include "table/TGameScreen.h"
#include "table/TState.h"

namespace {
std::shared_ptr<TPlaceholderScreen> placeholder;
}

int CreatePendingSingletons() {
    GameScreen = std::make_shared<TGameScreen>();
    return 0;
}

int ShowMakerSplash(int sound) {
    (void)sound;
    return 0;
}

int ShowLoadScreen() {
    if (!placeholder) placeholder = std::make_shared<TPlaceholderScreen>();
    // Made current without a fade, as the load screen is.
    Game->CurrentTScreen = placeholder;
    return 0;
}

int CreateTableStates() { return states.ClearAll(); }
