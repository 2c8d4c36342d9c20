#pragma once
// A colour with opacity, shared by reference: whoever stores someone else's
// colour sees every later change to it.
#include <memory>

class TColor {
public:
    int R = 0;
    int G = 0;
    int B = 0;
    float Alpha = 1.0f;

    static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha);

    // Drawing colour and alpha from this record.
    int Apply() const;
    // Drawing colour only (tints keep the caller's alpha).
    int ApplyNoAlpha() const;
    int Copy(const TColor& other);
    int Get(int& r, int& g, int& b) const;
    int GetFull(int& r, int& g, int& b, float& alpha) const;
    // Back to the neutral drawing state (white, alpha 1), whatever this holds.
    static int Restore();
    int Set(int r, int g, int b, float alpha);
};
