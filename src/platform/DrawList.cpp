#include "platform/DrawList.h"

#include <cmath>

namespace platform {

namespace {

bool SameState(const DrawState& a, const DrawState& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && AlphaByte(a.alpha) == AlphaByte(b.alpha) && a.blend == b.blend &&
           a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation && a.originX == b.originX &&
           a.originY == b.originY && a.clsR == b.clsR && a.clsG == b.clsG && a.clsB == b.clsB &&
           a.viewX == b.viewX && a.viewY == b.viewY && a.viewW == b.viewW && a.viewH == b.viewH;
}

// A clear takes only its colour and the viewport: the rest of the state (a
// fade's alpha left from the frame before, say) must not make it differ
// from the same clear on screen, or the whole frame is drawn again for a
// change of one picture.
bool SameClear(const DrawState& a, const DrawState& b) {
    return a.clsR == b.clsR && a.clsG == b.clsG && a.clsB == b.clsB && a.viewX == b.viewX && a.viewY == b.viewY &&
           a.viewW == b.viewW && a.viewH == b.viewH;
}

}  // namespace

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.lastPixel != b.lastPixel || a.frame != b.frame || a.imageId != b.imageId ||
        a.generation != b.generation || a.handleX != b.handleX || a.handleY != b.handleY)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.v[i] != b.v[i]) return false;
    return a.kind == DrawCommand::Clear ? SameClear(a.state, b.state) : SameState(a.state, b.state);
}

ScreenPoint TransformPoint(const DrawState& s, float x, float y, float lx, float ly) {
    float px = lx * s.scaleX;
    float py = ly * s.scaleY;
    if (s.rotation != 0.0f) {
        const float radians = s.rotation * 3.14159265358979f / 180.0f;
        const float c = std::cos(radians);
        const float sn = std::sin(radians);
        const float rx = px * c - py * sn;
        py = px * sn + py * c;
        px = rx;
    }
    return {x + s.originX + px, y + s.originY + py};
}

bool DrawList::SameAs(const DrawList& other) const {
    if (commands_.size() != other.commands_.size()) return false;
    for (std::size_t i = 0; i < commands_.size(); ++i)
        if (!SameCommand(commands_[i], other.commands_[i])) return false;
    return true;
}

}  // namespace platform
