#pragma once
// The logical 800 x 600 frame, drawn offscreen while the drawable shows the
// picture scaled (full screen, or a window of another size), and put on
// the drawable as one filtered picture in the letterbox. Drawing at the
// logical size keeps every picture one texel a pixel whatever the window's
// size, which a software renderer carries out as plain row copies, and a
// frame that changed in a few places is drawn again, and put on the
// drawable again, only there. Needs framebuffer objects; without them the
// renderer draws every picture scaled into the drawable itself.
#include "platform/GlFrameStore.h"
#include "platform/Letterbox.h"
#include "platform/ScreenRect.h"

namespace platform {

class GlCanvas {
public:
    GlCanvas() = default;
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    // With the context current: makes the canvas (once); false when the
    // driver cannot.
    bool Make();
    // Lets it go while its context is still current.
    void Release();
    bool Made() const { return fbo_ != 0; }
    // Drawing and reading go to the canvas, its viewport the whole of it.
    void Bind() const;
    // Draws the canvas, filtered, into the letterbox of the bound
    // framebuffer (drawableH pixels high), within each of the rectangles
    // only; whole, the bars are cleared black first. Every rectangle gets
    // the very pixels a whole presentation gives it. Leaves texturing on
    // with the canvas bound, blending and the alpha test off, the colour
    // white, and the scissor and viewport set to its own: the caller sets
    // them again. Upside down, it is drawn into the framebuffer mirrored,
    // its top row at the bottom (the rectangles are given the right way
    // up all the same).
    void Present(const Letterbox& box, int drawableW, int drawableH, bool whole, const DrawableRect* rects,
                 int count, bool upsideDown) const;
    // The drawable pixels (OpenGL's rows, bottom up) whose filtered colour a
    // change within the logical rectangle can reach.
    static DrawableRect Reach(const Letterbox& box, int drawableH, const ScreenRect& logical);
    unsigned Texture() const { return texture_; }

private:
    unsigned fbo_ = 0;
    unsigned texture_ = 0;
};

}  // namespace platform
