#pragma once
// The pause menu over the table: resume, restart (after a question), the
// table background, music, sound effects and back to the title (after the
// quit question), in a column. It fades in and out over 200 ms over a dark
// veil; while it is shown, its fade-out included, the table stands still.
// Background, music and sound take effect at once and are saved at once.
// A screen type only for its button menu and its Logic: it is never made
// the current screen.
#include <memory>

#include "core/TScreen.h"
#include "graphics/TAnimation.h"
#include "platform/String.h"

class TGameSound;

class TGameMenu : public TScreen {
public:
    // What ProcessMenu found clicked in this tick.
    static constexpr int selectedNone = 0;
    static constexpr int selectedBackground = 2;
    static constexpr int selectedMusic = 3;
    static constexpr int selectedSound = 4;
    static constexpr int selectedBackToMenu = 5;

    int Load() override;
    int Kill() override;
    // 0 while the fade-out runs and in the tick it ends, else 1.
    int Logic() override;
    // 0 when not shown, else 1.
    int Draw() override;
    // Centred on the screen unless orgX holds a fixed left edge.
    virtual int PositionMenu();
    virtual int ProcessMenu();
    // The restart question opens on the overlay's next tick.
    virtual int Restart();
    virtual int Show(int withSound);
    virtual int Hide();

    // Shown, from Show until the fade-out has ended.
    int Active = 0;
    // Whether the drawn pointer was on when the menu was shown.
    int MouseState = 0;
    std::shared_ptr<TGameSound> ActivateSound;
    // Never set: hiding plays nothing.
    std::shared_ptr<TGameSound> DeactivateSound;
    std::unique_ptr<TAnimation> FadeIn;
    std::unique_ptr<TAnimation> FadeOut;
    int X = 400, Y = 300;
    int orgX = -1, orgY = -1;
    int Selected = selectedNone;

private:
    // The button keeps its fixed name whatever picture it shows.
    int ShowPicture(const String& button, const String& picture);
};
