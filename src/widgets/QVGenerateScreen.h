#pragma once
// The wait overlay for a lengthy job. Shown, it dims the whole screen to
// half black and fades in a centred picture (HeaderImage from the image
// bank) over 500 ms; in the first frame that finds the fade-in over it
// runs its job hook once and switches the pointer on. It stays until its
// owner calls Hide, which fades it out from the level it reached. Its Draw
// draws only the overlay, so whatever the frame drew before stays visible
// under the dim. Load prepares it (and allows the job to run again).
#include <memory>

#include "core/TScreen.h"
#include "platform/String.h"

class TAnimation;

class QVGenerateScreen : public TScreen {
public:
    QVGenerateScreen();
    ~QVGenerateScreen() override;

    int Active = 0;      // from Show until the fade-out has ended
    int MouseState = 0;  // the pointer's Active flag at Show
    std::unique_ptr<TAnimation> FadeIn;
    std::unique_ptr<TAnimation> FadeOut;
    int HasGenerated = 0;
    String HeaderImage = u"generating";
    int (*GenerateFunction)() = nullptr;

    int Load() override;
    int Kill() override;
    // 0 while a fade-out runs (the tick it ends included), else 1.
    int Logic() override;
    // 0 while hidden, else 1.
    int Draw() override;
    int Show();
    int Hide();
};
