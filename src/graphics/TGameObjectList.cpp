/*
 * Runs Move, Collide and Kill as ForEach passes over the members; Move and Kill can take the
 * visited member out of the list while the pass is still going on.
 */
#include "graphics/CollisionImage.h"
#include "graphics/TGameObjectList.h"

#include "core/DrawingLayer.h"

std::shared_ptr<TGameObject> TGameObjectList::AddNew(int x, int y, const std::shared_ptr<TGameImage>& picture) {
    return Adopt(TGameObject::Create(picture, static_cast<float>(x), static_cast<float>(y)));
}

int TGameObjectList::Move() {
    ForEach([](const Item& object) { object->Move(); });
    return 0;
}

int TGameObjectList::Collide() {
    ForEach([](const Item& object) { ccWriteCollisionImage(object->image, object->x, object->y, object); });
    return 0;
}

int TGameObjectList::Kill() {
    ForEach([](const Item& object) { object->Kill(); });
    return 0;
}
