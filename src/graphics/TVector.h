#pragma once
// A two-dimensional vector of doubles. Angles are in degrees.
#include <memory>

class TVector {
public:
    double x = 0.0;
    double y = 0.0;

    static std::shared_ptr<TVector> Create(double x, double y);
    static std::shared_ptr<TVector> CreateFromPoints(double x1, double y1, double x2, double y2);
    static std::shared_ptr<TVector> CreateFromVectorsAdded(const TVector& a, const TVector& b);
    static std::shared_ptr<TVector> CreateFromVectorScaled(const TVector& v, double s);
    // b - a: the vector from a to b.
    static std::shared_ptr<TVector> CreateFromVectorsSubtracted(const TVector& a, const TVector& b);

    int AddVector(const TVector& v);
    double CalcLength() const;
    std::shared_ptr<TVector> CalcNormal() const;
    double CalcSlope() const;
    std::shared_ptr<TVector> CreateCopy() const;
    int CopyFrom(const TVector& v);
    double DotProduct(const TVector& v) const;
    // A line from (x, y) to (x, y) + this vector.
    int Draw(double fromX, double fromY, int lastPixel) const;
    int Multiply(double s);
    int Normalise();
    // Mirrors this vector across the line of the surface vector.
    int Rebound(const TVector& surface);
    int Reverse();
    int Rotate(double degrees);
    int Scale(double s);
    int SubtractVector(const TVector& v);
};
