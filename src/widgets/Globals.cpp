/*
 * Holds the loading screen and forwards bar steps to it, giving 0 when there is none.
 */
#include "widgets/Globals.h"

#include "widgets/QVLoadingScreen.h"

std::shared_ptr<QVLoadingScreen> LoadingScreen = std::make_shared<QVLoadingScreen>();

int vqMoveLoadingBar() { return LoadingScreen ? LoadingScreen->MoveBar() : 0; }
