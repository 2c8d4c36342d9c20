/*
 * Holds a colour with opacity and pushes it into the drawing layer's shared state. What Apply sets
 * stays in force for later drawing, so TBox and TCircle follow it with Restore.
 */
#include "graphics/TColor.h"

#include "core/DrawingLayer.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
    auto color = std::make_shared<TColor>();
    color->Set(r, g, b, alpha);
    return color;
}

int TColor::Apply() const {
    auto& gfx = ccRenderer();
    gfx.SetColor(R, G, B);
    gfx.SetAlpha(Alpha);
    return 0;
}

int TColor::ApplyNoAlpha() const {
    ccRenderer().SetColor(R, G, B);
    return 0;
}

int TColor::Copy(const TColor& other) {
    return Set(other.R, other.G, other.B, other.Alpha);
}

int TColor::Get(int& r, int& g, int& b) const {
    r = R;
    g = G;
    b = B;
    return 0;
}

int TColor::GetFull(int& r, int& g, int& b, float& alpha) const {
    Get(r, g, b);
    alpha = Alpha;
    return 0;
}

int TColor::Restore() {
    auto& gfx = ccRenderer();
    // Fixed values: the state from before Apply is not brought back.
    gfx.SetColor(255, 255, 255);
    gfx.SetAlpha(1.0f);
    return 0;
}

int TColor::Set(int r, int g, int b, float alpha) {
    // Components are stored as given, without clamping.
    R = r;
    G = g;
    B = b;
    Alpha = alpha;
    return 0;
}
