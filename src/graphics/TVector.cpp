/*
 * Vector arithmetic in two styles: the Create functions and CalcNormal return a new vector, while
 * the operations that return int, Draw aside, change the object they are called on. The combining
 * factories copy one operand and run the in-place operation on the copy, so their arguments stay
 * untouched.
 */
#include "graphics/TVector.h"

#include <cmath>
#include <numbers>

#include "core/DrawingLayer.h"

std::shared_ptr<TVector> TVector::Create(double x, double y) {
    auto v = std::make_shared<TVector>();
    v->x = x;
    v->y = y;
    return v;
}

std::shared_ptr<TVector> TVector::CreateFromPoints(double x1, double y1, double x2, double y2) {
    return Create(x2 - x1, y2 - y1);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsAdded(const TVector& a, const TVector& b) {
    auto v = a.CreateCopy();
    v->AddVector(b);
    return v;
}

std::shared_ptr<TVector> TVector::CreateFromVectorScaled(const TVector& v, double s) {
    auto scaled = v.CreateCopy();
    scaled->Multiply(s);
    return scaled;
}

std::shared_ptr<TVector> TVector::CreateFromVectorsSubtracted(const TVector& a, const TVector& b) {
    // Starts from b, so a = (1, 1) and b = (4, 5) give (3, 4).
    auto v = b.CreateCopy();
    v->SubtractVector(a);
    return v;
}

int TVector::AddVector(const TVector& v) {
    x += v.x;
    y += v.y;
    return 0;
}

double TVector::CalcLength() const {
    return std::sqrt(x * x + y * y);
}

std::shared_ptr<TVector> TVector::CalcNormal() const {
    // A quarter turn that keeps the length: (1, 0) becomes (0, 1). Callers that need a unit normal
    // must normalise it.
    return Create(-y, x);
}

double TVector::CalcSlope() const {
    // Needs a non-zero x; a vertical vector has no finite slope.
    return y / x;
}

std::shared_ptr<TVector> TVector::CreateCopy() const {
    return Create(x, y);
}

int TVector::CopyFrom(const TVector& v) {
    x = v.x;
    y = v.y;
    return 0;
}

double TVector::DotProduct(const TVector& v) const {
    return x * v.x + y * v.y;
}

int TVector::Draw(double fromX, double fromY, int lastPixel) const {
    ccRenderer().DrawLine(static_cast<float>(fromX), static_cast<float>(fromY),
                          static_cast<float>(fromX + x), static_cast<float>(fromY + y),
                          lastPixel != 0);
    return 0;
}

int TVector::Multiply(double s) {
    x *= s;
    y *= s;
    return 0;
}

int TVector::Normalise() {
    // Measured once before either component changes, since the second division needs the original
    // length. The vector must not be of zero length.
    const double length = CalcLength();
    x /= length;
    y /= length;
    return 0;
}

int TVector::Rebound(const TVector& surface) {
    auto n = surface.CalcNormal();
    n->Normalise();
    const double d = n->DotProduct(*this);
    // Taking away the part along the normal once would leave the vector flat on the surface; twice
    // mirrors it. With (3, 4) and surface (1, 0), n is (0, 1) and d is 4, so (0, 8) comes off and
    // leaves (3, -4).
    n->Multiply(2.0 * d);
    return SubtractVector(*n);
}

int TVector::Reverse() {
    x = -x;
    y = -y;
    return 0;
}

int TVector::Rotate(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    // Both results are worked out from the old x and y before either is stored.
    const auto rotatedX = static_cast<float>(x * std::cos(a) - y * std::sin(a));
    const double rotatedY = x * std::sin(a) + y * std::cos(a);
    x = rotatedX;
    y = rotatedY;
    return 0;
}

int TVector::Scale(double s) {
    return Multiply(s);
}

int TVector::SubtractVector(const TVector& v) {
    x -= v.x;
    y -= v.y;
    return 0;
}
