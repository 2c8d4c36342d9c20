#pragma once
// The OpenGL textures of image frames. Every attached context gets a new
// number; a texture remembers the number of the context it was made in,
// and is neither used nor deleted once that context is gone.
namespace platform {

class Image;

struct GlTexture {
    unsigned id = 0;
    unsigned context = 0;
    unsigned generation = 0;
    bool opaque = false;        // every pixel fully opaque: no blending needed
    bool exactFilter = false;   // sampled texel for pixel at the moment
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
// Filtering of the bound texture: exact draws (one texel per pixel, at
// texel centres) sample the nearest texel, which gives the same pixels as
// filtering at a fraction of the work on a software renderer.
void GlSetExactFilter(GlTexture& texture, bool exact, int imageFlags);

}  // namespace platform
