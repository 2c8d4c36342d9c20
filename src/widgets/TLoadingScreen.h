#pragma once
// The framework's own loading screen (Game->LoadingScreen), with two more
// options than the game's loading display: Escape may continue it like a
// click, and leaving may fade the music. The game never shows it;
// TGame::MoveBar advances it.
#include "widgets/TLoadingScreenBase.h"

class TLoadingScreen : public TLoadingScreenBase {
public:
    int EscapeCloses = 1;  // 0: Escape continues the screen like a click
    int FadeMusic = 0;     // 1: leaving fades the music too

    int Start() override;
    int Logic() override;
    // Background and caption are always loaded, so both must name files.
    int SpecialLoad(const String& background, const String& bar, const String& caption) override;
};
