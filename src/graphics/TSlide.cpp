/*
 * Takes one picture through its in, hold and out effects. Manage advances Counter by Delta and
 * moves the picture with the running effect; Draw reads the same Counter through that effect's
 * Progress, so drawing never changes the timing. StartStage picks the next effect that exists. In
 * a cross-fade both Manage and Draw also reach into LastSlide, which the owner must have set;
 * without it the picture is drawn unblended.
 */
#include "graphics/TSlide.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"
#include "graphics/TTransitionEffect.h"

namespace {

constexpr int stageIn = 0;
constexpr int stageHold = 1;
constexpr int stageOut = 2;
constexpr int stageDone = 3;

}  // namespace

std::shared_ptr<TSlide> TSlide::Create(const String& file, int flags, int centred,
                                       std::shared_ptr<TTransitionEffect> inEffect,
                                       std::shared_ptr<TTransitionEffect> holdEffect,
                                       std::shared_ptr<TTransitionEffect> outEffect, const String& slideName) {
    (void)slideName;
    auto slide = std::make_shared<TSlide>();
    if (!file.empty()) slide->Image = TGameImage::Create(file, flags, centred);
    slide->InEffect = std::move(inEffect);
    slide->HoldEffect = std::move(holdEffect);
    slide->OutEffect = std::move(outEffect);
    slide->Centred = centred;
    if (centred != 0) slide->CentreCoords();
    slide->StartStage(stageIn);
    return slide;
}

int TSlide::StartStage(int stage) {
    // Stages without an effect are passed over.
    const std::shared_ptr<TTransitionEffect>* effects[] = {&InEffect, &HoldEffect, &OutEffect};
    while (stage < stageDone && !*effects[stage]) ++stage;
    stage_ = stage;
    // With no effect left, CurrentEffect is not touched. A slide created without effects thus
    // keeps it null, and Manage answers 1 at once.
    if (stage < stageDone) CurrentEffect = *effects[stage];
    return 0;
}

int TSlide::CentreCoords() {
    if (!Image) return 0;
    x = static_cast<float>(ScreenWidth / 2);
    y = static_cast<float>(ScreenHeight / 2);
    return 0;
}

int TSlide::Kill() {
    // LastSlide is dropped too, because each slide holds the one before it and a chain of pictures
    // would otherwise stay in memory.
    Image = nullptr;
    LastSlide = nullptr;
    return 0;
}

int TSlide::StoreOriginalCoords() {
    ox = x;
    oy = y;
    return 0;
}

int TSlide::MoveBy(const TTransitionEffect& effect) {
    // The scroll speeds are subtracted, so positive values move the picture left and up.
    x -= effect.ScrollSpeedX * Delta;
    y -= effect.ScrollSpeedY * Delta;
    scale += effect.ZoomSpeed * Delta;
    return 0;
}

int TSlide::Manage() {
    if (stage_ >= stageDone || !CurrentEffect) return 1;
    // A hook that answers 0 holds back the motion only. Counter still runs below, so the effect
    // ends on time.
    if (!UserManage || UserManage(*this) != 0) {
        MoveBy(*CurrentEffect);
        if (CurrentEffect->EffectType == TTransitionEffect::effectCrossFade && LastSlide &&
            LastSlide->CurrentEffect)
            LastSlide->MoveBy(*LastSlide->CurrentEffect);
    }
    Counter += Delta;
    if (Counter < static_cast<float>(CurrentEffect->Length)) return 0;
    // The excess is carried over: with Length 100 and Counter at 100.5, the next effect starts at
    // 0.5.
    Counter -= static_cast<float>(CurrentEffect->Length);
    // The last effect stays current, so the slide keeps its final look
    // (and a cross-fade over it keeps moving it the same way).
    const auto last = CurrentEffect;
    StartStage(stage_ + 1);
    if (stage_ < stageDone) return 0;
    CurrentEffect = last;
    return 1;
}

void TSlide::DrawPicture() const {
    if (!Image || !Image->image) return;
    auto& gfx = ccRenderer();
    gfx.SetScale(scale, scale);
    gfx.DrawImage(*Image->image, x, y, 0);
}

int TSlide::Draw() {
    auto& gfx = ccRenderer();
    const TTransitionEffect* effect = CurrentEffect.get();
    const float r = effect ? effect->Progress(Counter) : 0.0f;
    const int type = effect ? effect->EffectType : TTransitionEffect::effectPlain;
    // The lowest picture is laid down solid. In a cross-fade that is LastSlide's, and this slide's
    // is then blended over it with alpha r.
    gfx.SetBlend(blendSolid);
    if (type == TTransitionEffect::effectCrossFade && LastSlide) {
        LastSlide->DrawPicture();
        if (LastSlide->UserDraw) {
            gfx.SetBlend(blendAlpha);
            LastSlide->UserDraw(*LastSlide);
        }
        gfx.SetScale(1.0f, 1.0f);
        gfx.SetBlend(blendAlpha);
        gfx.SetAlpha(r);
    }
    DrawPicture();
    gfx.SetBlend(blendAlpha);
    // The hook runs before scale and alpha are reset, so what it draws zooms and fades with the
    // slide.
    if (UserDraw) UserDraw(*this);
    gfx.SetScale(1.0f, 1.0f);
    gfx.SetAlpha(1.0f);
    if (!effect) return 0;

    const bool masked = effect->MaskImage != nullptr;
    switch (type) {
        case TTransitionEffect::effectPlain:
        case TTransitionEffect::effectCrossFade:
            if (masked) DrawMask(effect->MaskEndSize);
            break;
        case TTransitionEffect::effectFadeIn:
        case TTransitionEffect::effectFadeOut: {
            // At r = 0.25 a fade-in is still 0.75 dark, a fade-out only 0.25.
            const float darkness = type == TTransitionEffect::effectFadeIn ? 1.0f - r : r;
            if (masked) {
                // The mask grows or shrinks linearly: from 2 to 6, r = 0.5 gives 4. Dimming comes
                // on top only when MaskAndFade is set.
                DrawMask(effect->MaskStartSize + r * (effect->MaskEndSize - effect->MaskStartSize));
                if (effect->MaskAndFade != 0) ccDimScreen(darkness);
            } else {
                ccDimScreen(darkness);
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

int TSlide::DrawMask(float size) {
    if (!CurrentEffect || !CurrentEffect->MaskImage || !CurrentEffect->MaskImage->image) return 0;
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendAlpha);
    gfx.SetScale(size, size);
    gfx.DrawImage(*CurrentEffect->MaskImage->image, static_cast<float>(ScreenWidth / 2),
                  static_cast<float>(ScreenHeight / 2), 0);
    gfx.SetScale(1.0f, 1.0f);
    return 0;
}
