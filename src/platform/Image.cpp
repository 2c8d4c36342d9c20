#include "platform/Image.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/Files.h"

namespace platform {

namespace {

int maskR = -1, maskG = -1, maskB = -1;
bool autoMidHandle = false;
std::atomic<uint64_t> lastId{0};

int ResolveFlags(int flags) {
    return flags == -1 ? FILTEREDIMAGE : flags;
}

// How many cells of cellW x cellH a row of the picture holds, when count
// cells from first all fit in it; 0 where they do not.
int CellsAcross(int pictureW, int pictureH, int cellW, int cellH, int first, int count) {
    if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return 0;
    const int across = pictureW / cellW;
    const int down = pictureH / cellH;
    if (across <= 0 || down <= 0 || first + count > across * down) return 0;
    return across;
}

}  // namespace

// How to make the pixels again: the file's bytes (or, without them, the
// file to read them from), the mask colour that was set when it loaded, the
// cells of a strip (cellW 0: the whole picture) and the size of the whole
// picture as it loaded.
struct Image::Source {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    int maskR, maskG, maskB;
    int cellW, cellH, first;
    std::string path;
    int pictureW = 0, pictureH = 0;
};

void SetMaskColor(int r, int g, int b) {
    if (r < 0 || g < 0 || b < 0) {
        maskR = maskG = maskB = -1;
        return;
    }
    maskR = std::min(r, 255);
    maskG = std::min(g, 255);
    maskB = std::min(b, 255);
}

void GetMaskColor(int& r, int& g, int& b) {
    r = maskR;
    g = maskG;
    b = maskB;
}

void AutoMidHandle(bool on) { autoMidHandle = on; }
bool AutoMidHandleOn() { return autoMidHandle; }

Image::Image() : id_(++lastId) {}

std::shared_ptr<Image> Image::FromPixmapRaw(const Pixmap& pixmap, int flags) {
    if (pixmap.Empty()) return nullptr;
    auto image = std::make_shared<Image>();
    image->width_ = pixmap.Width();
    image->height_ = pixmap.Height();
    image->flags_ = ResolveFlags(flags);
    image->frames_.push_back(pixmap);
    image->driverData_.resize(1);
    image->generation_.assign(1, 0);
    image->locked_.assign(1, 0);
    return image;
}

std::shared_ptr<Image> Image::FromPixmap(const Pixmap& pixmap, int flags) {
    std::shared_ptr<Image> image = FromPixmapRaw(pixmap, flags);
    if (!image) return nullptr;
    if (maskR >= 0) image->frames_[0].ApplyMask(uint8_t(maskR), uint8_t(maskG), uint8_t(maskB));
    if (autoMidHandle) image->MidHandle();
    return image;
}

std::shared_ptr<Image> Image::AnimFromPixmap(const Pixmap& pixmap, int cellW, int cellH,
                                             int first, int count, int flags) {
    const int across = pixmap.Empty() ? 0 : CellsAcross(pixmap.Width(), pixmap.Height(), cellW, cellH, first, count);
    if (across == 0) return nullptr;

    Pixmap source = pixmap;
    if (maskR >= 0) source.ApplyMask(uint8_t(maskR), uint8_t(maskG), uint8_t(maskB));

    auto image = std::make_shared<Image>();
    image->width_ = cellW;
    image->height_ = cellH;
    image->flags_ = ResolveFlags(flags);
    for (int cell = first; cell < first + count; ++cell) {
        image->frames_.push_back(source.Window((cell % across) * cellW, (cell / across) * cellH, cellW, cellH));
    }
    image->driverData_.resize(image->frames_.size());
    image->generation_.assign(image->frames_.size(), 0);
    image->locked_.assign(image->frames_.size(), 0);
    if (autoMidHandle) image->MidHandle();
    return image;
}

std::shared_ptr<Image> Image::Copy() const {
    // The copy holds its own pixels (decoded again where this image had let
    // them go), so it never shares a texture or a locked frame with this one.
    auto copy = std::make_shared<Image>();
    copy->width_ = width_;
    copy->height_ = height_;
    copy->flags_ = flags_;
    copy->handleX_ = handleX_;
    copy->handleY_ = handleY_;
    copy->frames_.reserve(frames_.size());
    for (int frame = 0; frame < Frames(); ++frame) copy->frames_.push_back(Frame(frame));
    copy->driverData_.resize(frames_.size());
    copy->generation_.assign(frames_.size(), 0);
    copy->locked_.assign(frames_.size(), 0);
    return copy;
}

std::shared_ptr<Image> Image::Measured(int pictureW, int pictureH, int cellW, int cellH, int first, int count,
                                       int flags) {
    // The checks FromPixmap and AnimFromPixmap make, on the size alone.
    int frames = 1;
    if (cellW != 0) {
        if (CellsAcross(pictureW, pictureH, cellW, cellH, first, count) == 0) return nullptr;
        frames = count;
    }
    auto image = std::make_shared<Image>();
    image->width_ = cellW != 0 ? cellW : pictureW;
    image->height_ = cellW != 0 ? cellH : pictureH;
    image->flags_ = ResolveFlags(flags);
    // Every frame let go: made when first asked for.
    image->frames_.resize(static_cast<std::size_t>(frames));
    image->driverData_.resize(image->frames_.size());
    image->generation_.assign(image->frames_.size(), 0);
    image->locked_.assign(image->frames_.size(), 0);
    if (autoMidHandle) image->MidHandle();
    return image;
}

std::shared_ptr<Image> Image::FromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes, int flags) {
    return FromBytes(std::move(bytes), 0, 0, 0, 1, flags);
}

std::shared_ptr<Image> Image::AnimFromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes, int cellW,
                                              int cellH, int first, int count, int flags) {
    if (cellW <= 0) return nullptr;
    return FromBytes(std::move(bytes), cellW, cellH, first, count, flags);
}

std::shared_ptr<Image> Image::FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, int cellW, int cellH,
                                        int first, int count, int flags) {
    int w = 0, h = 0;
    if (!bytes || !MeasurePicture(*bytes, w, h)) return nullptr;
    std::shared_ptr<Image> image = Measured(w, h, cellW, cellH, first, count, flags);
    if (!image) return nullptr;
    image->source_ =
        std::make_shared<const Source>(Source{std::move(bytes), maskR, maskG, maskB, cellW, cellH, first, {}, w, h});
    return image;
}

std::shared_ptr<Image> Image::FromEncodedFile(const std::string& path, int flags) {
    return FromFile(path, 0, 0, 0, 1, flags);
}

std::shared_ptr<Image> Image::AnimFromEncodedFile(const std::string& path, int cellW, int cellH, int first,
                                                  int count, int flags) {
    if (cellW <= 0) return nullptr;
    return FromFile(path, cellW, cellH, first, count, flags);
}

std::shared_ptr<Image> Image::FromFile(const std::string& path, int cellW, int cellH, int first, int count,
                                       int flags) {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    int w = 0, h = 0;
    if (!bytes || !MeasurePicture(*bytes, w, h)) return nullptr;
    std::shared_ptr<Image> image = Measured(w, h, cellW, cellH, first, count, flags);
    if (!image) return nullptr;
    image->source_ =
        std::make_shared<const Source>(Source{nullptr, maskR, maskG, maskB, cellW, cellH, first, path, w, h});
    return image;
}

void Image::Restore() const {
    // One decode gives back every frame that was let go.
    Pixmap picture;
    if (source_->bytes) {
        picture = LoadPixmap(*source_->bytes);
    } else if (std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(source_->path)) {
        picture = LoadPixmap(*bytes);
    }
    // Pixels that do not decode, or a file changed meanwhile to a picture of
    // another size, leave the frames empty: the picture draws nothing.
    if (picture.Empty() || picture.Width() != source_->pictureW || picture.Height() != source_->pictureH) return;
    if (source_->maskR >= 0)
        picture.ApplyMask(uint8_t(source_->maskR), uint8_t(source_->maskG), uint8_t(source_->maskB));
    if (source_->cellW == 0) {
        frames_[0] = std::move(picture);
        return;
    }
    const int across = picture.Width() / source_->cellW;
    if (across <= 0) return;
    for (std::size_t frame = 0; frame < frames_.size(); ++frame) {
        if (!frames_[frame].Empty()) continue;
        const int cell = source_->first + static_cast<int>(frame);
        frames_[frame] = picture.Window((cell % across) * source_->cellW, (cell / across) * source_->cellH,
                                        source_->cellW, source_->cellH);
    }
}

const Pixmap& Image::Frame(int index) const {
    const Pixmap& frame = frames_.at(index);
    if (frame.Empty() && source_) Restore();
    return frame;
}

Pixmap& Image::LockFrame(int index) {
    Frame(index);
    Pixmap& frame = frames_.at(index);
    locked_[index] = 1;
    ++generation_[index];
    return frame;
}

void Image::ReleasePixels(int index) {
    if (!source_ || locked_.at(index) != 0) return;
    // Assigned an empty map, not cleared: the memory itself goes.
    frames_.at(index) = Pixmap();
}

}  // namespace platform
