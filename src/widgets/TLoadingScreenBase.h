#pragma once
// What the game's loading display and the framework's loading screen share:
// a background or a cleared screen, a loading bar, a centred caption
// picture and, once the bar has finished, an optional click-here button.
#include <memory>

#include "core/TScreen.h"
#include "platform/String.h"

class TButton;
class TLoadingBar;

class TLoadingScreenBase : public TScreen {
public:
    TLoadingScreenBase();
    ~TLoadingScreenBase() override;

    std::unique_ptr<TLoadingBar> LoadingBar;
    std::shared_ptr<TButton> ClickHereButton;
    int Finished = 0;
    std::shared_ptr<platform::Image> LoadingTextImage;  // handle at its centre
    int LoadingX = 0, LoadingY = 0;
    int DrawLoadingTextImage2 = 0;
    std::shared_ptr<platform::Image> LoadingTextImage2;
    int (*CustomDrawFunction)() = nullptr;
    int (*CustomKillFunction)() = nullptr;

    int Kill() override;
    int Draw() override;

    // File names of the image folder. The bar's "...empty" and "...final"
    // pictures beside it are optional.
    virtual int SpecialLoad(const String& background, const String& bar, const String& caption) = 0;
    virtual int SetSteps(int steps);
    // The button is the OK button, centred, its top at py.
    virtual int SetClickHereButton(const String& image, const String& imageMouseOver,
                                   const String& soundMouseOver, const String& soundClick, int py);
    virtual int DrawLoading(int standalone);
    virtual int Progress();

protected:
    // Names the screen "loading" and loads what the names give; with
    // optional set, an empty background or caption name loads nothing.
    int LoadPictures(const String& background, const String& bar, const String& caption, bool optional);
    // The click-here step of Logic: 1 when the screen should leave.
    int ClickHereLeaves(bool escapeContinues, bool wholeClick);
};
