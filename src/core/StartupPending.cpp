// The least start-up steps for the services that later issues build: no
// screens, splash, loading lists, high-score lists or table flags exist
// yet, so start-up ends in the placeholder screen. Those issues replace
// this file.
#include "core/StartupPending.h"

#include <memory>

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TPlaceholderScreen.h"

namespace {
std::shared_ptr<TPlaceholderScreen> placeholder;
}

int CreatePendingSingletons() { return 0; }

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

int CreateTableStates() { return 0; }
