#include "platform/Image.h"

#include <algorithm>

namespace platform {

namespace {

int maskR = -1, maskG = -1, maskB = -1;
bool autoMidHandle = false;

int ResolveFlags(int flags) {
    return flags == -1 ? FILTEREDIMAGE : flags;
}

}  // namespace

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

std::shared_ptr<Image> Image::FromPixmapRaw(const Pixmap& pixmap, int flags) {
    if (pixmap.Empty()) return nullptr;
    auto image = std::make_shared<Image>();
    image->width_ = pixmap.Width();
    image->height_ = pixmap.Height();
    image->flags_ = ResolveFlags(flags);
    image->frames_.push_back(pixmap);
    image->driverData_.resize(1);
    image->generation_.assign(1, 0);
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
    if (pixmap.Empty() || cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
    const int across = pixmap.Width() / cellW;
    const int down = pixmap.Height() / cellH;
    if (across <= 0 || down <= 0 || first + count > across * down) return nullptr;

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
    if (autoMidHandle) image->MidHandle();
    return image;
}

std::shared_ptr<Image> Image::Copy() const {
    auto copy = std::make_shared<Image>();
    copy->width_ = width_;
    copy->height_ = height_;
    copy->flags_ = flags_;
    copy->handleX_ = handleX_;
    copy->handleY_ = handleY_;
    copy->frames_ = frames_;
    copy->driverData_.resize(frames_.size());
    copy->generation_.assign(frames_.size(), 0);
    return copy;
}

Pixmap& Image::LockFrame(int index) {
    Pixmap& frame = frames_.at(index);
    ++generation_[index];
    return frame;
}

}  // namespace platform
