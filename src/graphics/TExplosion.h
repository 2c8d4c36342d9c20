#pragma once
// An animated sprite with a timed life: it shows its frames once over its
// life, then takes itself out of its TExplosionList.
#include <memory>

#include "graphics/TSprite.h"

class TExplosionList;
class TGameImage;

class TExplosion : public TSprite {
public:
    // The list holding it, or none.
    TExplosionList* Explosions = nullptr;

    static std::shared_ptr<TExplosion> Create(const std::shared_ptr<TGameImage>& picture, float px, float py);
    int Move() override;
    // Leaves its list.
    int Kill() override;
    // A life of the milliseconds (whole ticks) over which the frames play.
    int StartAnim(int lengthMs, int frames);
    // Once per tick: motion, scale, rotation, one tick of life; Kill when
    // no life is left.
    int Manage();
};
