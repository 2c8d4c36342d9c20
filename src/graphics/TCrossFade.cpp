/*
 * Fades a second picture in over a first. Init starts the timer, Manage advances it and Draw turns
 * its inverse ratio into the second picture's opacity, so the blend moves only if Manage is called
 * between draws.
 */
#include "graphics/TCrossFade.h"

#include "core/DrawingLayer.h"
#include "graphics/DrawHelpers.h"
#include "platform/Image.h"

std::unique_ptr<TCrossFade> TCrossFade::Create(std::shared_ptr<platform::Image> first,
                                               std::shared_ptr<platform::Image> second, int milliseconds) {
    auto fade = std::make_unique<TCrossFade>();
    fade->Init(std::move(first), std::move(second), milliseconds);
    return fade;
}

int TCrossFade::Init(std::shared_ptr<platform::Image> first, std::shared_ptr<platform::Image> second,
                     int milliseconds) {
    Image1 = std::move(first);
    Image2 = std::move(second);
    Anim = TAnimation::Create(milliseconds, 0, 0, 0, 0);
    Anim->Start();
    return 0;
}

int TCrossFade::Draw() {
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendSolid);
    if (Image1) gfx.DrawImage(*Image1, X1, Y1, 0);
    gfx.SetBlend(blendAlpha);
    // Without a timer the second picture shows fully. Alpha returns to 1 below, so later drawing
    // is not left translucent.
    gfx.SetAlpha(Anim ? Anim->GetRatioInv() : 1.0f);
    if (Image2) gfx.DrawImage(*Image2, X2, Y2, 0);
    gfx.SetAlpha(1.0f);
    return 0;
}

int TCrossFade::Manage() {
    if (Anim) Anim->Manage();
    return 0;
}

int TCrossFade::SetImage1Coords(float x, float y) {
    X1 = x;
    Y1 = y;
    return 0;
}

int TCrossFade::SetImage2Coords(float x, float y) {
    X2 = x;
    Y2 = y;
    return 0;
}
