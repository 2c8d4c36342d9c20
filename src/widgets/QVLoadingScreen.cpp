#include "widgets/QVLoadingScreen.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "graphics/DrawHelpers.h"

int QVLoadingScreen::SpecialLoad(const String& background, const String& bar, const String& caption) {
    return LoadPictures(background, bar, caption, true);
}

int QVLoadingScreen::Logic() {
    if (ClickHereLeaves(false, false) == 0) return 0;
    // The screen's logic goes on while the fade runs.
    Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
    Game->DestinationTScreen = Destination;
    return 0;
}

int QVLoadingScreen::MoveBar() {
    Progress();
    Draw();
    // Loading goes on as soon as the step is shown.
    return ccFlipUnpaced();
}
