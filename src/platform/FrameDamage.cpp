#include "platform/FrameDamage.h"

#include <cmath>
#include <limits>

#include "platform/Letterbox.h"

namespace platform {

namespace {

// Half of the screen or more: drawing it whole costs no more.
constexpr long kWholeArea = long(kLogicalWidth) * kLogicalHeight / 2;

// The pixels a box of the shape's own space can reach once transformed.
ScreenRect Reach(const DrawState& s, float x, float y, float left, float top, float right, float bottom) {
    const ScreenPoint corners[4] = {TransformPoint(s, x, y, left, top), TransformPoint(s, x, y, right, top),
                                    TransformPoint(s, x, y, right, bottom), TransformPoint(s, x, y, left, bottom)};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const ScreenPoint& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Far outside the screen (or not a number): clipped to nothing or to
    // everything by the viewport below, without overflowing an int.
    auto toInt = [](float v) {
        constexpr float kFar = 1.0e6f;
        if (!(v > -kFar)) return -int(kFar);
        if (!(v < kFar)) return int(kFar);
        return int(v);
    };
    // A pixel to spare on every side for filtering, wide lines and rounding.
    return {toInt(std::floor(x0)) - 1, toInt(std::floor(y0)) - 1, toInt(std::ceil(x1)) + 2,
            toInt(std::ceil(y1)) + 2};
}

// Adds a rectangle, joining it with those it meets; when there are too
// many, with the one it grows least.
void Add(FrameDamage& d, ScreenRect r) {
    if (d.whole || r.Empty()) return;
    for (;;) {
        int joined = -1;
        for (int i = 0; i < d.count; ++i)
            if (d.rects[i].Meets(r)) { joined = i; break; }
        if (joined < 0) break;
        r = Union(r, d.rects[joined]);
        d.rects[joined] = d.rects[--d.count];
    }
    if (d.count == FrameDamage::kMaxRects) {
        int best = 0;
        long growth = std::numeric_limits<long>::max();
        for (int i = 0; i < d.count; ++i) {
            const long g = Union(d.rects[i], r).Area() - d.rects[i].Area();
            if (g < growth) { growth = g; best = i; }
        }
        r = Union(r, d.rects[best]);
        d.rects[best] = d.rects[--d.count];
        Add(d, r);
        return;
    }
    d.rects[d.count++] = r;
    long area = 0;
    for (int i = 0; i < d.count; ++i) area += d.rects[i].Area();
    if (area >= kWholeArea) d.whole = true;
}

}  // namespace

ScreenRect ViewportRect(const DrawState& s) {
    const ScreenRect screen{0, 0, kLogicalWidth, kLogicalHeight};
    return Intersection(screen, {s.viewX, s.viewY, s.viewX + s.viewW, s.viewY + s.viewH});
}

ScreenRect CommandBounds(const DrawCommand& c, float pictureW, float pictureH) {
    const DrawState& s = c.state;
    const float* v = c.v;
    ScreenRect r;
    switch (c.kind) {
    case DrawCommand::Clear:
        return ViewportRect(s);
    case DrawCommand::Rect:
    case DrawCommand::Oval:
        r = Reach(s, v[0], v[1], std::min(0.0f, v[2]), std::min(0.0f, v[3]), std::max(0.0f, v[2]),
                  std::max(0.0f, v[3]));
        break;
    case DrawCommand::Line:
        r = Union(Reach(s, v[0], v[1], 0, 0, 1, 1), Reach(s, v[0], v[1], v[2] - v[0], v[3] - v[1],
                                                          v[2] - v[0] + 1, v[3] - v[1] + 1));
        break;
    case DrawCommand::Point: {
        DrawState plain = s;
        plain.scaleX = plain.scaleY = 1.0f;
        plain.rotation = 0.0f;
        r = Reach(plain, v[0], v[1], 0, 0, 1, 1);
        break;
    }
    case DrawCommand::Picture:
        r = Reach(s, v[0], v[1], -c.handleX, -c.handleY, pictureW - c.handleX, pictureH - c.handleY);
        break;
    case DrawCommand::SubPicture: {
        const float hx = v[6] != 0.0f ? c.handleX * v[2] / v[6] : 0.0f;
        const float hy = v[7] != 0.0f ? c.handleY * v[3] / v[7] : 0.0f;
        r = Reach(s, v[0], v[1], std::min(-hx, v[2] - hx), std::min(-hy, v[3] - hy), std::max(-hx, v[2] - hx),
                  std::max(-hy, v[3] - hy));
        break;
    }
    }
    return Intersection(r, ViewportRect(s));
}

void FindDamage(const DrawList& shown, const DrawList& next, FrameDamage& out) {
    out.count = 0;
    out.whole = false;
    const std::size_t a = shown.Size();
    const std::size_t b = next.Size();
    std::size_t head = 0;
    while (head < a && head < b && SameCommand(shown[head], next[head])) ++head;
    out.head = head;
    std::size_t tail = 0;
    while (tail < a - head && tail < b - head && SameCommand(shown[a - 1 - tail], next[b - 1 - tail])) ++tail;
    if (a == b) {
        for (std::size_t i = head; i < a - tail && !out.whole; ++i) {
            if (SameCommand(shown[i], next[i])) continue;
            Add(out, shown[i].bounds);
            Add(out, next[i].bounds);
        }
    } else {
        for (std::size_t i = head; i < a - tail && !out.whole; ++i) Add(out, shown[i].bounds);
        for (std::size_t i = head; i < b - tail && !out.whole; ++i) Add(out, next[i].bounds);
    }
    // A frame drawn from nothing, or to nothing, is drawn whole.
    if ((a == 0) != (b == 0)) out.whole = true;
}

}  // namespace platform
