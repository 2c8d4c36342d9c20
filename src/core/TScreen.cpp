/*
 * Default bring-up of a screen, with empty hooks for derived screens to override.
 */
#include "core/TScreen.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TExitScreen.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"

int TScreen::PreStart() {
    if (StopInit == 0) {
        Load();
        Start();
    } else {
        // With StopInit set, Load and Start are both skipped.
        CoreStart();
    }
    return 0;
}

int TScreen::ResetStops() {
    StopKill = 0;
    StopInit = 0;
    return 0;
}

int TScreen::Load() { return 0; }

int TScreen::Start() {
    Game->Mouse->On();
    // Cleared on every Start, so a screen that reads Escape itself must set this afterwards.
    Game->IgnoreEscapeKey = 0;
    return CoreStart();
}

int TScreen::PostFadeIn() { return 0; }
int TScreen::PostFadeOut() { return 0; }

int TScreen::SetEscDestination() {
    Game->DestinationTScreen = Game->ExitScreen;
    return 0;
}

int TScreen::SpecificKeys() { return 0; }
