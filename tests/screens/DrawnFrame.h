#pragma once
// What a recorded frame shows a player: where each picture lands on the
// 800 x 600 screen, the part of it that can be seen (its ink, the pixels
// at or above an alpha), and how much of a point the draws after a given
// one hide. Pictures are read back from the image they were drawn from;
// rotation is taken into account, the frame index too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/Renderer.h"

namespace screentest {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the last pixel
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const Box& o) const {
        return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    float GapTo(const Box& o) const { return std::max(o.x0 - x1, x0 - o.x1); }
    // Grown about its own centre.
    Box Grown(float scale, float cx, float cy) const {
        return {cx + (x0 - cx) * scale, cy + (y0 - cy) * scale, cx + (x1 - cx) * scale, cy + (y1 - cy) * scale};
    }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x0 << ", " << b.y0 << ") to (" << b.x1 << ", " << b.y1 << ")";
}

inline uint8_t AlphaOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }

// The bounds, in the picture's own pixels, of the pixels of a frame (or of
// a part of it) whose alpha is at least minAlpha; empty when none are.
inline Box InkOf(const platform::Image& image, int frame, int minAlpha, int sx = 0, int sy = 0, int sw = -1,
                 int sh = -1) {
    static std::map<std::tuple<uint64_t, unsigned, int, int, int, int, int, int>, Box> known;
    if (sw < 0) sw = image.Width();
    if (sh < 0) sh = image.Height();
    const auto key = std::make_tuple(image.Id(), image.Generation(frame), frame, minAlpha, sx, sy, sw, sh);
    if (auto it = known.find(key); it != known.end()) return it->second;
    const platform::Pixmap& pixels = image.Frame(frame);
    int x0 = sw, y0 = sh, x1 = -1, y1 = -1;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            if (AlphaOf(pixels.ReadPixel(sx + x, sy + y)) >= minAlpha) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    Box ink = x1 < 0 ? Box{} : Box{float(x0), float(y0), float(x1 + 1), float(y1 + 1)};
    return known[key] = ink;
}

// A picture's draw: where a point of its own pixels lands, and back.
struct Placed {
    const platform::DrawCall* call = nullptr;
    float stretchX = 1, stretchY = 1;  // a part of a picture drawn into another size
    float left = 0, top = 0;           // its first pixel from the draw point, before scale and rotation

    explicit Placed(const platform::DrawCall& c) : call(&c) {
        const auto& image = *c.image;
        if (c.kind == platform::DrawCall::SubImage && c.sw > 0 && c.sh > 0) {
            stretchX = c.w / c.sw;
            stretchY = c.h / c.sh;
        }
        left = -image.HandleX() * stretchX;
        top = -image.HandleY() * stretchY;
    }
    bool Visible() const { return call->state.scaleX != 0.0f && call->state.scaleY != 0.0f; }
    // The source rectangle's origin, for a part of a picture.
    float SourceX() const { return call->kind == platform::DrawCall::SubImage ? call->sx : 0; }
    float SourceY() const { return call->kind == platform::DrawCall::SubImage ? call->sy : 0; }
    platform::ScreenPoint ToScreen(float px, float py) const {
        return platform::TransformPoint(call->state, call->x, call->y, left + (px - SourceX()) * stretchX,
                                        top + (py - SourceY()) * stretchY);
    }
    // The picture pixel under a screen point.
    void ToPicture(float x, float y, float& px, float& py) const {
        const auto& s = call->state;
        float dx = x - call->x - s.originX, dy = y - call->y - s.originY;
        if (s.rotation != 0.0f) {
            const float r = -s.rotation * 3.14159265358979f / 180.0f;
            const float rx = dx * std::cos(r) - dy * std::sin(r);
            dy = dx * std::sin(r) + dy * std::cos(r);
            dx = rx;
        }
        px = SourceX() + (dx / s.scaleX - left) / stretchX;
        py = SourceY() + (dy / s.scaleY - top) / stretchY;
    }
    // The screen bounds of a box of picture pixels.
    Box OnScreen(const Box& ink) const {
        if (!Visible()) return {};
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (float px : {ink.x0, ink.x1})
            for (float py : {ink.y0, ink.y1}) {
                const auto p = ToScreen(px, py);
                b.x0 = std::min(b.x0, p.x);
                b.y0 = std::min(b.y0, p.y);
                b.x1 = std::max(b.x1, p.x);
                b.y1 = std::max(b.y1, p.y);
            }
        return b;
    }
};

inline bool IsPicture(const platform::DrawCall& call) {
    return (call.kind == platform::DrawCall::Image || call.kind == platform::DrawCall::SubImage) && call.image;
}

// The screen bounds of a picture draw's ink.
inline Box InkOnScreen(const platform::DrawCall& call, int minAlpha) {
    if (call.kind == platform::DrawCall::SubImage) {
        const Box ink = InkOf(*call.image, call.frame, minAlpha, int(call.sx), int(call.sy), int(call.sw),
                              int(call.sh));
        if (ink.Empty()) return {};
        return Placed(call).OnScreen({ink.x0 + call.sx, ink.y0 + call.sy, ink.x1 + call.sx, ink.y1 + call.sy});
    }
    const Box ink = InkOf(*call.image, call.frame, minAlpha);
    return ink.Empty() ? Box{} : Placed(call).OnScreen(ink);
}

// How much one draw hides of the screen point: 0 for nothing, 1 for all.
// Light added on top hides nothing.
inline float Hides(const platform::DrawCall& call, float x, float y) {
    const auto& s = call.state;
    if (s.blend == platform::LIGHTBLEND || s.blend == platform::SHADEBLEND) return 0;
    if (call.kind == platform::DrawCall::Rect) {
        const bool inside = x >= call.x && x < call.x + call.w && y >= call.y && y < call.y + call.h;
        return inside ? std::clamp(s.alpha, 0.0f, 1.0f) : 0;
    }
    if (!IsPicture(call)) return 0;
    Placed placed(call);
    if (!placed.Visible()) return 0;
    float px = 0, py = 0;
    placed.ToPicture(x, y, px, py);
    const float sx0 = placed.SourceX(), sy0 = placed.SourceY();
    const float sw = call.kind == platform::DrawCall::SubImage ? call.sw : float(call.image->Width());
    const float sh = call.kind == platform::DrawCall::SubImage ? call.sh : float(call.image->Height());
    if (px < sx0 || py < sy0 || px >= sx0 + sw || py >= sy0 + sh) return 0;
    if (s.blend == platform::SOLIDBLEND) return 1;
    const uint8_t a = AlphaOf(call.image->Frame(call.frame).ReadPixel(int(px), int(py)));
    return std::clamp(s.alpha, 0.0f, 1.0f) * a / 255.0f;
}

// How much of the screen point the draws from `first` on hide together.
inline float HiddenFrom(const std::vector<platform::DrawCall>& frame, std::size_t first, float x, float y) {
    float through = 1;
    for (std::size_t i = first; i < frame.size(); ++i) through *= 1 - Hides(frame[i], x, y);
    return 1 - through;
}

}  // namespace screentest
