#pragma once
// A drawing surface for the generator's pictures: a Cairo ARGB32 image with
// the pixel-level finishing the art needs (blur, noise) and the encoders that
// turn it into the PNG and JPEG bytes the game loads.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

// A small fixed-seed generator of our own, so textures come out the same on
// every run and every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint32_t NextU32();
    double Uniform();                       // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    int Int(int lo, int hi);                // inclusive
    double Gauss();                         // mean 0, deviation 1

private:
    uint64_t state_;
};

// Smooth value noise in [0, 1] and its fractal sum; the seed picks the field.
double ValueNoise(double x, double y, uint32_t seed);
double FractalNoise(double x, double y, int octaves, uint32_t seed);

struct Rgb {
    double r = 0, g = 0, b = 0;   // 0 to 1
};
Rgb Rgb255(int r, int g, int b);
Rgb Mix(const Rgb& a, const Rgb& b, double t);

class Canvas {
public:
    Canvas(int width, int height);   // fully transparent
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Direct pixel access (premultiplied ARGB, native byte order). Call
    // BeginPixels before touching them and EndPixels after.
    void BeginPixels();
    void EndPixels();
    uint32_t* Row(int y);

    // Straight-alpha RGBA PNG. The game keys out the colour (250, 95, 225) as
    // it loads images, so no pixel of the art may carry it by accident.
    std::vector<uint8_t> Png();
    // Opaque baseline JPEG; the same colour is kept out of the decoded result.
    std::vector<uint8_t> Jpeg(int quality);

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Three box passes: close enough to a Gaussian of the given radius.
void Blur(Canvas& canvas, double radius);

// Fades the picture out towards its border, to nothing on the outermost
// pixels: a picture the game also draws as added light (a glow) then
// shows no edge.
void FeatherEdges(Canvas& canvas, double width);

// Multiplies every pixel's colour by (1 + amount * n) with n in [-1, 1] drawn
// from the generator: the fine grain of felt, paper and wood.
void AddGrain(Canvas& canvas, double amount, Rng& rng);

// Paints a blurred, tinted silhouette of whatever `shape` fills (in any
// colour) under or over the current content of `target`.
void SoftShape(Canvas& target, const std::function<void(cairo_t*)>& shape, double dx, double dy,
               double blur, const Rgb& colour, double alpha);

// A PNG file's width and height from its header; false when the bytes are
// not a PNG.
bool PngSize(const std::vector<uint8_t>& png, int& width, int& height);

}  // namespace assetgen
