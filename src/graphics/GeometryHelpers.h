#pragma once
// Free geometry functions over circles, points and segments.

// Half the width of a circle of radius r at height y from its centre; not
// a number when |y| > r.
double ccCircleHalfWidthAtY(float r, float y);
double ccPointToPointDist(double x1, double y1, double x2, double y2);
// 1 when the segment passes strictly closer than r to the centre, else 0.
int ccCircleLineIntersect2(double x1, double y1, double x2, double y2, double cx, double cy,
                           double r);
