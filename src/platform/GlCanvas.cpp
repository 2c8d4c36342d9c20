#include "platform/GlCanvas.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "platform/GlCalls.h"

namespace platform {

namespace {

// a * b / c rounded down and up, for the small positive values of pixels.
int ScaledDown(int a, int b, int c) { return static_cast<int>(static_cast<long long>(a) * b / c); }
int ScaledUp(int a, int b, int c) { return static_cast<int>((static_cast<long long>(a) * b + c - 1) / c); }

// The side of the square blocks a presented part is made of.
constexpr int kPresentBlock = 64;

}  // namespace

bool GlCanvas::Make() {
    return Made() || MakeTextureFramebuffer(kLogicalWidth, kLogicalHeight, GL_LINEAR, fbo_, texture_);
}

void GlCanvas::Release() {
    if (!Made()) return;
    DeleteTextureFramebuffer(fbo_, texture_);
    fbo_ = texture_ = 0;
}

void GlCanvas::Bind() const {
    if (!Made()) return;
    GlFramebufferCalls().bindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, kLogicalWidth, kLogicalHeight);
}

DrawableRect GlCanvas::Reach(const Letterbox& box, int drawableH, const ScreenRect& logical) {
    // A filtered pixel mixes the two texels nearest its centre in each
    // direction, so a texel changed reaches the pixels within a texel of
    // it; a texel to spare on every side holds every such pixel.
    const int lx0 = std::clamp(logical.x0 - 1, 0, kLogicalWidth);
    const int ly0 = std::clamp(logical.y0 - 1, 0, kLogicalHeight);
    const int lx1 = std::clamp(logical.x1 + 1, lx0, kLogicalWidth);
    const int ly1 = std::clamp(logical.y1 + 1, ly0, kLogicalHeight);
    // Out to whole blocks of the drawable (counted from its top left, as
    // its rows lie in memory), within the letterbox: Mesa's software
    // renderer works through its fast path a block at a time, and rounds a
    // filtered pixel by where in its block the drawing began, so a part
    // drawn from a block's edge gets the very pixels the whole frame gets.
    const auto down = [](int v) { return v / kPresentBlock * kPresentBlock; };
    const auto up = [](int v) { return (v + kPresentBlock - 1) / kPresentBlock * kPresentBlock; };
    const int x0 = std::max(box.x, down(box.x + ScaledDown(lx0, box.w, kLogicalWidth)));
    const int x1 = std::min(box.x + box.w, up(box.x + ScaledUp(lx1, box.w, kLogicalWidth)));
    const int top = std::max(box.y, down(box.y + ScaledDown(ly0, box.h, kLogicalHeight)));
    const int bottom = std::min(box.y + box.h, up(box.y + ScaledUp(ly1, box.h, kLogicalHeight)));
    return {x0, drawableH - bottom, x1 - x0, bottom - top};
}

void GlCanvas::Present(const Letterbox& box, int drawableW, int drawableH, bool whole, const DrawableRect* rects,
                       int count, bool upsideDown) const {
    if (!Made()) return;
    if (whole) {
        glScissor(0, 0, drawableW, drawableH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Upside down, the letterbox and the rectangles are mirrored and the
    // logical screen's rows run upward: each vertex lies where it lies
    // drawn the right way up, counted from the other end.
    const auto mirrored = [&](int y, int h) { return upsideDown ? drawableH - (y + h) : y; };
    glViewport(box.x, mirrored(drawableH - (box.y + box.h), box.h), box.w, box.h);
    if (upsideDown) {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, kLogicalWidth, 0, kLogicalHeight, -1, 1);
    }
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glColor4ub(255, 255, 255, 255);
    const DrawableRect all{box.x, drawableH - (box.y + box.h), box.w, box.h};
    const int passes = whole ? 1 : count;
    for (int i = 0; i < passes; ++i) {
        const DrawableRect& r = whole ? all : rects[i];
        if (r.w <= 0 || r.h <= 0) continue;
        // The whole quad every time, cut by the scissor: each pixel takes
        // its texture position from the same quad, whatever part is drawn.
        glScissor(r.x, mirrored(r.y, r.h), r.w, r.h);
        // The canvas's rows run bottom up, as OpenGL draws them.
        glBegin(GL_QUADS);
        glTexCoord2f(0, 1); glVertex2f(0, 0);
        glTexCoord2f(1, 1); glVertex2f(kLogicalWidth, 0);
        glTexCoord2f(1, 0); glVertex2f(kLogicalWidth, kLogicalHeight);
        glTexCoord2f(0, 0); glVertex2f(0, kLogicalHeight);
        glEnd();
    }
    if (upsideDown) {
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
}

}  // namespace platform
