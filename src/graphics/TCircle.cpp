/*
 * Draws a filled circle, in the layer's current colour when it has none of its own.
 */
#include "graphics/TCircle.h"

#include "core/DrawingLayer.h"

std::shared_ptr<TCircle> TCircle::Create(int x, int y, int r, std::shared_ptr<TColor> color) {
    auto circle = std::make_shared<TCircle>();
    circle->x = static_cast<float>(x);
    circle->y = static_cast<float>(y);
    circle->r = static_cast<float>(r);
    circle->Color = std::move(color);
    return circle;
}

int TCircle::Draw() const {
    if (Color) Color->Apply();
    // Centre 50 and radius 10 give corner 40, size 20.
    ccRenderer().DrawOval(x - r, y - r, 2.0f * r, 2.0f * r);
    if (Color) TColor::Restore();
    return 0;
}
