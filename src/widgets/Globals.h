#pragma once
// Globals of the widgets. They live from program start until the process
// ends.
#include <memory>

class QVLoadingScreen;

// The loading display of start-up; never the current screen.
extern std::shared_ptr<QVLoadingScreen> LoadingScreen;

// One step of the loading display: MoveBar. Start-up puts it behind the
// loading lists' bar step once the display is set up.
int vqMoveLoadingBar();
