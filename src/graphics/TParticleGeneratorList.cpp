/*
 * Creates generators with an immediate first emission, then runs those with emissions left each
 * tick. Manage may remove during its walk because ForEach keeps the emptied slot until the end.
 */
#include "graphics/TParticleGeneratorList.h"

std::shared_ptr<TParticleGenerator> TParticleGeneratorList::Add(float x, float y, int quantity,
                                                                float intervalMs, TGeneratorHook callback) {
    auto generator = TParticleGenerator::Create(x, y, quantity, intervalMs, callback, 0, 0, 1);
    if (generator->Qty > 0) AddLast(generator);
    return generator;
}

int TParticleGeneratorList::Manage() {
    ForEach([this](const Item& generator) {
        if (generator->Manage() == 1) Remove(generator.get());
    });
    return 0;
}
