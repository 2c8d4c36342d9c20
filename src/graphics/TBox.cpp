/*
 * Draws a filled rectangle in a shared colour, then puts the layer back to white at full opacity
 * so that later drawing is not tinted.
 */
#include "graphics/TBox.h"

#include "core/DrawingLayer.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h,
                                   std::shared_ptr<TColor> color) {
    auto box = std::make_shared<TBox>();
    box->Init(x, y, w, h, std::move(color));
    return box;
}

int TBox::Init(float x, float y, float w, float h, std::shared_ptr<TColor> color) {
    X = x;
    Y = y;
    W = w;
    H = h;
    Color = std::move(color);
    return 0;
}

int TBox::Draw() const {
    if (!Color) return 0;
    Color->Apply();
    ccRenderer().DrawRect(X, Y, W, H);
    TColor::Restore();
    return 0;
}

int TBox::Kill() {
    // Without its colour the box no longer draws.
    Color.reset();
    return 0;
}
