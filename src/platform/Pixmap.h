#pragma once
// Pixel maps: 32-bit ARGB pixels (0xAARRGGBB), loaded from PNG or JPEG bytes,
// saved as PNG.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height, uint32_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Out-of-range reads give 0; out-of-range writes are ignored.
    uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, uint32_t argb);
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    std::vector<uint32_t>& Pixels() { return pixels_; }

    // A copy of the rectangle (clipped to the map).
    Pixmap Window(int x, int y, int w, int h) const;
    // Pixels of exactly the mask colour become fully transparent.
    void ApplyMask(uint8_t r, uint8_t g, uint8_t b);
    // Drops alpha (every pixel fully opaque), as a 24-bit RGB map would be.
    void ConvertToRGB();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

// The widest and tallest picture the game loads; a header claiming more is
// refused before anything is allocated for it.
constexpr int maxPictureSide = 4096;

// Decodes PNG or JPEG by content; an empty map when the bytes are neither,
// are damaged, or hold a picture with a side above maxPictureSide.
Pixmap LoadPixmap(const std::vector<uint8_t>& bytes);
Pixmap LoadPixmapFile(const std::string& path);
// The size of the picture the bytes hold, without decoding a PNG's pixels
// (its structure and checksums are checked); a JPEG's data is all read,
// decoded at an eighth of its size. False where LoadPixmap would give an
// empty map, but for a PNG whose checksums hold while its data does not
// inflate.
bool MeasurePicture(const std::vector<uint8_t>& bytes, int& width, int& height);
// Encodes as PNG (compression 0-9); false on failure.
bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression = 6);
std::vector<uint8_t> EncodePixmapPNG(const Pixmap& pixmap, int compression = 6);

}  // namespace platform
