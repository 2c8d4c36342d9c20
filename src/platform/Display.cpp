#include "platform/Display.h"

namespace platform {

bool HeadlessDisplay::Open(int width, int height, int depth, int hz) {
    (void)hz;
    Close();
    ++opens;
    // Full screen covers the desktop, so it opens only on one at least as
    // large as asked for.
    const bool ok = depth == 0 ? allowWindow : allowFullScreen && desktopW >= width && desktopH >= height;
    if (!ok) return false;
    open_ = true;
    depth_ = depth;
    return true;
}

bool HeadlessDisplay::PointerPosition(int& x, int& y) {
    if (!open_ || !pointerKnown) return false;
    x = pointerX;
    y = pointerY;
    return true;
}

void HeadlessDisplay::MapToLogical(int windowX, int windowY, int& logicalX, int& logicalY) const {
    OuterToLogical(letterbox, windowX, windowY, logicalX, logicalY);
}

}  // namespace platform
