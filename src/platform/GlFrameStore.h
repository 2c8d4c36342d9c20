#pragma once
// Keeps the frame on screen, so that the next frame can be drawn again only
// where it changed. What a window's back buffer holds after a swap is
// undefined, so the frame is kept one of two ways:
// - On a software renderer under X with copies of part of the back buffer
//   (GLX_MESA_copy_sub_buffer), the back buffer is never swapped: it holds
//   the frame, and only the changed rectangles are copied to the window.
//   A software renderer would otherwise pass the whole frame through the
//   processor twice more for every change.
// - Elsewhere, with framebuffer objects (OpenGL 3.0 or the ARB extension),
//   drawing goes to an offscreen buffer of the drawable's size, copied to
//   the back buffer before each swap.
// Without either, the renderer draws every frame whole.
namespace platform {

// A rectangle of the drawable in OpenGL's pixels (origin bottom-left).
struct DrawableRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class GlFrameStore {
public:
    GlFrameStore() = default;
    GlFrameStore(const GlFrameStore&) = delete;
    GlFrameStore& operator=(const GlFrameStore&) = delete;

    // With the context current: sets up the way the frame is kept, or
    // follows a new size of the drawable the same way. False when there is
    // none; drawing then goes to the window and every frame is swapped.
    bool Start(int width, int height);
    // Whether stores started from now on may keep the frame in the back
    // buffer (on by default); off, they keep it offscreen where they can.
    // For tests of both ways.
    static void AllowBackBuffer(bool allowed);
    // Frees what was made while its context is still current.
    void End();
    bool Active() const { return mode_ != Mode::None; }
    // The kept frame is the back buffer, shown by copying parts of it:
    // the window is then never swapped.
    bool ShowsByCopy() const { return mode_ == Mode::BackBuffer; }
    // Back-buffer mode: puts the given rectangles of the frame on the
    // window.
    void ShowParts(const DrawableRect* rects, int count);
    // Offscreen mode: copies the stored frame to the window's back buffer,
    // ready for the swap, and goes on drawing into the store. The scissor
    // test stays on, its rectangle unknown: the caller sets it again.
    void CopyToWindow();
    // Offscreen mode: whether what is drawn from now on is kept upside down
    // (the caller draws it so), its top row first in memory as the window's
    // own buffer holds its rows, and turned the right way up when copied to
    // the window. Mesa's software renderer rounds a filtered picture on its
    // fast path by where the pixels lie in memory, so drawn upside down into
    // the store it gets the very pixels the window's buffer gets.
    void KeepUpsideDown(bool upsideDown);
    // Drawing into it now is to be drawn upside down.
    bool UpsideDown() const { return mode_ == Mode::Offscreen && upsideDown_; }
    // Drawing goes to where the window's frame is kept: the offscreen
    // buffer, or the window's back buffer. For a caller that drew elsewhere
    // meanwhile (with framebuffer objects only).
    void BindWindowFrame() const;

private:
    enum class Mode { None, BackBuffer, Offscreen };
    bool StartOffscreen(int width, int height);
    Mode mode_ = Mode::None;
    unsigned fbo_ = 0;
    unsigned colour_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool upsideDown_ = false;
};

}  // namespace platform
