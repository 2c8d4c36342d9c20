/*
 * Answers geometry questions from its arguments alone, except for ccCalcPan, which reads the
 * screen width. Both circle-against-segment tests find the closest point through
 * NearestAlongSegment and differ at the rim, where one leaves out an exact touch and the other
 * counts it. Yes-or-no tests return 1 or 0. The vector shortcuts hand their work to TVector's
 * factories.
 */
#include "graphics/GeometryHelpers.h"

#include <cmath>

#include "core/Globals.h"
#include "graphics/TCircle.h"
#include "graphics/TLine.h"
#include "graphics/TVector.h"

namespace {

// How far along the segment the point nearest (cx, cy) lies, 0 .. 1. A
// segment of no length gives 0 / 0; its first end is then the nearest point.
double NearestAlongSegment(double x1, double y1, double x2, double y2, double cx, double cy) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    // This projects the centre onto the segment as a share of its length: from (0, 0) to (10, 0)
    // with centre (3, 4) it is 30 / 100 = 0.3.
    double t = lengthSquared > 0.0 ? (dx * (cx - x1) + dy * (cy - y1)) / lengthSquared : 0.0;
    // Negating the comparison also catches not-a-number, which a plain t < 0 would let through.
    if (!(t >= 0.0)) t = 0.0;
    if (t > 1.0) t = 1.0;
    return t;
}

int Sign(float value) { return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0); }

}  // namespace

double ccCircleHalfWidthAtY(float r, float y) {
    // Pythagoras on the radius: r 5 at y 3 gives sqrt(25 - 9) = 4.
    return std::sqrt(static_cast<double>(r) * r - static_cast<double>(y) * y);
}

double ccPointToPointDist(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

int ccCircleLineIntersect2(double x1, double y1, double x2, double y2, double cx, double cy,
                           double r) {
    const double t = NearestAlongSegment(x1, y1, x2, y2, cx, cy);
    const double px = t * x2 + (1.0 - t) * x1;
    const double py = t * y2 + (1.0 - t) * y1;
    return ccPointToPointDist(cx, cy, px, py) < r ? 1 : 0;
}

int ccCircleLineIntersect(const TCircle& circle, const TLine& line) {
    const double cx = circle.x;
    const double cy = circle.y;
    const double t = NearestAlongSegment(line.sx, line.sy, line.ex, line.ey, cx, cy);
    const double qx = line.sx + t * (line.ex - line.sx);
    const double qy = line.sy + t * (line.ey - line.sy);
    const double r = circle.r;
    // Comparing squares spares the root, and <= makes a touch at exactly r count.
    return (cx - qx) * (cx - qx) + (cy - qy) * (cy - qy) <= r * r ? 1 : 0;
}

int ccAlmostZero(double value, double tolerance) {
    // Without this a tolerance of 0 would reject even 0, because the open interval is then empty.
    if (value == 0.0) return 1;
    return value > -tolerance && value < tolerance ? 1 : 0;
}

int ccBezier(float startX, float startY, float endX, float endY, float control1X,
             float control1Y, float control2X, float control2Y, float t, float& x, float& y) {
    const double s = t;
    const double u = 1.0 - s;
    // The four weights add up to 1 for any t; at 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const double a = u * u * u;
    const double b = 3.0 * u * u * s;
    const double c = 3.0 * u * s * s;
    const double d = s * s * s;
    x = static_cast<float>(startX * a + control1X * b + control2X * c + endX * d);
    y = static_cast<float>(startY * a + control1Y * b + control2Y * c + endY * d);
    return 0;
}

int ccGenericPointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                         int y4) {
    const long long xs[4] = {x1, x2, x3, x4};
    const long long ys[4] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // The cross product is positive when the point lies on the inner side of edge i to j. For
        // the square (0, 0), (10, 0), (10, 10), (0, 10) and the point (5, 5) each edge gives 50.
        // Requiring this of all four edges suits convex shapes only.
        const long long side = (py - ys[i]) * (xs[j] - xs[i]) - (px - xs[i]) * (ys[j] - ys[i]);
        if (side <= 0) return 0;
    }
    return 1;
}

int vqIsInTriangle(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3) {
    auto cross = [](double ax, double ay, double bx, double by) {
        return static_cast<float>(ax * by - ay * bx);
    };
    const float t1 = cross(x2, y2, x3, y3);
    const float t2 = cross(x3, y3, x1, y1);
    const float t3 = cross(x1, y1, x2, y2);
    const float u1 = cross(x1, y1, px, py);
    const float u2 = cross(x2, y2, px, py);
    const float u3 = cross(x3, y3, px, py);
    // The sum is twice the signed area, so its sign cancels the corner order, and 0 makes each
    // test below fail. Each bracket is twice the area of the point with one edge: (0, 0), (10, 0),
    // (0, 10) with point (2, 3) gives 50, 20 and 30, together the full 100.
    const auto s = static_cast<float>(Sign(t1 + t2 + t3));
    return s * (t1 - u2 + u3) > 0.0f && s * (t2 - u3 + u1) > 0.0f && s * (t3 - u1 + u2) > 0.0f
               ? 1
               : 0;
}

int ccRectsOverlap(int x1, int y1, int width1, int height1, int x2, int y2, int width2,
                   int height2) {
    // Wide enough that no sum of two ints overflows.
    const long long l1 = x1, t1 = y1, l2 = x2, t2 = y2;
    if (l1 >= l2 + width2 || l1 + width1 <= l2 || t1 >= t2 + height2 || t1 + height1 <= t2) return 0;
    return 1;
}

double vqGetDistance(float x1, float y1, float x2, float y2) {
    // Differences of 3.9 and 4.9 count as 3 and 4, giving a distance of 5.
    const double dx = std::trunc(std::fabs(static_cast<double>(x1) - x2));
    const double dy = std::trunc(std::fabs(static_cast<double>(y1) - y2));
    return std::sqrt(dx * dx + dy * dy);
}

float vqWrapAngle(float angle) {
    // Whole turns are counted at once, so a huge angle cannot keep the loop
    // going for ever; infinity and not-a-number have no turns to take off.
    if (!std::isfinite(angle)) return angle;
    double a = angle;
    // Rounding up takes the fewest turns that bring the angle to 360 or below: 800 loses two and
    // becomes 80.
    if (a > 360.0) a -= 360.0 * std::ceil((a - 360.0) / 360.0);
    if (a < -360.0) a += 360.0 * std::ceil((-360.0 - a) / 360.0);
    return static_cast<float>(a);
}

float ccCalcPan(float x) {
    if (ScreenWidth == 0) return 0.0f;
    // On a screen 800 wide, x 600 gives 200 / 800 = 0.25. Nothing is clamped, so positions off the
    // screen go beyond 0.5 either way.
    return (x - static_cast<float>(ScreenWidth / 2)) / static_cast<float>(ScreenWidth);
}

std::shared_ptr<TVector> ccVectorAdd(const TVector& a, const TVector& b) {
    return TVector::CreateFromVectorsAdded(a, b);
}

std::shared_ptr<TVector> ccVectorSubtract(const TVector& a, const TVector& b) {
    // The factory receives b before a, unlike in ccVectorAdd; swapping them would flip the sign of
    // the result.
    return TVector::CreateFromVectorsSubtracted(b, a);
}

std::shared_ptr<TVector> ccVectorMultiply(const TVector& a, float factor) {
    return TVector::CreateFromVectorScaled(a, factor);
}
