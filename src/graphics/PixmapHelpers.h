#pragma once
// Pixel work on the drawing layer's images: whole copies, block copies
// (straight or mirrored), drawing part of a frame through a fresh image,
// blending a frame onto a pixel map, and the 0xAARRGGBB packing they use.
#include <cstdint>
#include <memory>

namespace platform {
class Image;
class Pixmap;
}  // namespace platform

// Every frame copied into a new image with the same size, flags and handle.
std::shared_ptr<platform::Image> ccCopyImage(const platform::Image& image);
// Copies a w x h block of frame 0 of src at (sx, sy) to frame 0 of dst at
// (dx, dy). Nothing is copied unless both corners lie left of and above the
// far edges of their images; the block is cut to fit both. Returns 0.
int ccCopyImageRect(const platform::Image& src, int sx, int sy, int w, int h, platform::Image& dst,
                    int dx, int dy);
// The same, with flip 0 straight, 1 mirrored left to right, 2 top to
// bottom, 3 both (turned half round); any other flip copies nothing.
int ccCopyImageToImage(const platform::Image& src, int sx, int sy, int w, int h, platform::Image& dst,
                       int dx, int dy, int flip);
// Draws the (sx, sy, w, h) part of frame 0 at (x, y) through a new image
// made on the spot with the layer's default flags. Returns 0.
int ccDrawImageRect(const platform::Image& image, int x, int y, int sx, int sy, int w, int h);
// Blends a frame of the image onto the pixel map with its top-left corner
// at (x, y), scaling the image's alpha by alpha and its colour by light;
// a missing image raises "image doesnt exist". Returns 0.
int ccDrawOnPixmap(const platform::Image* image, int frame, platform::Pixmap& pixmap, int x, int y, float alpha,
                   float light);

inline int ARGB_Alpha(uint32_t argb) { return static_cast<int>((argb >> 24) & 255u); }
inline int ARGB_Red(uint32_t argb) { return static_cast<int>((argb >> 16) & 255u); }
inline int ARGB_Green(uint32_t argb) { return static_cast<int>((argb >> 8) & 255u); }
inline int ARGB_Blue(uint32_t argb) { return static_cast<int>(argb & 255u); }
// The four parts added in place without masking: a part outside 0..255
// spills into its neighbour.
inline uint32_t ARGB_Color(int a, int r, int g, int b) {
    return static_cast<uint32_t>(a) * 0x1000000u + static_cast<uint32_t>(r) * 0x10000u +
           static_cast<uint32_t>(g) * 0x100u + static_cast<uint32_t>(b);
}
