/*
 * Waits until ClickHereLeaves reports that the screen should be left, then starts a fade and names
 * the next screen.
 */
#include "widgets/TLoadingScreen.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TGameFade.h"

int TLoadingScreen::SpecialLoad(const String& background, const String& bar, const String& caption) {
    return LoadPictures(background, bar, caption, false);
}

int TLoadingScreen::Start() {
    TScreen::Start();
    // Escape then counts as a click in Logic, so the game must not act on it.
    if (EscapeCloses == 0) Game->IgnoreEscapeKey = 1;
    return 0;
}

int TLoadingScreen::Logic() {
    if (ClickHereLeaves(EscapeCloses == 0, true) == 0) return 0;
    // The screen's logic pauses while the fade runs.
    Game->GameFade->Init(FADE_SPEED, 1, FadeMusic != 0 ? Game->MusicChannel : nullptr, 0, 0, nullptr);
    Game->DestinationTScreen = Destination;
    return 0;
}
