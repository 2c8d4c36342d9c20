#pragma once
// Where the 800 x 600 logical screen lies inside a window or full screen of
// another shape: the largest box of the logical shape, centred, with bars
// on the two other sides. Coordinates are top-down pixels of the outer area.

namespace platform {

constexpr int kLogicalWidth = 800;
constexpr int kLogicalHeight = 600;

struct Letterbox {
    int x = 0, y = 0, w = kLogicalWidth, h = kLogicalHeight;
};

// An outer area without a size gives the identity box.
Letterbox FitLogicalScreen(int outerW, int outerH);
// Outer pixel -> logical pixel (by pixel centres; not clamped, so a point
// in a bar lies outside 0..799 x 0..599).
void OuterToLogical(const Letterbox& box, int outerX, int outerY, int& logicalX, int& logicalY);
void LogicalToOuter(const Letterbox& box, int logicalX, int logicalY, int& outerX, int& outerY);

}  // namespace platform
