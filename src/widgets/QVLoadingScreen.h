#pragma once
// The game's loading display (the global LoadingScreen). MoveBar advances
// the bar one step and presents a whole frame, so progress shows while
// loading code blocks the frame loop. Start-up uses it as a drawing object
// only; it is never the current screen.
#include "widgets/TLoadingScreenBase.h"

class QVLoadingScreen : public TLoadingScreenBase {
public:
    // Leaves at the first tick, or with a click-here button at the first
    // click anywhere.
    int Logic() override;
    // An empty background or caption name loads none.
    int SpecialLoad(const String& background, const String& bar, const String& caption) override;
    // Progress, Draw, and the buffers flipped at once, without waiting for
    // the next frame time.
    virtual int MoveBar();
};
