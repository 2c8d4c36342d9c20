#pragma once
// Explosions run and drawn together in the order they were added; each
// drops out on the tick its life ends.
#include <memory>

#include "graphics/TExplosion.h"
#include "graphics/TSpriteList.h"

class TGameImage;

class TExplosionList : public TSpriteList<TExplosion, TExplosionList> {
public:
    static TExplosionList*& ListOf(TExplosion& explosion) { return explosion.Explosions; }

    // A new explosion with the picture at (x, y), appended; its life is
    // set with StartAnim.
    std::shared_ptr<TExplosion> AddNew(int x, int y, const std::shared_ptr<TGameImage>& picture);
    int Manage();
};
