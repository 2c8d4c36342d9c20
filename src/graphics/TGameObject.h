#pragma once
// A sprite that lives in a TGameObjectList and takes itself out of it once
// it has moved off the screen.
#include <memory>

#include "graphics/TSprite.h"

class TGameImage;
class TGameObjectList;

class TGameObject : public TSprite {
public:
    // The list holding it, or none.
    TGameObjectList* GameObjects = nullptr;

    static std::shared_ptr<TGameObject> Create(const std::shared_ptr<TGameImage>& picture, float px, float py);
    // The sprite's motion, then Kill once it is out of bounds.
    int Move() override;
    // Leaves its list; the sprite's own Kill is not run.
    int Kill() override;
};
