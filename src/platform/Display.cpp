#include "platform/Display.h"

namespace platform {

bool HeadlessDisplay::ModeExists(int width, int height, int depth, int hz) {
    for (const DisplayMode& mode : modes) {
        if (mode.width == width && mode.height == height && mode.depth == depth &&
            (hz == 0 || mode.hz == hz)) {
            return true;
        }
    }
    return false;
}

bool HeadlessDisplay::Open(int width, int height, int depth, int hz) {
    (void)hz;
    Close();
    ++opens;
    // A full-screen mode opens only when it is listed (at any rate), as a
    // real display could not switch to a mode it does not offer.
    const bool ok = depth == 0 ? allowWindow : allowFullScreen && ModeExists(width, height, depth, 0);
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

}  // namespace platform
