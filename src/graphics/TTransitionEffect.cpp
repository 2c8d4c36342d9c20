/*
 * Builds and copies the settings of an effect and turns a tick counter into a fraction of its
 * length.
 */
#include "graphics/TTransitionEffect.h"

#include "graphics/TickLength.h"

std::shared_ptr<TTransitionEffect> TTransitionEffect::Create(int effectType, int milliseconds) {
    auto effect = std::make_shared<TTransitionEffect>();
    effect->EffectType = effectType;
    // The cast drops a part tick: 1003 ms at 5 ms a tick is 200.6, stored as 200.
    effect->Length = static_cast<int>(ccTicksFor(static_cast<float>(milliseconds)));
    return effect;
}

std::shared_ptr<TTransitionEffect> TTransitionEffect::CreateCopy() const {
    auto copy = std::make_shared<TTransitionEffect>();
    copy->EffectType = EffectType;
    copy->Length = Length;
    copy->ScrollSpeedX = ScrollSpeedX;
    copy->ScrollSpeedY = ScrollSpeedY;
    // Copies the pointer only, so both effects share one picture.
    copy->MaskImage = MaskImage;
    copy->MaskStartSize = MaskStartSize;
    copy->MaskEndSize = MaskEndSize;
    return copy;
}

float TTransitionEffect::Progress(float counter) const {
    if (Length == 0) return 0.0f;
    // Not clamped: 30 ticks into a 20-tick effect gives 1.5.
    return counter / static_cast<float>(Length);
}
