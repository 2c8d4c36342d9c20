#pragma once
// The settings of a black drop shadow: its offset and opacity.
#include <memory>

class TShadow {
public:
    float X = 1.0f;
    float Y = 1.0f;
    float Alpha = 0.5f;

    static std::shared_ptr<TShadow> Create(float x, float y, float alpha);

    int Init(float x, float y, float alpha);
    // Makes these values the shadow of all text drawn from now on.
    int ApplyToText() const;
    int Copy(const TShadow& other);
    // Black at the shadow's alpha, for drawing the shadow copy.
    int Apply() const;
    // White at alpha 1 again once the shadow copy is drawn.
    static int Restore();
};
