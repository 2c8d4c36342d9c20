/*
 * Fits the logical screen into an outer area and converts points between the two. FitLogicalScreen
 * makes the box that both converters take, and rounding keeps its sides at least 1, so their
 * divisions are defined.
 */
#include "platform/Letterbox.h"

#include <cmath>

namespace platform {

Letterbox FitLogicalScreen(int outerW, int outerH) {
    Letterbox box;
    if (outerW <= 0 || outerH <= 0) return box;
    // Compare the shapes in integers so that an exact 4:3 area has no bars.
    const long long wide = static_cast<long long>(outerW) * kLogicalHeight;
    const long long tall = static_cast<long long>(outerH) * kLogicalWidth;
    // 1920 x 1080 compares 1152000 with 864000, so height rules: the box is 1440 x 1080 at x =
    // 240.
    if (wide > tall) {
        box.h = outerH;
        box.w = static_cast<int>((static_cast<long long>(outerH) * kLogicalWidth + kLogicalHeight / 2) / kLogicalHeight);
    } else {
        box.w = outerW;
        box.h = static_cast<int>((static_cast<long long>(outerW) * kLogicalHeight + kLogicalWidth / 2) / kLogicalWidth);
    }
    box.x = (outerW - box.w) / 2;
    box.y = (outerH - box.h) / 2;
    return box;
}

void OuterToLogical(const Letterbox& box, int outerX, int outerY, int& logicalX, int& logicalY) {
    // floor, not a plain cast: with that box, outer x 239 gives -0.28 and must become -1, outside
    // the screen, rather than 0.
    logicalX = static_cast<int>(std::floor((outerX - box.x + 0.5) * kLogicalWidth / box.w));
    logicalY = static_cast<int>(std::floor((outerY - box.y + 0.5) * kLogicalHeight / box.h));
}

void LogicalToOuter(const Letterbox& box, int logicalX, int logicalY, int& outerX, int& outerY) {
    outerX = box.x + static_cast<int>(std::floor((logicalX + 0.5) * box.w / kLogicalWidth));
    outerY = box.y + static_cast<int>(std::floor((logicalY + 0.5) * box.h / kLogicalHeight));
}

}  // namespace platform
