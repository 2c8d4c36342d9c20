/*
 * Keeps a line as two end points and derives length, slope and vector from them. CalcLength stores
 * its result in length, which does not follow later changes to the points until it is called
 * again.
 */
#include "graphics/TLine.h"

#include <cmath>

#include "core/DrawingLayer.h"

std::shared_ptr<TLine> TLine::Create(double sx, double sy, double ex, double ey) {
    auto line = std::make_shared<TLine>();
    line->sx = sx;
    line->sy = sy;
    line->ex = ex;
    line->ey = ey;
    return line;
}

std::shared_ptr<TLine> TLine::CreateFromVector(double sx, double sy, const TVector& v) {
    return Create(sx, sy, sx + v.x, sy + v.y);
}

int TLine::CalcLength() {
    length = std::sqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy));
    return 0;
}

double TLine::CalcSlope() const {
    // From (0, 0) to (2, 4) this is 2; a vertical line divides by zero and gives an infinity.
    return (ey - sy) / (ex - sx);
}

int TLine::Draw(int lastPixel) const {
    if (Color) Color->Apply();
    ccRenderer().DrawLine(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex),
                          static_cast<float>(ey), lastPixel != 0);
    // Restores only if a colour was applied above.
    if (Color) TColor::Restore();
    return 0;
}

std::shared_ptr<TVector> TLine::GetVector() const {
    return TVector::Create(ex - sx, ey - sy);
}

int TLine::SetFromVector(const TVector& v, int x, int y) {
    sx = x;
    sy = y;
    ex = sx + v.x;
    ey = sy + v.y;
    return 0;
}
