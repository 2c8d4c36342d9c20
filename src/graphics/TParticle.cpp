/*
 * Runs one particle from creation to removal. Move does a tick in a fixed order: delay, phases,
 * motion, destination and bounds, fade, spin, growth, lifetime and generator. The fade steps only
 * count ticks, and Draw turns the count into alpha. The endings tested in Move go through Kill,
 * which detaches the particle from its list and lets go of what it holds.
 */
#include "graphics/TParticle.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TParticleGenerator.h"
#include "graphics/TParticleList.h"
#include "graphics/TickLength.h"

TParticle::TParticle() = default;

TParticle::~TParticle() = default;

std::shared_ptr<TParticle> TParticle::CreateSpecial(const std::shared_ptr<TGameImage>& picture, float px,
                                                    float py, float vx, float vy, float gravity,
                                                    float fadeMs, int lightBlend, int spin,
                                                    float rotationSpeed, float scale, float scaleSpeed,
                                                    int lifeMs) {
    auto particle = std::make_shared<TParticle>();
    particle->SetImage(picture);
    particle->x = px;
    particle->y = py;
    particle->dx = vx;
    particle->dy = vy;
    // Zero or less leaves LifeCounter at 0, which Move reads as no time limit.
    if (lifeMs > 0) particle->LifeCounter = ccTicksFor(static_cast<float>(lifeMs));
    particle->FadeLength = ccTicksFor(static_cast<float>(static_cast<int>(fadeMs)));
    // Starting the count at full length makes the first Draw opaque, as alpha is FadeCounter /
    // FadeLength.
    particle->FadeCounter = particle->FadeLength;
    particle->DoLightBlend = lightBlend;
    if (particle->FadeCounter > 0.0f) particle->UseAlpha = 1;
    particle->ygravity = gravity;
    particle->DoRotate = spin;
    particle->RotationSpeed = rotationSpeed;
    // Always, so a scale of 0 gives an invisible particle.
    particle->ScaleX = particle->ScaleY = scale;
    // A particle with scale 0 and no growth stays alive, because Move tests for shrinking to
    // nothing only while DoScale is 1.
    if (scaleSpeed != 0.0f) {
        particle->ScaleXSpeed = particle->ScaleYSpeed = scaleSpeed;
        particle->DoScale = 1;
    }
    particle->active = 1;
    return particle;
}

int TParticle::SetDelay(int milliseconds) {
    DelayCounter = ccTicksFor(static_cast<float>(milliseconds));
    return 0;
}

// FadeCounter has two uses, chosen by FadeIn: it climbs from 0 to FadeInLength, or falls from
// FadeLength to 0. During the sustain it rests at FadeLength, so Draw keeps computing alpha 1.
int TParticle::SetFade(int fadeInMs, int sustainMs, int fadeOutMs) {
    if (fadeInMs >= 1) {
        FadeIn = 1.0f;
        UseAlpha = 1;
        Alpha = 0.0f;
    } else {
        FadeIn = 0.0f;
    }
    FadeInLength = ccTicksFor(static_cast<float>(fadeInMs));
    FadeSustainCounter = ccTicksFor(static_cast<float>(sustainMs));
    FadeLength = ccTicksFor(static_cast<float>(fadeOutMs));
    if (FadeIn == 0.0f) {
        FadeCounter = FadeLength;
        UseAlpha = 1;
    } else {
        FadeCounter = 0.0f;
    }
    return 0;
}

// --- Phases ---

std::shared_ptr<TParticlePhase> TParticle::AddPhase(int milliseconds) {
    auto phase = std::make_shared<TParticlePhase>();
    phase->Length = ccTicksFor(static_cast<float>(milliseconds));
    PhaseList.push_back(phase);
    return phase;
}

int TParticle::StartPhases() {
    if (!PhaseList.empty()) ApplyPhase(PhaseList.front());
    return 0;
}

// Looks and motion are overwritten from the phase, but position, scale, alpha and angle change
// only when the phase asks for it. PhaseCounter restarts at 0, so time overrun in the previous
// phase is not carried over.
int TParticle::ApplyPhase(const std::shared_ptr<TParticlePhase>& given) {
    if (!given) return 0;
    // Held here: the fields below may be read after a hook replaced the list.
    const std::shared_ptr<TParticlePhase> phase = given;
    PhaseCounter = 0.0f;
    CurrentPhase = phase;
    Hidden = phase->Hidden;
    dx = phase->dx;
    dy = phase->dy;
    if (phase->SetCoords == 1) {
        x = phase->SetX;
        y = phase->SetY;
    }
    xgravity = phase->xgravity;
    ygravity = phase->ygravity;
    SetFade(static_cast<int>(phase->FadeInMS), static_cast<int>(phase->FadeSustainMS),
            static_cast<int>(phase->FadeMS));
    DoRotate = phase->DoRotate;
    RotationSpeed = phase->RotationSpeed;
    DoScale = phase->DoScale;
    ScaleXSpeed = ScaleYSpeed = phase->ScaleSpeed;
    if (phase->Scale != 0.0f) ScaleX = ScaleY = phase->Scale;
    // Must follow SetFade, which zeroes Alpha for a fade-in. Draw replaces this value whenever
    // FadeCounter is above 0.
    if (phase->Alpha != -1) Alpha = static_cast<float>(phase->Alpha);
    if (phase->SetAngle != 0) Rotation = phase->Angle;
    return 0;
}

// Moves on by at most one phase per call. The phase's hook runs before the successor is applied,
// so it still sees the old settings and may call KillPhases to let the particle live on without
// phases.
int TParticle::ManagePhases() {
    if (!CurrentPhase) {
        // Phases given without a delay never had a start; they start on the
        // particle's first tick instead of leaving it without a phase.
        if (PhaseList.empty()) return 0;
        StartPhases();
        return 1;
    }
    PhaseCounter += Delta;
    const std::shared_ptr<TParticlePhase> phase = CurrentPhase;
    if (PhaseCounter < phase->Length) return 0;
    if (phase->UserFunction) phase->UserFunction(*this);
    // The hook may have dropped or replaced the phases.
    if (!CurrentPhase) return 0;
    // The successor is found by pointer, so a current phase that is no longer in the list counts
    // as the last one and ends the particle.
    const auto at = std::find(PhaseList.begin(), PhaseList.end(), CurrentPhase);
    if (at == PhaseList.end() || at + 1 == PhaseList.end()) return -1;
    ApplyPhase(*(at + 1));
    return 1;
}

int TParticle::KillPhases() {
    PhaseList.clear();
    CurrentPhase = nullptr;
    PhaseCounter = 0.0f;
    return 0;
}

// --- Per tick ---

bool TParticle::ReachedDestination() const {
    const float destX = static_cast<float>(DestX), destY = static_cast<float>(DestY);
    const bool onX = (dx <= 0.0f && x <= destX) || (dx > 0.0f && x >= destX);
    const bool onY = (dy <= 0.0f && y <= destY) || (dy > 0.0f && y >= destY);
    return onX && onY;
}

void TParticle::ManageFade() {
    if (FadeIn != 0.0f) {
        FadeCounter += Delta;
        if (FadeCounter >= FadeInLength) {
            // Prepares the fade-out count. With a FadeLength of 0 Draw no longer computes alpha,
            // so the explicit 1 below is what leaves the particle opaque.
            FadeCounter = FadeLength;
            FadeIn = 0.0f;
            Alpha = 1.0f;
        }
    } else if (FadeSustainCounter > 0.0f) {
        FadeSustainCounter -= Delta;
        if (FadeSustainCounter <= 0.0f) {
            FadeSustainCounter = 0.0f;
            FadeCounter = FadeLength;
        }
    } else if (FadeCounter > 0.0f) {
        FadeCounter -= Delta;
        if (FadeCounter <= 0.0f) {
            Alpha = 0.0f;
            if (KillOnFade != 0) Kill();
        }
    }
}

int TParticle::Move() {
    // A kill during the tick may drop the list's reference, the last one
    // when the caller holds none; the tick still has steps to run.
    const std::shared_ptr<TParticle> keep = weak_from_this().lock();
    // While the delay lasts the particle is hidden and nothing else advances. On the tick it runs
    // out, the rest of Move is carried out too.
    if (DelayCounter > 0.0f) {
        DelayCounter -= Delta;
        if (DelayCounter > 0.0f) {
            Hidden = 1;
            return 1;
        }
        DelayCounter = 0.0f;
        // Comes before StartPhases, so that a first phase with Hidden set can hide the particle
        // again.
        Hidden = 0;
        if (!PhaseList.empty()) StartPhases();
        if (DelayFinished) DelayFinished(*this);
    }
    if (!PhaseList.empty() && ManagePhases() == -1) {
        Kill();
        return 0;
    }
    // A UserMove hook replaces the built-in motion; the later steps still apply.
    if (UserMove) {
        UserMove(*this);
    } else if (UpdateOriginalCoords != 0) {
        TSprite::MoveOriginalCoords();
    } else {
        TSprite::Move();
    }
    // Tested every tick, so the hook is called again for as long as the condition holds.
    if (DestinationReached && ReachedDestination()) DestinationReached(*this);
    if (NoOutOfBounds == 0 && OutOfBounds() == 1) {
        Kill();
        return 0;
    }
    ManageFade();
    if (DoRotate >= 1) {
        Rotation += RotationSpeed * Delta;
        // One turn is taken off at most, which suffices while a step is below 360: 350 plus 15
        // becomes 5.
        if (Rotation >= 360.0f) Rotation -= 360.0f;
    } else if (DoRotate < 0) {
        Rotation -= RotationSpeed * Delta;
        if (Rotation < 0.0f) Rotation += 360.0f;
    }
    if (DoScale == 1) {
        ScaleX += ScaleXSpeed * Delta;
        ScaleY += ScaleYSpeed * Delta;
        if (ScaleX <= 0.0f || ScaleY <= 0.0f) Kill();
    }
    if (LifeCounter > 0.0f) {
        LifeCounter -= Delta;
        if (LifeCounter <= 0.0f) Kill();
    }
    // Kill clears this pointer, so a particle killed by an earlier step does not emit.
    if (ParticleGenerator) {
        // Held for the call: an emission that kills this particle drops it.
        const std::shared_ptr<TParticleGenerator> generator = ParticleGenerator;
        generator->Manage();
    }
    return 1;
}

int TParticle::Draw() {
    if (active == 0 || Hidden == 1) return 0;
    // With FadeLength 20 and 5 ticks left, alpha is 0.25. At a count of 0 the stored Alpha is used
    // as it is.
    if (FadeCounter > 0.0f) {
        const float length = FadeIn != 0.0f ? FadeInLength : FadeLength;
        if (length > 0.0f) Alpha = FadeCounter / length;
    }
    if (DoLightBlend != 0) {
        auto& gfx = ccRenderer();
        gfx.SetBlend(blendLight);
        TSprite::Draw();
        // The blend mode is renderer state, so it is put back for whatever is drawn next.
        gfx.SetBlend(blendAlpha);
    } else {
        TSprite::Draw();
    }
    return 1;
}

int TParticle::Kill() {
    // Leaving the list may drop the last reference; the rest of Kill still
    // needs the particle.
    const std::shared_ptr<TParticle> keep = weak_from_this().lock();
    TSprite::Kill();
    // The hook runs while the list, generator, attached particle and DataObject are still set, so
    // it can use them.
    if (UserKill) UserKill(*this);
    active = 0;
    if (Particles) {
        TParticleList* list = Particles;
        Particles = nullptr;
        list->Remove(this);
    }
    ParticleGenerator = nullptr;
    if (AttachedParticle) {
        // Emptying the field before the call lets two particles attached to each other be killed
        // without endless recursion.
        std::shared_ptr<TParticle> attached = std::move(AttachedParticle);
        AttachedParticle = nullptr;
        if (KillAttachedParticle == 1) attached->Kill();
    }
    DataObject = nullptr;
    return 0;
}
