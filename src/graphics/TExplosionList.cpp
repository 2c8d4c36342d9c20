/*
 * Creates explosions and gives each its tick; those that finish remove themselves during the pass.
 */
#include "graphics/TExplosionList.h"

std::shared_ptr<TExplosion> TExplosionList::AddNew(int x, int y, const std::shared_ptr<TGameImage>& picture) {
    return Adopt(TExplosion::Create(picture, static_cast<float>(x), static_cast<float>(y)));
}

int TExplosionList::Manage() {
    ForEach([](const Item& explosion) { explosion->Manage(); });
    return 0;
}
