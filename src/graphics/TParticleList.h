#pragma once
// An ordered list of particles with the steps run over all of them: move,
// animate, manage (move, animate and kill), draw, and group adjustments.
// Particles take themselves out when killed, also in the middle of a pass:
// the pass goes on with the rest, and particles appended during a pass are
// reached by it. Every pass runs front to back, so later particles at the
// back are drawn on top.
#include <memory>

#include "graphics/TObjectList.h"
#include "graphics/TParticle.h"

class TGameImage;

class TParticleList : public TObjectList<TParticle> {
public:
    ~TParticleList() override;

    static std::shared_ptr<TParticleList> Create();

    // Makes a particle with TParticle::CreateSpecial and puts it at the
    // front (drawn below the others) when addToFront is not 0, else at the
    // back.
    std::shared_ptr<TParticle> AddNew(int x, int y, const std::shared_ptr<TGameImage>& picture, float dx,
                                      float dy, float ygravity, float fadeMs, int lightBlend, int spin,
                                      float rotationSpeed, float scale, float scaleSpeed, int lifeMs,
                                      int addToFront);
    // Puts a particle in this list, taking it out of any other first.
    int AddFirst(Item particle);
    int AddLast(Item particle);
    // Empties the list; the particles no longer refer back to it.
    int Clear() override;

    int Draw();
    int Move();
    int Animate();
    int Manage();
    int FadeAll(int milliseconds);
    int SetUseAlpha(int flag);
    int SetBaseScale(float scaleX, float scaleY);
    int EnableUpdateOriginalCoords();
    int ScaleCoords();
    int AddOffsets(float offsetX, float offsetY);
    int ProcessScale(float scaleX, float scaleY, float offsetX, float offsetY);
    // Writes each particle's picture, frame 0, at its position cut to whole
    // pixels into collision layer 1 (ccCollisionLayers) with the particle as
    // the entry's identity; tests nothing.
    int Collide();
};
