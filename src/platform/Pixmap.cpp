#include "platform/Pixmap.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>   // jpeglib.h needs FILE and size_t declared before it
#include <cstring>
#include <optional>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "platform/Files.h"
#include "platform/PngStructure.h"

namespace platform {

Pixmap::Pixmap(int width, int height, uint32_t fill) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

uint32_t Pixmap::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Pixmap::WritePixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
}

Pixmap Pixmap::Window(int x, int y, int w, int h) const {
    int x0 = std::max(x, 0);
    int y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_);
    int y1 = std::min(y + h, height_);
    if (x1 <= x0 || y1 <= y0) return Pixmap();
    Pixmap out(x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = &pixels_[static_cast<std::size_t>(row) * width_ + x0];
        std::copy(src, src + (x1 - x0), &out.pixels_[static_cast<std::size_t>(row - y0) * out.width_]);
    }
    return out;
}

void Pixmap::ApplyMask(uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t key = (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    for (uint32_t& p : pixels_) {
        // Transparent black rather than transparent mask colour, so that a
        // filtered edge darkens slightly instead of glowing pink.
        if ((p & 0x00FFFFFFu) == key) p = 0;
    }
}

void Pixmap::ConvertToRGB() {
    for (uint32_t& p : pixels_) p |= 0xFF000000u;
}

namespace {

bool IsPng(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool IsJpeg(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool SidesFit(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= unsigned(maxPictureSide) && height <= unsigned(maxPictureSide);
}

Pixmap DecodePng(const std::vector<uint8_t>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return Pixmap();
    // The header alone is read so far: the size is checked before a single
    // pixel is allocated.
    if (!SidesFit(image.width, image.height)) {
        png_image_free(&image);
        return Pixmap();
    }
    // libpng writes straight into the map, in the byte order of a
    // 0xAARRGGBB word on this machine, so there is no second full copy.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Pixmap out(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, out.Pixels().data(), 0, nullptr)) {
        png_image_free(&image);
        return Pixmap();
    }
    return out;
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool truncated;
};

[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void JpegMessage(j_common_ptr info, int level) {
    // libjpeg only warns when the data stops early and pads the picture
    // with grey; a cut-off file counts as damaged here.
    if (level == -1 && info->err->msg_code == JWRN_JPEG_EOF) {
        reinterpret_cast<JpegError*>(info->err)->truncated = true;
    }
}

// Everything that outlives a jump out of libjpeg lives here, in the
// caller's frame, so the frame that calls setjmp holds nothing with a
// destructor.
struct JpegJob {
    jpeg_decompress_struct info;
    JpegError error;
    const std::vector<uint8_t>* bytes = nullptr;
    // 1 decodes the picture; 8 only checks it, decoding it an eighth the
    // size (all of its data is still read, at a fraction of the work).
    unsigned scaleDenom = 1;
    unsigned width = 0, height = 0;   // the picture's, as its header says
    Pixmap pixmap;
    std::vector<uint8_t> row;
};

bool RunJpegDecode(JpegJob& job) {
    jpeg_decompress_struct& info = job.info;
    info.err = jpeg_std_error(&job.error.mgr);
    job.error.mgr.error_exit = JpegErrorExit;
    job.error.mgr.emit_message = JpegMessage;
    job.error.truncated = false;
    if (setjmp(job.error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, job.bytes->data(), static_cast<unsigned long>(job.bytes->size()));
    jpeg_read_header(&info, TRUE);
    // Starting the decompression allocates for the whole picture (all of
    // its coefficients, for a progressive file), so the size the header
    // states is checked first.
    if (!SidesFit(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    job.width = info.image_width;
    job.height = info.image_height;
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = job.scaleDenom;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || !SidesFit(info.output_width, info.output_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    job.pixmap = Pixmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    job.row.resize(static_cast<std::size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {job.row.data()};
        std::size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
        uint32_t* dst = &job.pixmap.Pixels()[y * info.output_width];
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            const uint8_t* s = &job.row[x * 3];
            dst[x] = 0xFF000000u | (uint32_t(s[0]) << 16) | (uint32_t(s[1]) << 8) | s[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !job.error.truncated;
}

Pixmap DecodeJpeg(const std::vector<uint8_t>& bytes) {
    JpegJob job;
    job.bytes = &bytes;
    if (!RunJpegDecode(job)) return Pixmap();
    return std::move(job.pixmap);
}

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void PngFlush(png_structp) {}

[[noreturn]] void PngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// The rows and the output buffer belong to the caller, so a jump out of
// libpng skips no destructor.
bool RunPngEncode(int width, int height, bool opaque, int compression, png_bytep* rows,
                  std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, PngWrite, PngFlush);
    png_set_compression_level(png, compression);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Pixmap LoadPixmap(const std::vector<uint8_t>& bytes) {
    if (IsPng(bytes)) return DecodePng(bytes);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    return Pixmap();
}

bool MeasurePicture(const std::vector<uint8_t>& bytes, int& width, int& height) {
    if (IsPng(bytes)) return PngStructureWhole(bytes, width, height);
    if (IsJpeg(bytes)) {
        JpegJob job;
        job.bytes = &bytes;
        job.scaleDenom = 8;
        if (RunJpegDecode(job)) {
            width = static_cast<int>(job.width);
            height = static_cast<int>(job.height);
            return true;
        }
        // A picture whose parts are sampled oddly may decode whole though
        // not scaled down: the whole decode has the last word.
    }
    const Pixmap decoded = LoadPixmap(bytes);
    if (decoded.Empty()) return false;
    width = decoded.Width();
    height = decoded.Height();
    return true;
}

Pixmap LoadPixmapFile(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    return bytes ? LoadPixmap(*bytes) : Pixmap();
}

std::vector<uint8_t> EncodePixmapPNG(const Pixmap& pixmap, int compression) {
    if (pixmap.Empty()) return {};
    const bool opaque = std::all_of(pixmap.Pixels().begin(), pixmap.Pixels().end(),
                                    [](uint32_t p) { return (p >> 24) == 0xFF; });
    const int channels = opaque ? 3 : 4;
    const int width = pixmap.Width();
    const int height = pixmap.Height();

    std::vector<uint8_t> packed(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < pixmap.Pixels().size(); ++i) {
        uint32_t p = pixmap.Pixels()[i];
        uint8_t* d = &packed[i * channels];
        d[0] = uint8_t(p >> 16);
        d[1] = uint8_t(p >> 8);
        d[2] = uint8_t(p);
        if (channels == 4) d[3] = uint8_t(p >> 24);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) rows[y] = &packed[static_cast<std::size_t>(y) * width * channels];

    std::vector<uint8_t> out;
    if (!RunPngEncode(width, height, opaque, std::clamp(compression, 0, 9), rows.data(), &out)) return {};
    return out;
}

bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression) {
    std::vector<uint8_t> bytes = EncodePixmapPNG(pixmap, compression);
    if (bytes.empty()) return false;
    return WriteFileAtomic(path, bytes);
}

}  // namespace platform
