#pragma once
// The framework's own loading screen, held by the application object.
// Kept to an empty bar for now; the loading display's own issue completes it.
#include "core/TScreen.h"

class TLoadingScreen : public TScreen {
public:
    virtual int Progress() { return 0; }
    int Draw() override { return 0; }
};
