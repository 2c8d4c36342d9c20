#pragma once
// A picture's opaque pixels as they land on the logical screen: one bit a
// pixel over the part of the screen the picture covers, so that two
// pictures (or a picture and a rectangle) can be asked whether they share
// a pixel. Pictures are placed exactly as the renderer draws them: by their
// handle, with the drawing state's scale, rotation and origin, and cut to
// its viewport.
#include <cstdint>
#include <vector>

#include "platform/Renderer.h"
#include "platform/ScreenRect.h"

namespace platform {

// A texel belongs to the picture when its alpha is above this.
constexpr uint32_t collisionAlphaThreshold = 0;

// Which texels of a frame belong to the picture.
class OpaqueTexels {
public:
    OpaqueTexels() = default;
    explicit OpaqueTexels(const Pixmap& frame);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Outside the frame: false.
    bool At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> bits_;
};

class CollisionMask {
public:
    // Covers nothing.
    CollisionMask() = default;

    // The frame drawn at (x, y) with its handle at (handleX, handleY): a
    // screen pixel is set when the texel under its centre belongs to the
    // picture, as the picture shows drawn without filtering. A scale of 0,
    // or a place or state that is not a number, covers nothing.
    static CollisionMask OfPicture(const OpaqueTexels& texels, float handleX, float handleY,
                                   const DrawState& state, float x, float y);
    // Every pixel of the rectangle, cut to the logical screen; a rectangle
    // of no size covers nothing.
    static CollisionMask OfRect(int x, int y, int width, int height);

    // The pixels it can hold; empty when it covers nothing.
    const ScreenRect& Box() const { return box_; }
    bool At(int x, int y) const;
    // Whether the two share a set pixel.
    bool Meets(const CollisionMask& other) const;

private:
    // Rows of 64-bit words over the box, word k of a row holding screen
    // x from 64 k on, so that two masks line up word for word.
    void Allocate(const ScreenRect& box);
    void Set(int x, int y) { Row(y)[(x >> 6) - firstWord_] |= uint64_t(1) << (x & 63); }
    uint64_t* Row(int y) { return &words_[static_cast<std::size_t>(y - box_.y0) * static_cast<std::size_t>(stride_)]; }
    const uint64_t* Row(int y) const {
        return &words_[static_cast<std::size_t>(y - box_.y0) * static_cast<std::size_t>(stride_)];
    }

    ScreenRect box_;
    int firstWord_ = 0;
    int stride_ = 0;
    std::vector<uint64_t> words_;
};

}  // namespace platform
