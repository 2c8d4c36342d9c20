#pragma once
// The screen start-up ends in until the load screen and the title exist.
// Like the load screen, its first frame fills the sound bank and the image
// banks; then it shows the title picture.
#include "core/TScreen.h"

class TPlaceholderScreen : public TScreen {
public:
    int Draw() override;

private:
    bool loaded_ = false;
};
