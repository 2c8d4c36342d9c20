#pragma once
// One timed stage of a particle's life: the motion, looks and fade it gives
// the particle when it starts, and a hook for when its time is up.
class TParticle;

using TParticleHook = int (*)(TParticle& particle);

class TParticlePhase {
public:
    float Length = 0.0f;       // ticks
    int Hidden = 0;
    float dx = 0.0f, dy = 0.0f;
    int SetCoords = 0;
    float SetX = 0.0f, SetY = 0.0f;
    float xgravity = 0.0f, ygravity = 0.0f;
    float FadeInMS = 0.0f, FadeSustainMS = 0.0f, FadeMS = 0.0f;
    int DoRotate = 0;
    float RotationSpeed = 0.0f;
    int SetAngle = 0;
    float Angle = 0.0f;
    int DoScale = 0;
    float ScaleSpeed = 0.0f;
    float Scale = 0.0f;        // 0 leaves the particle's scale alone
    int Alpha = -1;            // -1 leaves the particle's alpha alone
    TParticleHook UserFunction = nullptr;

    int SetFade(int fadeInMs, int sustainMs, int fadeOutMs) {
        FadeInMS = static_cast<float>(fadeInMs);
        FadeSustainMS = static_cast<float>(sustainMs);
        FadeMS = static_cast<float>(fadeOutMs);
        return 0;
    }
};
