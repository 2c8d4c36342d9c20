#pragma once
// The options screen: full screen or window, the tutorials on or off (one
// switch for all five pages), the music and the sound-effect volume. Every
// control acts at once; "ok" (also Enter and Space) saves both settings
// files and returns to the title, Escape returns without saving anything
// but the full-screen switch, which saves itself.
#include <memory>

#include "core/TScreen.h"

class TMenu;
class TSlider;

class TOptionsScreen : public TScreen {
public:
    ~TOptionsScreen() override;

    std::shared_ptr<TMenu> OptionsMenu;  // "fullscreen", "showtutorial"
    std::shared_ptr<TSlider> MusicSlider;
    std::shared_ptr<TSlider> SoundSlider;
    int LastClickTime = 0;  // ms of the system clock
    float x = 0.0f, y = 0.0f;

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;
    // The "ok" button's click, at the sound volume now set.
    virtual int ClickSound();
};
