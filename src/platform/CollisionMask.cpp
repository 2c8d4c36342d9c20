#include "platform/CollisionMask.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Letterbox.h"

namespace platform {

OpaqueTexels::OpaqueTexels(const Pixmap& frame)
    : width_(frame.Width()), height_(frame.Height()), bits_(frame.Pixels().size()) {
    const std::vector<uint32_t>& pixels = frame.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) bits_[i] = (pixels[i] >> 24) > collisionAlphaThreshold;
}

namespace {

// What drawing can reach: the state's viewport on the logical screen.
ScreenRect Reachable(const DrawState& s) {
    return Intersection({0, 0, kLogicalWidth, kLogicalHeight}, {s.viewX, s.viewY, s.viewX + s.viewW, s.viewY + s.viewH});
}

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

void CollisionMask::Allocate(const ScreenRect& box) {
    box_ = box;
    firstWord_ = box.x0 >> 6;
    stride_ = ((box.x1 - 1) >> 6) - firstWord_ + 1;
    words_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(box.y1 - box.y0), 0);
}

CollisionMask CollisionMask::OfPicture(const OpaqueTexels& texels, float handleX, float handleY,
                                       const DrawState& state, float x, float y) {
    CollisionMask mask;
    const int w = texels.Width();
    const int h = texels.Height();
    const float all[] = {handleX, handleY, x, y, state.scaleX, state.scaleY, state.rotation, state.originX,
                         state.originY};
    if (w <= 0 || h <= 0 || state.scaleX == 0.0f || state.scaleY == 0.0f ||
        !std::all_of(std::begin(all), std::end(all), Finite))
        return mask;

    // The corners go through the renderer's own transform, so the box is
    // the one its quad covers.
    const ScreenPoint corners[4] = {TransformPoint(state, x, y, -handleX, -handleY),
                                    TransformPoint(state, x, y, float(w) - handleX, -handleY),
                                    TransformPoint(state, x, y, float(w) - handleX, float(h) - handleY),
                                    TransformPoint(state, x, y, -handleX, float(h) - handleY)};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const ScreenPoint& p : corners) {
        if (!Finite(p.x) || !Finite(p.y)) return mask;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const ScreenRect reach = Reachable(state);
    if (reach.Empty() || !(x1 > float(reach.x0) && x0 < float(reach.x1) && y1 > float(reach.y0) && y0 < float(reach.y1)))
        return mask;
    // Cut in floats first: a picture reaching far off the screen gives no
    // number too large for an int.
    const ScreenRect box = Intersection(reach, {int(std::floor(std::max(x0, float(reach.x0)))),
                                                int(std::floor(std::max(y0, float(reach.y0)))),
                                                int(std::ceil(std::min(x1, float(reach.x1)))),
                                                int(std::ceil(std::min(y1, float(reach.y1))))});
    if (box.Empty()) return mask;
    mask.Allocate(box);

    // Each pixel centre taken back into the frame: undo the origin and the
    // position, the rotation (the inverse of the forward turn), then the
    // scale, and add the handle.
    const float ax = x + state.originX;
    const float ay = y + state.originY;
    float c = 1.0f, sn = 0.0f;
    if (state.rotation != 0.0f) {
        const float radians = state.rotation * 3.14159265358979f / 180.0f;
        c = std::cos(radians);
        sn = std::sin(radians);
    }
    const float fw = float(w), fh = float(h);
    for (int py = box.y0; py < box.y1; ++py) {
        const float dy = float(py) + 0.5f - ay;
        for (int px = box.x0; px < box.x1; ++px) {
            const float dx = float(px) + 0.5f - ax;
            const float u = (dx * c + dy * sn) / state.scaleX + handleX;
            const float v = (dy * c - dx * sn) / state.scaleY + handleY;
            if (!(u >= 0.0f && u < fw && v >= 0.0f && v < fh)) continue;
            if (texels.At(int(u), int(v))) mask.Set(px, py);
        }
    }
    return mask;
}

CollisionMask CollisionMask::OfRect(int x, int y, int width, int height) {
    CollisionMask mask;
    if (width <= 0 || height <= 0) return mask;
    auto cut = [](long long v, int limit) { return int(std::clamp<long long>(v, 0, limit)); };
    const ScreenRect box{cut(x, kLogicalWidth), cut(y, kLogicalHeight), cut((long long)x + width, kLogicalWidth),
                         cut((long long)y + height, kLogicalHeight)};
    if (box.Empty()) return mask;
    mask.Allocate(box);
    for (int py = box.y0; py < box.y1; ++py)
        for (int px = box.x0; px < box.x1; ++px) mask.Set(px, py);
    return mask;
}

bool CollisionMask::At(int x, int y) const {
    if (x < box_.x0 || x >= box_.x1 || y < box_.y0 || y >= box_.y1) return false;
    return (Row(y)[(x >> 6) - firstWord_] >> (x & 63)) & 1u;
}

bool CollisionMask::Meets(const CollisionMask& other) const {
    const ScreenRect both = Intersection(box_, other.box_);
    if (box_.Empty() || other.box_.Empty() || both.Empty()) return false;
    // Bits outside a mask's own box are never set, so whole words can be
    // compared: a common bit lies in both boxes.
    const int from = both.x0 >> 6;
    const int to = (both.x1 - 1) >> 6;
    for (int y = both.y0; y < both.y1; ++y) {
        const uint64_t* a = Row(y);
        const uint64_t* b = other.Row(y);
        for (int k = from; k <= to; ++k)
            if ((a[k - firstWord_] & b[k - other.firstWord_]) != 0) return true;
    }
    return false;
}

}  // namespace platform
