#pragma once
// One frame's drawing as a list of commands, each with the drawing state it
// was given, held until the frame is shown. The OpenGL renderer replays it
// at the flip, and compares it with the frame on screen so that a frame that
// would change no pixel is not drawn again.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Renderer.h"
#include "platform/ScreenRect.h"

namespace platform {

class Image;

struct DrawCommand {
    enum Kind : uint8_t { Clear, Rect, Oval, Line, Point, Picture, SubPicture } kind = Clear;
    bool lastPixel = true;
    int frame = 0;
    // The picture as it was when drawn: which one, which round of its
    // pixels, and its handle, which callers move between draws.
    uint64_t imageId = 0;
    unsigned generation = 0;
    float handleX = 0, handleY = 0;
    // Rect, Oval: x, y, w, h. Line: x1, y1, x2, y2. Point: x, y.
    // Picture: x, y. SubPicture: x, y, w, h, sx, sy, sw, sh.
    float v[8] = {};
    DrawState state;
    // The part of the screen it can change, worked out as it is recorded.
    ScreenRect bounds;
    // Keeps the picture alive until the frame has been replayed; null for a
    // command that was carried out at once.
    std::shared_ptr<Image> image;
};

// The alpha as OpenGL is given it, a byte.
inline uint8_t AlphaByte(float alpha) {
    const float a = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    return static_cast<uint8_t>(a * 255.0f + 0.5f);
}

// The same drawing: kind, place, picture and state, with the alpha as the
// byte it is drawn with (a slow fade changes it every few frames only).
// The bounds follow.
bool SameCommand(const DrawCommand& a, const DrawCommand& b);

// Where a shape whose own corner (lx, ly) is drawn at (x, y) lands on the
// logical screen, after the state's scale, rotation and drawing origin.
struct ScreenPoint { float x, y; };
ScreenPoint TransformPoint(const DrawState& s, float x, float y, float lx, float ly);

class DrawList {
public:
    // Keeps the memory, so that a frame of the usual size allocates nothing.
    void Clear() { commands_.clear(); }
    DrawCommand& Add() { return commands_.emplace_back(); }
    std::size_t Size() const { return commands_.size(); }
    DrawCommand& operator[](std::size_t i) { return commands_[i]; }
    const DrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    // Every command alike, in the same order.
    bool SameAs(const DrawList& other) const;
    void Swap(DrawList& other) { commands_.swap(other.commands_); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace platform
