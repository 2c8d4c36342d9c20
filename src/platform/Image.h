#pragma once
// A drawable image of the 2D drawing layer: one or more equal-sized frames
// with a handle (the point drawn at the given position).
#include <cstdint>
#include <memory>
#include <string>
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
//
// A picture loaded from its file's bytes keeps those bytes rather than its
// pixels: the pixels are decoded when something asks for them (the
// renderer making its texture, a reader of Frame), and the renderer lets
// them go once its texture holds them. So each picture is held once, in
// its compressed form until it is drawn, and as a texture after that.
class Image : public std::enable_shared_from_this<Image> {
public:
    Image();

    // Single-frame image; the mask colour and automatic mid-handle setting of
    // the drawing layer apply as it loads.
    static std::shared_ptr<Image> FromPixmap(const Pixmap& pixmap, int flags = FILTEREDIMAGE);
    // Animation strip cut into cells of cellW x cellH, left to right, top to
    // bottom; count frames starting at cell first.
    static std::shared_ptr<Image> AnimFromPixmap(const Pixmap& pixmap, int cellW, int cellH,
                                                 int first, int count, int flags = FILTEREDIMAGE);
    // The same from the bytes of a PNG or JPEG file, checked and measured
    // now (a PNG by its structure and checksums, without decoding its
    // pixels; a JPEG decoded); null when they are neither or are damaged.
    static std::shared_ptr<Image> FromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                              int flags = FILTEREDIMAGE);
    static std::shared_ptr<Image> AnimFromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes, int cellW,
                                                  int cellH, int first, int count, int flags = FILTEREDIMAGE);
    // The same from a file, which is read again whenever the pixels are
    // needed, so that not even the bytes stay in memory once the texture
    // is made; null when it is missing, neither PNG nor JPEG, or damaged.
    // Should the file change meanwhile to a picture of another size, the
    // picture draws nothing rather than a part of the new one.
    static std::shared_ptr<Image> FromEncodedFile(const std::string& path, int flags = FILTEREDIMAGE);
    static std::shared_ptr<Image> AnimFromEncodedFile(const std::string& path, int cellW, int cellH, int first,
                                                      int count, int flags = FILTEREDIMAGE);
    // A picture the drawing layer makes for itself (glyphs): neither the
    // mask colour nor automatic mid-handles apply; the handle is (0, 0).
    static std::shared_ptr<Image> FromPixmapRaw(const Pixmap& pixmap, int flags);
    // A new image with copies of every frame, the same flags and handle, and
    // drawing data of its own (changing one never shows in the other).
    std::shared_ptr<Image> Copy() const;

    // Unique for the life of the program, so that a drawing of a new image
    // is never taken for one of an old image that stood at the same address.
    uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Frames() const { return static_cast<int>(frames_.size()); }
    int Flags() const { return flags_; }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }
    void SetHandle(float x, float y) { handleX_ = x; handleY_ = y; }
    void MidHandle() { handleX_ = width_ / 2.0f; handleY_ = height_ / 2.0f; }

    // The frame's pixels, decoded again from the file's bytes when they
    // had been let go.
    const Pixmap& Frame(int index) const;
    // Changed pixels are re-uploaded at the next draw; lock again for each
    // round of changes. A locked frame keeps its pixels from then on.
    Pixmap& LockFrame(int index);
    // Lets a frame's pixels go when they can be made again from the file's
    // bytes (and were never locked); the renderer calls it once its texture
    // holds them.
    void ReleasePixels(int index);
    bool HoldsPixels(int index) const { return !frames_.at(index).Empty(); }
    // Drawing-driver data for a frame (a texture), owned by the renderer.
    std::shared_ptr<void>& DriverData(int index) { return driverData_.at(index); }
    unsigned Generation(int index) const { return generation_.at(index); }

private:
    struct Source;
    // cellW 0: the whole picture.
    static std::shared_ptr<Image> FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, int cellW, int cellH,
                                            int first, int count, int flags);
    static std::shared_ptr<Image> FromFile(const std::string& path, int cellW, int cellH, int first, int count,
                                           int flags);
    // A picture of that size (its frames cut as FromPixmap or AnimFromPixmap
    // cuts them) with every frame let go; null where they would give null.
    static std::shared_ptr<Image> Measured(int pictureW, int pictureH, int cellW, int cellH, int first, int count,
                                           int flags);
    void Restore() const;

    uint64_t id_;
    int width_ = 0;
    int height_ = 0;
    int flags_ = 0;
    float handleX_ = 0;
    float handleY_ = 0;
    mutable std::vector<Pixmap> frames_;
    std::vector<std::shared_ptr<void>> driverData_;
    std::vector<unsigned> generation_;
    std::shared_ptr<const Source> source_;   // null: the pixels are all there is
    std::vector<char> locked_;
};

// Global load settings of the drawing layer. There is no mask colour until
// one is set; a negative component clears it (GetMaskColor then gives -1s).
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);
void AutoMidHandle(bool on);
bool AutoMidHandleOn();

}  // namespace platform
