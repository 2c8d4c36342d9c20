#pragma once
// The first screen of every run. Start-up makes it current directly; its
// first frame does the rest of the loading behind the loading display's
// bar (sounds, image banks, archive pictures), loads and starts the title,
// which starts the title music, and makes the title current with no fade.
// Nothing returns to it.
#include "core/TScreen.h"

class TLoadScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;

    // The loading done behind the bar, given the bar's step to run after
    // each group; start-up sets it as it makes the screen. Unset, the
    // first frame loads nothing.
    int (*LoadBehindBar)(int (*barStep)()) = nullptr;
};
