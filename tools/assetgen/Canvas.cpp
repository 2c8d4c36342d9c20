/*
 * Draws, finishes and encodes pictures held as premultiplied 32-bit Cairo images, where each
 * colour byte is already scaled by alpha and so should not exceed it. Callers draw through a
 * Canvas's context; the blur, feather and grain passes then rewrite its memory between BeginPixels
 * and EndPixels, which keep Cairo and the raw pixels in step. SoftShape combines both, drawing on
 * a temporary Canvas, blurring it and painting it onto the target. Png and Jpeg read the pixels
 * and keep the mask colour out of the result. The noise functions depend on their arguments alone,
 * while Rng advances with each draw, so call order affects its results.
 */
#include "assetgen/Canvas.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

// The colour the game treats as transparent when it loads a picture.
constexpr int kMaskR = 250, kMaskG = 95, kMaskB = 225;

// Works in unsigned arithmetic throughout, so negative coordinates and overflowing products wrap
// in a defined way and give the same value everywhere. The rotation between mixing in x and y
// makes the two coordinates act differently.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    return h;
}

// Keeps the low 24 bits and divides by their largest value, so both 0 and 1 can occur.
double Lattice(int32_t x, int32_t y, uint32_t seed) {
    return (Hash(x, y, seed) & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// The slope is zero at t = 0 and t = 1, so neighbouring noise cells meet without a visible crease.
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Rounds before clamping, so 3 - 6 = -3 becomes 0 instead of wrapping to 253.
uint8_t Clamp8(double v) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

// libpng hands over the file in pieces, in order; the io pointer is the vector that Png()
// registers with png_set_write_fn.
void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void PngWarning(png_structp, png_const_charp) {}

std::vector<uint8_t> EncodeJpeg(const std::vector<uint8_t>& rgb, int width, int height, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so the pointer and size are
    // read only after jpeg_finish_compress. Destroying the compressor does not release it, hence
    // the separate free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality and Huffman
    // options come afterwards or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[static_cast<std::size_t>(info.next_scanline) * width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> DecodeJpeg(const std::vector<uint8_t>& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header picks a default output colour space, so this override has to sit between
    // the header and the start of decompression. The output size used below is settled by that
    // start call.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<uint8_t> rgb(static_cast<std::size_t>(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rgb[static_cast<std::size_t>(info.output_scanline) * info.output_width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rgb;
}

// Compares three bytes exactly, so it serves both RGB and RGBA pixels; alpha plays no part.
bool IsMask(const uint8_t* p) { return p[0] == kMaskR && p[1] == kMaskG && p[2] == kMaskB; }

// Averages one row or column with a sliding window, so the cost per pixel does not grow with the
// radius. The stride counts pixels, not bytes. The line is copied to scratch first because the
// window still needs original values after their places have been overwritten.
void BoxBlurLine(uint32_t* data, int count, int stride, int radius, std::vector<uint32_t>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) scratch[i] = data[static_cast<std::ptrdiff_t>(i) * stride];
    const int window = 2 * radius + 1;
    uint32_t sum[4] = {0, 0, 0, 0};
    auto add = [&](int index, int sign) {
        // Positions beyond the ends count as transparent both on entering and on leaving the
        // window, so the sums stay balanced and the picture fades near its border.
        const uint32_t px = (index < 0 || index >= count) ? 0u : scratch[index];
        for (int c = 0; c < 4; ++c) {
            const uint32_t v = (px >> (8 * c)) & 0xFF;
            sum[c] = sign > 0 ? sum[c] + v : sum[c] - v;
        }
    };
    for (int i = -radius; i <= radius; ++i) add(i, 1);
    // On entry to each step the sums cover i - radius to i + radius. With radius 1, a lone 255
    // gives (255 + 1) / 3 = 85 at its own place and at each neighbour. An average cannot pass 255,
    // so no channel spills into the next.
    for (int i = 0; i < count; ++i) {
        uint32_t px = 0;
        for (int c = 0; c < 4; ++c) {
            px |= ((sum[c] + window / 2) / window) << (8 * c);
        }
        data[static_cast<std::ptrdiff_t>(i) * stride] = px;
        add(i - radius, -1);
        add(i + radius + 1, 1);
    }
}

}  // namespace

uint32_t Rng::NextU32() {
    // splitmix64: tiny, fast and good enough for textures and synthesis.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Returns the upper half of the mixed 64-bit value.
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Dividing by 2^32 keeps the largest draw just below 1, which Int relies on to stay within hi.
double Rng::Uniform() { return NextU32() / 4294967296.0; }

// For 1 to 6, a draw of 0.99 gives 0.99 * 6 = 5.94, cut to 5, so the result is 6. Expects hi to be
// no less than lo.
int Rng::Int(int lo, int hi) {
    return lo + static_cast<int>(Uniform() * (hi - lo + 1));
}

// Box-Muller transform, using two draws per call. The lower bound on u matters only when the draw
// is exactly 0, whose logarithm would be infinite.
double Rng::Gauss() {
    const double u = std::max(Uniform(), 1e-12);
    const double v = Uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

// Blends the four lattice values around the point, first along x and then along y. Rounding down
// instead of towards zero keeps cells even across the origin: x = -0.25 lies in cell -1 at
// fraction 0.75.
double ValueNoise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Each octave doubles the frequency, halves the weight and shifts the seed so the layers differ.
// Dividing by the summed weights, 1.75 for three octaves, keeps the result in [0, 1]. Needs at
// least one octave, as none would divide zero by zero.
double FractalNoise(double x, double y, int octaves, uint32_t seed) {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / total;
}

Rgb Rgb255(int r, int g, int b) { return Rgb{r / 255.0, g / 255.0, b / 255.0}; }

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports failure through an object's status, not a null pointer, so both objects are
    // asked.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " drawing surface");
    }
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Completes any pending Cairo drawing so that the memory holds the current picture.
void Canvas::BeginPixels() { cairo_surface_flush(surface_); }

// Tells Cairo the memory was changed behind its back, so it drops anything it cached from the old
// pixels.
void Canvas::EndPixels() { cairo_surface_mark_dirty(surface_); }

// The stride is in bytes, so the offset is applied before the cast to 32-bit pixels. y is not
// checked.
uint32_t* Canvas::Row(int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                       static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

std::vector<uint8_t> Canvas::Png() {
    BeginPixels();
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width_; ++x) {
            const uint32_t px = row[x];
            const uint32_t a = px >> 24;
            uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
            // Alpha 0 would divide by zero below, and such a pixel has no colour to recover.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplication with rounding: alpha 128 and stored 64 give (64 *
                // 255 + 64) / 128 = 128. Shifts of 16, 8 and 0 pick red, green and blue.
                const uint32_t v = (px >> (16 - 8 * c)) & 0xFF;
                out[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
            }
            out[3] = static_cast<uint8_t>(a);
            // Tested on the straight-alpha bytes, since those are what gets stored; one step less
            // blue breaks the match.
            if (IsMask(out)) out[2] = kMaskB - 1;
        }
    }

    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, PngWarning);
    png_infop info = png_create_info_struct(png);
    // libpng signals an error by jumping back to setjmp, which then returns non-zero and ends in
    // the throw. The null tests come first because the jump buffer lives inside png.
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoder failed");
    }
    {
        png_set_write_fn(png, &bytes, PngWrite, nullptr);
        png_set_compression_level(png, 6);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height_; ++y) {
            png_write_row(png, &rgba[static_cast<std::size_t>(y) * width_ * 4]);
        }
        png_write_end(png, info);
    }
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Drops alpha and stores the premultiplied colours as they are, so transparent areas look as if
// laid over black.
std::vector<uint8_t> Canvas::Jpeg(int quality) {
    BeginPixels();
    std::vector<uint8_t> rgb(static_cast<std::size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width_; ++x) {
            uint8_t* out = &rgb[(static_cast<std::size_t>(y) * width_ + x) * 3];
            out[0] = static_cast<uint8_t>(row[x] >> 16);
            out[1] = static_cast<uint8_t>(row[x] >> 8);
            out[2] = static_cast<uint8_t>(row[x]);
        }
    }
    // Lossy coding can land a pixel on the mask colour by chance; nudge the
    // source there and encode again until the decoded picture is clean.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::vector<uint8_t> jpeg = EncodeJpeg(rgb, width_, height_, quality);
        const std::vector<uint8_t> decoded = DecodeJpeg(jpeg);
        bool clean = true;
        // Both buffers are RGB of the same size, so an offset in the decoded picture names the
        // same pixel in the source. Changes add up over the attempts: (250, 95, 225) becomes (250,
        // 99, 219), then (250, 103, 213).
        for (std::size_t i = 0; i + 2 < decoded.size(); i += 3) {
            if (IsMask(&decoded[i])) {
                clean = false;
                rgb[i + 2] = Clamp8(rgb[i + 2] - 6.0);
                rgb[i + 1] = Clamp8(rgb[i + 1] + 4.0);
            }
        }
        if (clean) return jpeg;
    }
    throw std::runtime_error("JPEG keeps decoding to the mask colour");
}

void Blur(Canvas& canvas, double radius) {
    // Smaller radii leave the canvas untouched. At 0.5 the box radius would round to 0, which the
    // minimum of 1 lifts to a real blur.
    if (radius < 0.5) return;
    // Three box passes of width w approximate a Gaussian of sigma ~ radius.
    const int box = std::max(1, static_cast<int>(std::lround(radius * 0.9)));
    canvas.BeginPixels();
    // Columns step by the surface's real row length, converted from bytes to pixels, which may
    // exceed the width.
    const int stride = cairo_image_surface_get_stride(canvas.Surface()) / 4;
    std::vector<uint32_t> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < canvas.Height(); ++y) BoxBlurLine(canvas.Row(y), canvas.Width(), 1, box, scratch);
        for (int x = 0; x < canvas.Width(); ++x) BoxBlurLine(canvas.Row(0) + x, canvas.Height(), stride, box, scratch);
    }
    canvas.EndPixels();
}

void FeatherEdges(Canvas& canvas, double width) {
    // Also keeps the division by width below from meeting zero.
    if (width <= 0) return;
    canvas.BeginPixels();
    for (int y = 0; y < canvas.Height(); ++y) {
        uint32_t* row = canvas.Row(y);
        const double dy = std::min(y, canvas.Height() - 1 - y);
        for (int x = 0; x < canvas.Width(); ++x) {
            const double d = std::min<double>(dy, std::min(x, canvas.Width() - 1 - x));
            if (d >= width) continue;
            // Smooth from nothing on the outermost pixel to all of it `width` in.
            const double t = d / width;
            // With width 4, the pixel one step in has t = 0.25 and keeps about 16% of its value.
            // All four channels shrink by the same factor, so the premultiplied form holds.
            const double f = t * t * (3 - 2 * t);
            const uint32_t px = row[x];
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>(((px >> (8 * c)) & 0xFF) * f + 0.5) << (8 * c);
            row[x] = out;
        }
    }
    canvas.EndPixels();
}

void AddGrain(Canvas& canvas, double amount, Rng& rng) {
    canvas.BeginPixels();
    for (int y = 0; y < canvas.Height(); ++y) {
        uint32_t* row = canvas.Row(y);
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t px = row[x];
            const uint32_t a = px >> 24;
            // Drawn before the transparency test so that each pixel uses exactly one number, and
            // the generator's later output does not depend on what was painted.
            const double f = 1.0 + amount * (rng.Uniform() * 2.0 - 1.0);
            if (a == 0) continue;
            uint32_t out = a << 24;
            for (int c = 0; c < 3; ++c) {
                const double v = ((px >> (8 * c)) & 0xFF) * f;
                // Colour is capped at alpha to stay validly premultiplied: 100 at factor 1.05
                // becomes 105, but only 102 where alpha is 102.
                out |= static_cast<uint32_t>(std::clamp(static_cast<int>(v + 0.5), 0, static_cast<int>(a))) << (8 * c);
            }
            row[x] = out;
        }
    }
    canvas.EndPixels();
}

void SoftShape(Canvas& target, const std::function<void(cairo_t*)>& shape, double dx, double dy,
               double blur, const Rgb& colour, double alpha) {
    Canvas layer(target.Width(), target.Height());
    cairo_t* cr = layer.cr();
    // Limits the shift, and any state the shape sets, to the shape itself, so the recolouring
    // below covers the whole layer.
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    shape(cr);
    cairo_restore(cr);
    // Only the silhouette counts: recolour it, then soften it.
    cairo_set_operator(cr, CAIRO_OPERATOR_IN);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Blur(layer, blur);
    // The target's own transform, clip and operator apply here. Its source remains set to this
    // layer afterwards, so callers must choose a new one before drawing on.
    cairo_set_source_surface(target.cr(), layer.Surface(), 0, 0);
    cairo_paint_with_alpha(target.cr(), alpha);
}

bool PngSize(const std::vector<uint8_t>& png, int& width, int& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The size sits at fixed places because IHDR must come first: 8 signature bytes, 4 of length,
    // 4 of type, then width at 16 and height at 20, ending at byte 24. On false, both outputs stay
    // unchanged.
    if (png.size() < 24 || !std::equal(kSignature, kSignature + 8, png.begin())) return false;
    auto be32 = [&](std::size_t at) {
        return static_cast<int>((png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return true;
}

}  // namespace assetgen
