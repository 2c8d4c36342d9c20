/*
 * Loads or wraps a drawing-layer image and keeps its name, size and handle in step with it. Both
 * loaders run the same order: name, bitmap, GetSize, MidHandle, then Precache if AutoPrecache is
 * set. An empty image is tolerated throughout: sizes in memory come out as 0, and drawing and
 * precaching do nothing.
 */
#include "graphics/TGameImage.h"

#include "core/DrawingLayer.h"
#include "graphics/DrawHelpers.h"
#include "platform/Files.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"

int TGameImage::AutoPrecache = 0;

String ccImageNameFromPath(const String& path) {
    const std::string bytes = platform::ToUtf8(path);
    // The folder and extension helpers work on bytes, hence the trip through UTF-8 and back before
    // upper-casing.
    return ccUpper(platform::FromUtf8(platform::StripExt(platform::StripDir(bytes))));
}

int TGameImage::CalcRAM() const {
    if (!image) return 0;
    // A picture of 100 by 60 with 4 frames gives 100 * 4 * 60 * 4 = 96000 bytes.
    return w * 4 * h * image->Frames();
}

int TGameImage::CalcVRAM() const {
    if (!image) return 0;
    // The same picture counts as 128 by 64 here, which gives 131072 bytes.
    return ccPow2Size(w) * 4 * ccPow2Size(h) * image->Frames();
}

std::shared_ptr<TGameImage> TGameImage::Create(const String& path, int flags, int mid) {
    auto picture = std::make_shared<TGameImage>();
    picture->Load(path, flags, mid);
    return picture;
}

std::shared_ptr<TGameImage> TGameImage::CreateAuto(const String& path, int cellW, int cellH,
                                                   int first, int count, int flags, int mid) {
    auto picture = std::make_shared<TGameImage>();
    // Below two frames the picture is loaded whole, and the cell size and first frame are ignored.
    if (count < 2) {
        picture->Load(path, flags, mid);
    } else {
        picture->LoadAnim(path, cellW, cellH, first, count, flags, mid);
    }
    return picture;
}

// Unlike the loaders, this never precaches, whatever AutoPrecache says.
std::shared_ptr<TGameImage> TGameImage::CreateFromImage(std::shared_ptr<platform::Image> picture,
                                                        const String& imageName, int mid) {
    auto wrapped = std::make_shared<TGameImage>();
    wrapped->name = imageName;
    wrapped->image = std::move(picture);
    wrapped->GetSize();
    wrapped->MidHandle(mid);
    return wrapped;
}

int TGameImage::Draw(float x, float y) const {
    if (image) ccRenderer().DrawImage(*image, x, y, 0);
    return 0;
}

int TGameImage::GetSize() {
    // Without an image the earlier sizes stay as they were.
    if (!image) return 0;
    w = image->Width();
    h = image->Height();
    // Halved as integers first, so a width of 25 gives 12.0, not 12.5.
    w2 = static_cast<float>(w / 2);
    h2 = static_cast<float>(h / 2);
    return 0;
}

int TGameImage::Load(const String& path, int flags, int mid) {
    name = ccImageNameFromPath(path);
    image = ccLoadBitmap(path, flags);
    GetSize();
    MidHandle(mid);
    if (AutoPrecache != 0) Precache();
    return 0;
}

int TGameImage::LoadAnim(const String& path, int cellW, int cellH, int first, int count,
                         int flags, int mid) {
    name = ccImageNameFromPath(path);
    image = ccLoadAnimBitmap(path, cellW, cellH, first, count, flags);
    GetSize();
    MidHandle(mid);
    if (AutoPrecache != 0) Precache();
    return 0;
}

int TGameImage::MidHandle(int flag) {
    if (flag == 0) {
        if (image) image->SetHandle(0.0f, 0.0f);
        // Recorded even when there is no image to set the handle on.
        midhandled = 0;
    } else {
        if (image) image->MidHandle();
        midhandled = 1;
    }
    return 0;
}

int TGameImage::Precache() {
    if (image) ccCreateFrames(*image);
    return 0;
}
