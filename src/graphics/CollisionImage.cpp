/*
 * Enters a picture's image into the collision layers for later tests; the renderer's state is read
 * at the call, so callers set scale and rotation first.
 */
#include "graphics/CollisionImage.h"

#include <cmath>
#include <utility>

#include "core/DrawingLayer.h"
#include "graphics/TGameImage.h"

void ccWriteCollisionImage(const std::shared_ptr<TGameImage>& picture, float x, float y,
                           platform::CollisionLayers::Identity identity) {
    if (!picture || !picture->image) return;
    // Truncation goes toward zero: 2.7 becomes 2 and -2.7 becomes -2.
    ccCollisionLayers().Write(*picture->image, 0, ccRenderer().State(), std::trunc(x), std::trunc(y),
                              platform::collisionLayer1, std::move(identity));
}
