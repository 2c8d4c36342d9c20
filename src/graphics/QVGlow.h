#pragma once
// A brightness that pulses with a sine counter, and the two calls that put
// the drawing layer into an additive glow of that brightness and back: the
// table draws its throw button a second time between them.
#include <memory>

#include "graphics/TSineCounter.h"

class QVGlow {
public:
    QVGlow();

    std::unique_ptr<TSineCounter> GlowCounter;
    float Glow = 0.0f;
    float GlowModifier = 0.3f;   // depth of the pulse
    float lastCounter = 0.0f;
    int numWraps = 0;
    int reverse = 1;             // 1 dips from 1.0, 0 rises from 0.0

    static std::unique_ptr<QVGlow> Create(float speed, float modifier, float start, float end, int unused);
    int Reset();
    int Logic();
    // 1 when the counter wrapped since the last call.
    int CheckCounter();
    int Process1_StartGlow();
    int Process2_EndGlow();
};
