#pragma once
// The OpenGL textures of image frames. Every attached context gets a new
// number; a texture remembers the number of the context it was made in,
// and is neither used nor deleted once that context is gone.
//
// A texture that has gone unused for a while (ten seconds and ten thousand
// binds of other textures, so a still screen that draws nothing keeps its
// own) is let go; the picture makes it again from its pixels, or from its
// file's bytes, when it is drawn next. So the pictures of screens no longer
// on view do not stay in the driver's memory.
#include <cstdint>

namespace platform {

class Image;

struct GlTexture {
    unsigned id = 0;
    unsigned context = 0;
    unsigned generation = 0;
    bool opaque = false;        // every pixel fully opaque: no blending needed
    bool exactFilter = false;   // sampled texel for pixel at the moment
    // Where the picture ends in the texture's coordinates: short of 1 where
    // a side was made longer (TextureSide).
    float right = 1.0f, bottom = 1.0f;
    uint64_t lastBind = 0;      // the bind count when it was last bound
    uint64_t lastFrame = 0;     // the frame it was last drawn in (GlFrameShown counts)
    int64_t lastUseMs = 0;      // and the time, on a steady clock
    // The texels with their colour times their alpha, for drawing the
    // picture as light of a colour (GlBindPremultiplied); 0 until first
    // needed. Made from the pixels of that generation.
    unsigned premultipliedId = 0;
    unsigned premultipliedGeneration = 0;
    ~GlTexture();
};

// Starts numbering a new context (made current by the caller) / forgets it.
void GlContextStarted();
void GlContextEnded();

// Binds the texture of an image frame, making it or loading changed pixels
// first; after loading, the image may let its own copy of the pixels go.
// boundId caches what is bound, so that an unchanged binding is not sent
// again. Null when the frame has nothing to draw.
GlTexture* GlBindFrame(Image& image, int frame, unsigned& boundId);
// The frame's texture as last made in the live context, without binding
// it; null when there is none.
const GlTexture* GlFrameTexture(Image& image, int frame);
// With the frame's texture bound by GlBindFrame: binds its texels with
// their colour times their alpha instead, sampled at the nearest texel.
// They are read back from the texture and made the first time, and again
// once the frame's pixels have changed; an opaque frame's texels are their
// own, and stay bound. False (nothing bound anew) when the texture cannot
// be read.
bool GlBindPremultiplied(GlTexture& texture, unsigned& boundId);
// Filtering of the bound texture: exact draws (one texel per pixel, at
// texel centres) sample the nearest texel, which gives the same pixels as
// filtering at a fraction of the work on a software renderer.
void GlSetExactFilter(GlTexture& texture, bool exact, int imageFlags);
// Counts a frame's texture as used without binding it: a picture that is
// on screen stays there while only other parts of the screen are drawn
// again, and must keep its texture.
void GlTouchFrame(Image& image, int frame);
// A frame has been shown. With releaseUnused, every texture that frame
// did not draw (bound or touched since the last call) is let go; boundId
// is cleared when the bound one goes. Returns the textures let go.
int GlFrameShown(bool releaseUnused, unsigned& boundId);
// For tests: whether textures made from now on may get sides longer than
// their picture's (the usual, TextureSide) or keep the picture's own.
void GlAllowLongerSides(bool allowed);
// For tests: how long a texture may go unused (both must pass) before it is
// let go, and how many binds lie between two looks for such textures.
void GlSetTextureIdleLimits(uint64_t binds, int64_t milliseconds, uint64_t sweepEvery);

}  // namespace platform
