#pragma once
// One stage of a slide (coming in, holding, going out): how long it lasts,
// how it scrolls and zooms the picture, and how it blends it with black,
// with the slide before it or with a mask picture laid over it. The fields
// are set directly after Create.
#include <memory>

class TGameImage;

class TTransitionEffect {
public:
    static constexpr int effectPlain = 0;
    static constexpr int effectFadeIn = 1;      // from black
    static constexpr int effectFadeOut = 2;     // to black
    static constexpr int effectCrossFade = 3;   // from the slide before

    int EffectType = effectPlain;
    int Length = 0;                // whole logic ticks
    float ScrollSpeedX = 0.0f;     // pixels a tick taken off the slide's position
    float ScrollSpeedY = 0.0f;
    float ZoomSpeed = 0.0f;        // added to the slide's scale each tick
    std::shared_ptr<TGameImage> MaskImage;   // drawn at the screen centre
    float MaskStartSize = 1.0f;
    float MaskEndSize = 1.0f;
    int MaskAndFade = 0;           // 1: a masked fade darkens as well

    static std::shared_ptr<TTransitionEffect> Create(int effectType, int milliseconds);
    // Type, length, scrolling and mask; the zoom and MaskAndFade start afresh.
    std::shared_ptr<TTransitionEffect> CreateCopy() const;
    // How far `counter` ticks are through the effect, 0 at its start and 1
    // at its end; 0 for an effect of no length.
    float Progress(float counter) const;
};
