#pragma once
// A short-lived sprite: made with a velocity, gravity, a fade, an optional
// light blend, spin and growth, moved once per tick and drawn once per
// frame by the particle list that holds it, and taken out of that list by
// its own Kill when it leaves the screen, fades out, shrinks to nothing,
// runs out of life or ends its last phase. Delays, phases, a destination,
// hooks, an attached particle and a generator are there for owners that
// want them.
#include <memory>
#include <vector>

#include "graphics/TParticlePhase.h"
#include "graphics/TSprite.h"

class TGameImage;
class TParticleGenerator;
class TParticleList;

class TParticle : public TSprite, public std::enable_shared_from_this<TParticle> {
public:
    TParticle();
    ~TParticle() override;

    // The list that holds the particle, or none. Not an owner: the list
    // clears this when it lets the particle go.
    TParticleList* Particles = nullptr;
    int Hidden = 0;
    float LifeCounter = 0.0f;
    float FadeIn = 0.0f;
    float FadeSustainCounter = 0.0f;
    float FadeCounter = 0.0f;    // counts up while fading in, down while fading out
    float FadeInLength = 0.0f;
    float FadeLength = 0.0f;
    int DoLightBlend = 0;
    int DoRotate = 0;            // 1 or more turns up, below 0 turns down
    int DoScale = 0;
    int Data1 = 0, Data2 = 0, Data3 = 0;
    std::shared_ptr<void> DataObject;
    float FloatData1 = 0.0f;
    std::vector<std::shared_ptr<TParticlePhase>> PhaseList;
    std::shared_ptr<TParticlePhase> CurrentPhase;
    float PhaseCounter = 0.0f;
    int NoOutOfBounds = 0;
    int KillOnFade = 1;
    int KillAfterAnim = 0;
    float DelayCounter = 0.0f;
    TParticleHook DelayFinished = nullptr;
    int UpdateOriginalCoords = 0;
    TParticleHook UserMove = nullptr;
    TParticleHook DestinationReached = nullptr;
    int DestX = 0, DestY = 0;
    TParticleHook UserKill = nullptr;
    std::shared_ptr<TParticleGenerator> ParticleGenerator;
    std::shared_ptr<TParticle> AttachedParticle;
    int KillAttachedParticle = 1;

    // 1 drawn, 0 skipped (killed or hidden).
    int Draw() override;
    int Kill() override;
    // 1, or 0 on a tick that killed it by its last phase or off screen.
    int Move() override;

    // Not put in any list; TParticleList::AddNew does that.
    static std::shared_ptr<TParticle> CreateSpecial(const std::shared_ptr<TGameImage>& picture, float x,
                                                    float y, float dx, float dy, float ygravity,
                                                    float fadeMs, int lightBlend, int spin,
                                                    float rotationSpeed, float scale, float scaleSpeed,
                                                    int lifeMs);
    virtual int SetDelay(int milliseconds);
    // The new phase, for the caller to fill in.
    virtual std::shared_ptr<TParticlePhase> AddPhase(int milliseconds);
    virtual int StartPhases();
    virtual int ApplyPhase(const std::shared_ptr<TParticlePhase>& phase);
    virtual int SetFade(int fadeInMs, int sustainMs, int fadeOutMs);
    // 0 the phase goes on, 1 the next phase started, -1 the last one ended.
    virtual int ManagePhases();
    virtual int KillPhases();

private:
    bool ReachedDestination() const;
    void ManageFade();
};
