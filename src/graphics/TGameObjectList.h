#pragma once
// Game objects moved and drawn together in the order they were added;
// those that leave the screen drop out during the pass.
#include <memory>

#include "graphics/TGameObject.h"
#include "graphics/TSpriteList.h"

class TGameImage;

class TGameObjectList : public TSpriteList<TGameObject, TGameObjectList> {
public:
    static TGameObjectList*& ListOf(TGameObject& object) { return object.GameObjects; }

    // A new object with the picture at (x, y), appended.
    std::shared_ptr<TGameObject> AddNew(int x, int y, const std::shared_ptr<TGameImage>& picture);
    int Move();
    // Writes each member's picture, frame 0, at its position cut to whole
    // pixels into collision layer 1 (ccCollisionLayers) with the member as
    // the entry's identity; tests nothing.
    int Collide();
    // Every member's Kill, which empties the list.
    int Kill();
};
