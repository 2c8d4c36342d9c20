#pragma once
// How the lists enter their members into the collision layers.
#include <memory>

#include "platform/CollisionLayers.h"

class TGameImage;

// Writes frame 0 of the picture at (x, y), each cut to its whole part, into
// collision layer 1 with the drawing state of the moment and the identity.
// A missing picture writes nothing.
void ccWriteCollisionImage(const std::shared_ptr<TGameImage>& picture, float x, float y,
                           platform::CollisionLayers::Identity identity);
