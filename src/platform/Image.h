#pragma once
// A drawable image of the 2D drawing layer: one or more equal-sized frames
// with a handle (the point drawn at the given position).
#include <memory>
#include <vector>

#include "platform/Pixmap.h"

namespace platform {

enum ImageFlags : int {
    MASKEDIMAGE = 1,
    FILTEREDIMAGE = 2,
    MIPMAPPEDIMAGE = 4,
    DYNAMICIMAGE = 8,
};

// Flags of -1 stand for the layer's defaults (FILTEREDIMAGE). The mask
// colour applies to every loaded picture whatever its flags. An empty
// pixel map, or a strip that does not hold the cells asked for, gives null.
class Image {
public:
    // Single-frame image; the mask colour and automatic mid-handle setting of
    // the drawing layer apply as it loads.
    static std::shared_ptr<Image> FromPixmap(const Pixmap& pixmap, int flags = FILTEREDIMAGE);
    // Animation strip cut into cells of cellW x cellH, left to right, top to
    // bottom; count frames starting at cell first.
    static std::shared_ptr<Image> AnimFromPixmap(const Pixmap& pixmap, int cellW, int cellH,
                                                 int first, int count, int flags = FILTEREDIMAGE);
    // A picture the drawing layer makes for itself (glyphs): neither the
    // mask colour nor automatic mid-handles apply; the handle is (0, 0).
    static std::shared_ptr<Image> FromPixmapRaw(const Pixmap& pixmap, int flags);
    // A new image with copies of every frame, the same flags and handle, and
    // drawing data of its own (changing one never shows in the other).
    std::shared_ptr<Image> Copy() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Frames() const { return static_cast<int>(frames_.size()); }
    int Flags() const { return flags_; }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }
    void SetHandle(float x, float y) { handleX_ = x; handleY_ = y; }
    void MidHandle() { handleX_ = width_ / 2.0f; handleY_ = height_ / 2.0f; }

    const Pixmap& Frame(int index) const { return frames_.at(index); }
    // Changed pixels are re-uploaded at the next draw; lock again for each
    // round of changes.
    Pixmap& LockFrame(int index);
    // Drawing-driver data for a frame (a texture), owned by the renderer.
    std::shared_ptr<void>& DriverData(int index) { return driverData_.at(index); }
    unsigned Generation(int index) const { return generation_.at(index); }

private:
    int width_ = 0;
    int height_ = 0;
    int flags_ = 0;
    float handleX_ = 0;
    float handleY_ = 0;
    std::vector<Pixmap> frames_;
    std::vector<std::shared_ptr<void>> driverData_;
    std::vector<unsigned> generation_;
};

// Global load settings of the drawing layer. There is no mask colour until
// one is set; a negative component clears it (GetMaskColor then gives -1s).
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);
void AutoMidHandle(bool on);
bool AutoMidHandleOn();

}  // namespace platform
