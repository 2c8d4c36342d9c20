/*
 * Writes a pixel map as an uncompressed 24-bit bitmap: a 54-byte header, then rows of blue, green
 * and red bytes from the bottom up. ccConvertJPGToBMP loads a file and goes through ccSaveImage,
 * which writes frame 0 with ccWriteBMP. All three return 0 whether or not anything was written.
 */
#include "resources/ImageFileHelpers.h"

#include <vector>

#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"

namespace {

constexpr int headerSize = 54;
constexpr int infoSize = 40;
constexpr int pixelsPerMetre = 2834;  // about 72 dots per inch

void WriteShortLE(platform::Stream& stream, int value) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    stream.WriteBytes(bytes, sizeof bytes);
}

}  // namespace

int ccWriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap) {
    const int width = pixmap.Width();
    const int height = pixmap.Height();
    // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 gives
    // 16. With 2 rows the data is 32 bytes and the file 86.
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const int dataSize = rowSize * height;
    stream.WriteByte('B');
    stream.WriteByte('M');
    stream.WriteInt(headerSize + dataSize);
    stream.WriteInt(0);
    stream.WriteInt(headerSize);
    stream.WriteInt(infoSize);
    stream.WriteInt(width);
    // A positive height tells readers that the bottom row comes first, which the loop below must
    // match.
    stream.WriteInt(height);
    WriteShortLE(stream, 1);
    WriteShortLE(stream, 24);
    stream.WriteInt(0);
    stream.WriteInt(dataSize);
    stream.WriteInt(pixelsPerMetre);
    stream.WriteInt(pixelsPerMetre);
    stream.WriteInt(0);
    stream.WriteInt(0);
    // One zeroed buffer serves every row; the pixel loop does not touch its padding bytes, so they
    // stay 0.
    std::vector<uint8_t> row(static_cast<std::size_t>(rowSize > 0 ? rowSize : 0), 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = pixmap.ReadPixel(x, y);
            // The low byte of ARGB is blue: 0xFF102030 becomes 30 20 10, and alpha is dropped.
            row[static_cast<std::size_t>(x * 3)] = static_cast<uint8_t>(argb);
            row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<uint8_t>(argb >> 8);
            row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<uint8_t>(argb >> 16);
        }
        stream.WriteBytes(row.data(), row.size());
    }
    return 0;
}

int ccSaveImage(const platform::Image& image, const String& path) {
    if (image.Frames() == 0) return 0;
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenWrite(platform::ToUtf8(path));
    if (!stream) return 0;
    ccWriteBMP(*stream, image.Frame(0));
    stream->Close();
    return 0;
}

int ccConvertJPGToBMP(const String& source, const String& destination) {
    platform::Pixmap pixmap = platform::LoadPixmapFile(platform::ToUtf8(source));
    if (pixmap.Empty()) return 0;
    std::shared_ptr<platform::Image> image = platform::Image::FromPixmap(pixmap);
    if (image) ccSaveImage(*image, destination);
    return 0;
}
