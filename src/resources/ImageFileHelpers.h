#pragma once
// Writing images as uncompressed 24-bit Windows bitmaps.
#include <memory>

#include "platform/String.h"

namespace platform {
class Image;
class Pixmap;
class Stream;
}  // namespace platform

// Frame 0 of the image as a bitmap file; nothing is written when the path
// cannot be opened. Returns 0.
int ccSaveImage(const platform::Image& image, const String& path);
// The pixel map as a bitmap, bottom row first, rows padded to four bytes.
int ccWriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap);
// Loads a PNG or JPEG file and saves it as a bitmap; nothing is written
// when the source cannot be loaded. Returns 0.
int ccConvertJPGToBMP(const String& source, const String& destination);
