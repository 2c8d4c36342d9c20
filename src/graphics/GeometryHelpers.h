#pragma once
// Free geometry functions: circles against segments, points in quads and
// triangles, overlapping rectangles, distances, angle wrapping, a cubic
// Bezier point, the stereo pan of a screen position and vector shortcuts.
// Screen coordinates: x to the right, y downward.
#include <memory>

class TCircle;
class TLine;
class TVector;

// Half the width of a circle of radius r at height y from its centre; not
// a number when |y| > r.
double ccCircleHalfWidthAtY(float r, float y);
double ccPointToPointDist(double x1, double y1, double x2, double y2);
// 1 when the segment passes strictly closer than r to the centre, else 0.
int ccCircleLineIntersect2(double x1, double y1, double x2, double y2, double cx, double cy,
                           double r);
// 1 when the circle touches or crosses the segment; a segment of no length
// is its start point.
int ccCircleLineIntersect(const TCircle& circle, const TLine& line);

// 1 when the value is exactly 0 or strictly inside (-tolerance, tolerance).
int ccAlmostZero(double value, double tolerance);
// The point of the cubic curve from the start to the end with two control
// points at parameter t (not clamped). Returns 0.
int ccBezier(float startX, float startY, float endX, float endY, float control1X,
             float control1Y, float control2X, float control2Y, float t, float& x, float& y);
// 1 when the point lies strictly inside the quadrilateral whose corners are
// given clockwise on the screen; corners given the other way round, or a
// point on an edge, give 0.
int ccGenericPointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                         int y4);
// 1 when the point lies strictly inside the triangle, corners in either
// order; a triangle of no area holds no point.
int vqIsInTriangle(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3);
// 1 when the rectangles share some area; touching edges do not count.
int ccRectsOverlap(int x1, int y1, int width1, int height1, int x2, int y2, int width2,
                   int height2);
// The distance with each difference of coordinates truncated to whole
// pixels first.
double vqGetDistance(float x1, float y1, float x2, float y2);
// Whole turns taken off until the angle lies in -360 .. 360 (720 gives 360).
float vqWrapAngle(float angle);
// -0.5 at the screen's left edge, 0 at its centre, 0.5 at its right edge.
float ccCalcPan(float x);

std::shared_ptr<TVector> ccVectorAdd(const TVector& a, const TVector& b);
std::shared_ptr<TVector> ccVectorSubtract(const TVector& a, const TVector& b);
std::shared_ptr<TVector> ccVectorMultiply(const TVector& a, float factor);
