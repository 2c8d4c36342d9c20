#include "graphics/GeometryHelpers.h"

#include <cmath>

double ccCircleHalfWidthAtY(float r, float y) {
    return std::sqrt(static_cast<double>(r) * r - static_cast<double>(y) * y);
}

double ccPointToPointDist(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

int ccCircleLineIntersect2(double x1, double y1, double x2, double y2, double cx, double cy,
                           double r) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t = (dx * (cx - x1) + dy * (cy - y1)) / (dx * dx + dy * dy);
    // A segment of no length gives 0 / 0; its first end is the nearest point.
    if (!(t >= 0.0)) t = 0.0;
    if (t > 1.0) t = 1.0;
    const double px = t * x2 + (1.0 - t) * x1;
    const double py = t * y2 + (1.0 - t) * y1;
    return ccPointToPointDist(cx, cy, px, py) < r ? 1 : 0;
}
