/*
 * Turns a sine counter into a brightness and uses it as the grey of an additive draw. Logic
 * advances the counter and sets Glow; the owner then draws between the start and end calls, which
 * change the shared drawing layer. CheckCounter separately watches the same counter for wraps.
 */
#include "graphics/QVGlow.h"

#include <cmath>

#include "core/DrawingLayer.h"
#include "graphics/DrawHelpers.h"

QVGlow::QVGlow() : GlowCounter(TSineCounter::Create(0.0f, 360.0f, 1.0f, 0)) {}

std::unique_ptr<QVGlow> QVGlow::Create(float speed, float modifier, float start, float end, int unused) {
    (void)unused;
    auto glow = std::make_unique<QVGlow>();
    glow->GlowCounter->Init(start, end, speed, 0);
    glow->GlowModifier = modifier;
    return glow;
}

int QVGlow::Reset() {
    // The new counter is built from the old one's settings before the assignment frees the old
    // one. GlowModifier and reverse are kept; Glow stays 0 until the next Logic.
    GlowCounter = TSineCounter::Create(GlowCounter->StartPoint, GlowCounter->EndPoint, GlowCounter->Speed, 0);
    numWraps = 0;
    lastCounter = 0.0f;
    Glow = 0.0f;
    return 0;
}

int QVGlow::Logic() {
    GlowCounter->Manage();
    // Negative ratios count like positive ones. Modifier 0.3 and ratio -0.5 give a depth of 0.15,
    // so Glow is 0.85 with reverse set, else 0.15.
    const float depth = GlowModifier * std::fabs(GlowCounter->ratio);
    Glow = reverse != 0 ? 1.0f - depth : depth;
    return 0;
}

int QVGlow::CheckCounter() {
    int wrapped = 0;
    // A lower value than last time counts as a wrap, which takes a rising counter for granted.
    // Several wraps between two calls count as one.
    if (GlowCounter->Counter < lastCounter) {
        ++numWraps;
        wrapped = 1;
    }
    lastCounter = GlowCounter->Counter;
    return wrapped;
}

int QVGlow::Process1_StartGlow() {
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendLight);
    const int grey = static_cast<int>(Glow * 255.0f);
    gfx.SetColor(grey, grey, grey);
    return 0;
}

int QVGlow::Process2_EndGlow() {
    // Sets fixed values and does not restore earlier ones; without this call later drawing would
    // stay additive and grey.
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendAlpha);
    gfx.SetColor(255, 255, 255);
    return 0;
}
