/*
 * Keeps a shadow's offset and opacity and hands them to text drawing or the renderer. Apply
 * changes the shared renderer's colour and alpha, which stay until Restore sets plain white and
 * alpha 1, whatever was set before.
 */
#include "graphics/TShadow.h"

#include "core/DrawingLayer.h"
#include "graphics/TextDrawing.h"

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
    auto shadow = std::make_shared<TShadow>();
    shadow->Init(x, y, alpha);
    return shadow;
}

int TShadow::Init(float x, float y, float alpha) {
    X = x;
    Y = y;
    Alpha = alpha;
    return 0;
}

int TShadow::ApplyToText() const {
    return ccShadowTextSet(X, Y, Alpha);
}

int TShadow::Copy(const TShadow& other) {
    return Init(other.X, other.Y, other.Alpha);
}

int TShadow::Apply() const {
    auto& gfx = ccRenderer();
    gfx.SetColor(0, 0, 0);
    gfx.SetAlpha(Alpha);
    return 0;
}

int TShadow::Restore() {
    auto& gfx = ccRenderer();
    gfx.SetColor(255, 255, 255);
    gfx.SetAlpha(1.0f);
    return 0;
}
