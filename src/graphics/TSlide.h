#pragma once
// One picture of a slide show, shown through up to three effects in turn:
// in, hold and out. Each tick the running effect scrolls and zooms the
// picture; each frame it blends it with black, with the slide before it or
// with a mask. Hooks let the owner pause the motion and draw on the slide.
#include <memory>

#include "platform/String.h"

class TGameImage;
class TSlide;
class TTransitionEffect;

using TSlideHook = int (*)(TSlide& slide);

class TSlide {
public:
    String name;
    std::shared_ptr<TGameImage> Image;
    std::shared_ptr<TTransitionEffect> InEffect;
    std::shared_ptr<TTransitionEffect> HoldEffect;
    std::shared_ptr<TTransitionEffect> OutEffect;
    std::shared_ptr<TTransitionEffect> CurrentEffect;
    float Counter = 0.0f;          // ticks into the current effect
    float x = 0.0f, y = 0.0f;      // where the picture's handle stands
    float ox = 0.0f, oy = 0.0f;
    float scale = 1.0f;
    int Centred = 1;
    // Drawn beneath this one while a cross-fade runs.
    std::shared_ptr<TSlide> LastSlide;
    // Asked each tick: the slide moves only in ticks it answers nonzero.
    TSlideHook UserManage = nullptr;
    // Called after the picture is drawn.
    TSlideHook UserDraw = nullptr;

    // Loads the picture unless the file is empty, mid-handled and at the
    // screen centre when centred is set; the first effect given runs first.
    // The name is not kept.
    static std::shared_ptr<TSlide> Create(const String& file, int flags, int centred,
                                          std::shared_ptr<TTransitionEffect> inEffect,
                                          std::shared_ptr<TTransitionEffect> holdEffect,
                                          std::shared_ptr<TTransitionEffect> outEffect,
                                          const String& slideName);
    int CentreCoords();
    int Kill();
    int StoreOriginalCoords();
    // Once per tick; 1 on the tick its last effect ends (and on any tick
    // after), else 0.
    int Manage();
    int Draw();
    // The current effect's mask at the screen centre at that scale.
    int DrawMask(float size);

private:
    // Which of in, hold and out runs: kept apart from CurrentEffect so that
    // one effect object may serve in more than one stage.
    int stage_ = 0;
    int StartStage(int stage);
    int MoveBy(const TTransitionEffect& effect);
    void DrawPicture() const;
};
