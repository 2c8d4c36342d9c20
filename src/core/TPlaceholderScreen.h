#pragma once
// The screen start-up ends in until the load screen and the title exist:
// it clears to dark green and draws nothing else.
#include "core/TScreen.h"

class TPlaceholderScreen : public TScreen {
public:
    int Draw() override;
};
