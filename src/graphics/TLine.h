#pragma once
// A line segment of doubles with an optional colour. `length` holds what
// CalcLength last computed; nothing else refreshes it.
#include <memory>

#include "graphics/TColor.h"
#include "graphics/TVector.h"

class TLine {
public:
    double sx = 0.0, sy = 0.0;
    double ex = 0.0, ey = 0.0;
    double length = 0.0;
    std::shared_ptr<TColor> Color;

    static std::shared_ptr<TLine> Create(double sx, double sy, double ex, double ey);
    static std::shared_ptr<TLine> CreateFromVector(double sx, double sy, const TVector& v);

    int CalcLength();
    double CalcSlope() const;
    int Draw(int lastPixel) const;
    std::shared_ptr<TVector> GetVector() const;
    int SetFromVector(const TVector& v, int x, int y);
};
