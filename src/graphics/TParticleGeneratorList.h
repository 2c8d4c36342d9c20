#pragma once
// Keeps particle generators until they have made their last emission.
#include <memory>

#include "graphics/TObjectList.h"
#include "graphics/TParticleGenerator.h"

class TParticleGeneratorList : public TObjectList<TParticleGenerator> {
public:
    // Emits once at once; kept only while emissions remain, so a quantity
    // of 1 is never in the list.
    std::shared_ptr<TParticleGenerator> Add(float x, float y, int quantity, float intervalMs,
                                            TGeneratorHook callback);
    // Runs every generator and drops those that finished in this tick.
    int Manage();
};
