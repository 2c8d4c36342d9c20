/*
 * Ties a sprite's movement to its list membership: Move runs the sprite's motion first, so the
 * bounds test that may call Kill sees the new position.
 */
#include "graphics/TGameObject.h"

#include "graphics/TGameObjectList.h"

std::shared_ptr<TGameObject> TGameObject::Create(const std::shared_ptr<TGameImage>& picture, float px, float py) {
    auto object = std::make_shared<TGameObject>();
    object->SetImage(picture);
    object->SetPosition(px, py);
    return object;
}

int TGameObject::Move() {
    TSprite::Move();
    if (OutOfBounds() == 1) Kill();
    return 0;
}

int TGameObject::Kill() {
    ccLeaveList(GameObjects, this);
    return 0;
}
