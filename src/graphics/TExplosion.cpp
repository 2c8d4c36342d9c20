/*
 * Runs a sprite with a limited life: StartAnim sets how many ticks it has, Manage moves it and
 * spends them, and Kill takes it off its list.
 */
#include "graphics/TExplosion.h"

#include "core/Globals.h"
#include "graphics/TExplosionList.h"
#include "graphics/TickLength.h"

std::shared_ptr<TExplosion> TExplosion::Create(const std::shared_ptr<TGameImage>& picture, float px, float py) {
    auto explosion = std::make_shared<TExplosion>();
    explosion->SetImage(picture);
    explosion->SetPosition(px, py);
    return explosion;
}

int TExplosion::Move() { return TSprite::Move(); }

int TExplosion::Kill() {
    ccLeaveList(Explosions, this);
    return 0;
}

int TExplosion::StartAnim(int lengthMs, int frames) {
    AnimLength = static_cast<int>(ccTicksFor(static_cast<float>(lengthMs)));
    AnimCounter = static_cast<float>(AnimLength);
    FramesTotal = frames;
    return 0;
}

int TExplosion::Manage() {
    Move();
    ManageScale();
    ManageRotation();
    AnimCounter -= 1.0f * Delta;
    // Comes last, since leaving the list may drop the last reference to this object.
    if (AnimCounter <= 0.0f) Kill();
    return 0;
}
