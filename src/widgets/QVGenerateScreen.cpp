#include "widgets/QVGenerateScreen.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TAnimation.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"

namespace {

constexpr int kFadeMs = 500;
constexpr float kDimLevel = 0.5f;

// The counter at which a fade reaches the level the other one is at: the
// two run in opposite directions over the same length.
float MirroredCounter(const TAnimation& from) {
    return from.Length[static_cast<std::size_t>(from.CurrentPhase)] - from.Counter;
}

}  // namespace

QVGenerateScreen::QVGenerateScreen() = default;
QVGenerateScreen::~QVGenerateScreen() = default;

int QVGenerateScreen::Load() {
    FadeIn = TAnimation::Create(kFadeMs, 0, 0, 0, 0);
    FadeOut = TAnimation::Create(kFadeMs, 0, 0, 0, 0);
    Active = 0;
    HasGenerated = 0;
    Game->FadeMusic = 0;
    return 0;
}

int QVGenerateScreen::Kill() {
    TScreen::Kill();
    FadeIn.reset();
    FadeOut.reset();
    return 0;
}

int QVGenerateScreen::Show() {
    Active = 1;
    MouseState = Game->Mouse->Active;
    FadeIn->Reset();
    if (FadeOut->Active != 0) {
        // Shown again on the way out: the fade-in takes over from the level
        // reached, and the fade-out stops, or it would hide the overlay
        // just shown.
        FadeIn->Counter = MirroredCounter(*FadeOut);
        FadeOut->Active = 0;
    }
    ccFlushAll();
    return 0;
}

int QVGenerateScreen::Hide() {
    if (MouseState == 0) Game->Mouse->Off();
    FadeOut->Reset();
    FadeOut->Counter = MirroredCounter(*FadeIn);
    FadeIn->Active = 0;
    ccFlushAll();
    return 0;
}

int QVGenerateScreen::Logic() {
    if (Active != 0) {
        FadeIn->Manage();
        if (FadeOut->Manage() == 1) {
            Active = 0;
            return 0;
        }
        if (FadeOut->Active == 0) TScreen::Logic();
    }
    return FadeOut->Active != 0 ? 0 : 1;
}

int QVGenerateScreen::Draw() {
    if (Active == 0) return 0;
    auto& gfx = ccRenderer();
    float dim = kDimLevel;
    if (FadeIn->Active != 0) {
        dim = kDimLevel * FadeIn->GetRatioInvSine();
    } else if (FadeOut->Active != 0) {
        dim = kDimLevel * FadeOut->GetRatioSine();
    }
    ccDimScreen(dim);
    float alpha = 1.0f;
    if (FadeOut->Active != 0) {
        alpha = FadeOut->GetRatio();
    } else if (FadeIn->Active != 0) {
        alpha = FadeIn->GetRatioInv();
    }
    if (alpha != 1.0f) {
        gfx.SetAlpha(alpha);
        ccTextAlpha = alpha;
    }
    gfx.SetBlend(blendAlpha);
    auto picture = images->Find(HeaderImage);
    if (picture && picture->image)
        ccDrawImage(*picture->image, static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2));
    if (alpha != 1.0f) {
        gfx.SetAlpha(1.0f);
        ccTextAlpha = 1.0f;
    }
    if (FadeIn->Active == 0 && HasGenerated == 0) {
        // The job blocks the frame loop, right after the overlay is drawn.
        if (GenerateFunction) GenerateFunction();
        HasGenerated = 1;
        Game->Mouse->On();
    }
    return 1;
}
