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
    // The drawing layer keeps no collision layers, so there is nothing to
    // write into; kept for callers of the framework.
    int Collide();
    // Every member's Kill, which empties the list.
    int Kill();
};
