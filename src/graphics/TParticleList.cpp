/*
 * Holds particles and runs each step over them with ForEach, which allows kills and additions in
 * mid-pass. Membership is recorded twice, as a slot here and as the particle's Particles pointer,
 * and adding, clearing and destruction keep both in step. Manage is the full tick; Move and
 * Animate are its parts without the kill after an animation.
 */
#include "graphics/CollisionImage.h"
#include "graphics/TParticleList.h"

#include "core/DrawingLayer.h"
#include "graphics/TickLength.h"

TParticleList::~TParticleList() {
    // Particles held elsewhere must not try to leave a list that is gone.
    for (const auto& particle : Items()) particle->Particles = nullptr;
}

std::shared_ptr<TParticleList> TParticleList::Create() { return std::make_shared<TParticleList>(); }

std::shared_ptr<TParticle> TParticleList::AddNew(int x, int y, const std::shared_ptr<TGameImage>& picture,
                                                 float dx, float dy, float ygravity, float fadeMs,
                                                 int lightBlend, int spin, float rotationSpeed, float scale,
                                                 float scaleSpeed, int lifeMs, int addToFront) {
    auto particle = TParticle::CreateSpecial(picture, static_cast<float>(x), static_cast<float>(y), dx, dy,
                                             ygravity, fadeMs, lightBlend, spin, rotationSpeed, scale,
                                             scaleSpeed, lifeMs);
    if (addToFront != 0) {
        AddFirst(particle);
    } else {
        AddLast(particle);
    }
    return particle;
}

namespace {

// The base Remove leaves the Particles pointer alone, so it is overwritten here. The caller's
// reference keeps the particle alive between the two lists.
void Adopt(TParticleList& list, const std::shared_ptr<TParticle>& particle) {
    if (particle->Particles && particle->Particles != &list) particle->Particles->Remove(particle.get());
    particle->Particles = &list;
}

}  // namespace

// Hides the base method, which is not virtual: an add through a TObjectList reference would leave
// Particles unset, and Kill could then not take the particle out.
int TParticleList::AddFirst(Item particle) {
    if (!particle) return 0;
    Adopt(*this, particle);
    return TObjectList<TParticle>::AddFirst(std::move(particle));
}

int TParticleList::AddLast(Item particle) {
    if (!particle) return 0;
    Adopt(*this, particle);
    return TObjectList<TParticle>::AddLast(std::move(particle));
}

// Drops the particles without killing them, so UserKill does not run. The back pointers go first,
// while the list still holds every particle.
int TParticleList::Clear() {
    for (const auto& particle : Items()) particle->Particles = nullptr;
    return TObjectList<TParticle>::Clear();
}

int TParticleList::Draw() {
    ForEach([](const Item& particle) { particle->Draw(); });
    return 0;
}

int TParticleList::Move() {
    ForEach([](const Item& particle) { particle->Move(); });
    return 0;
}

int TParticleList::Animate() {
    ForEach([](const Item& particle) {
        // An exact comparison works because Move sets an expired delay to exactly 0. Waiting
        // particles do not animate.
        if (particle->DelayCounter == 0.0f) particle->ManageAnim();
    });
    return 0;
}

int TParticleList::Manage() {
    ForEach([](const Item& particle) {
        // Move may kill the particle; the reference ForEach holds keeps it valid for the lines
        // below.
        particle->Move();
        if (particle->DelayCounter == 0.0f && particle->ManageAnim() == 1 && particle->KillAfterAnim != 0)
            particle->Kill();
    });
    return 0;
}

// Restarts the count at full length, so a half-faded particle jumps back to opaque before fading,
// unless a fade-in is running.
int TParticleList::FadeAll(int milliseconds) {
    const float length = ccTicksFor(static_cast<float>(milliseconds));
    ForEach([length](const Item& particle) {
        particle->FadeLength = length;
        particle->FadeCounter = length;
        particle->UseAlpha = 1;
    });
    return 0;
}

int TParticleList::SetUseAlpha(int flag) {
    ForEach([flag](const Item& particle) { particle->UseAlpha = flag; });
    return 0;
}

int TParticleList::SetBaseScale(float scaleX, float scaleY) {
    ForEach([scaleX, scaleY](const Item& particle) {
        particle->BaseScaleX = scaleX;
        particle->BaseScaleY = scaleY;
    });
    return 0;
}

int TParticleList::EnableUpdateOriginalCoords() {
    ForEach([](const Item& particle) {
        // Skipped so that a second call does not overwrite the stored coordinates, which Move has
        // been advancing since the first.
        if (particle->UpdateOriginalCoords != 0) return;
        particle->StoreOriginalCoords();
        particle->UpdateOriginalCoords = 1;
    });
    return 0;
}

int TParticleList::ScaleCoords() {
    ForEach([](const Item& particle) { particle->ScaleOriginalCoords(); });
    return 0;
}

// Shifts x and y but not ox and oy, so a later ProcessScale discards the shift.
int TParticleList::AddOffsets(float offsetX, float offsetY) {
    ForEach([offsetX, offsetY](const Item& particle) {
        particle->x += offsetX;
        particle->y += offsetY;
    });
    return 0;
}

int TParticleList::ProcessScale(float scaleX, float scaleY, float offsetX, float offsetY) {
    ForEach([=](const Item& particle) {
        particle->BaseScaleX = scaleX;
        particle->BaseScaleY = scaleY;
        // Computed from the original coordinates, so repeated calls do not add up: ox 100, scale 2
        // and offset 10 give 210 each time.
        particle->x = particle->ox * scaleX + offsetX;
        particle->y = particle->oy * scaleY + offsetY;
    });
    return 0;
}

int TParticleList::Collide() {
    ForEach([](const Item& particle) { ccWriteCollisionImage(particle->image, particle->x, particle->y, particle); });
    return 0;
}
