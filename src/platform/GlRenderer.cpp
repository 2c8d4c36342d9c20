#include "platform/GlRenderer.h"

#include <SDL.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Every attached context gets a new number; a texture remembers the number
// of the context it was made in, and is neither used nor deleted once that
// context is gone.
unsigned contextCount = 0;
unsigned liveContext = 0;

struct GlTexture {
    GLuint id = 0;
    unsigned context = 0;
    unsigned generation = 0;
    ~GlTexture() {
        if (id != 0 && context == liveContext && liveContext != 0) glDeleteTextures(1, &id);
    }
};

int ClampByte(int v) { return std::clamp(v, 0, 255); }

}  // namespace

GlRenderer::~GlRenderer() { Detach(); }

void GlRenderer::Attach(SDL_Window* window) {
    window_ = window;
    liveContext = ++contextCount;
    appliedBlend_ = -1;
    appliedTextured_ = -1;
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
    swapInterval_ = -1;
    drawableW_ = drawableH_ = -1;   // a new context has no viewport yet

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_SCISSOR_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y grows downward, as on the logical screen.
    glOrtho(0, kLogicalWidth, kLogicalHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    UpdateViewport();
}

void GlRenderer::Detach() {
    if (!window_) return;
    window_ = nullptr;
    liveContext = 0;
}

void GlRenderer::UpdateViewport() {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) { w = kLogicalWidth; h = kLogicalHeight; }
    if (w == drawableW_ && h == drawableH_) return;
    drawableW_ = w;
    drawableH_ = h;
    box_ = FitLogicalScreen(w, h);
    glViewport(box_.x, drawableH_ - (box_.y + box_.h), box_.w, box_.h);
    // Thin shapes keep their logical thickness when the screen is scaled up.
    const float thickness = std::max(1.0f, std::round(static_cast<float>(box_.w) / kLogicalWidth));
    glLineWidth(thickness);
    glPointSize(thickness);
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
}

void GlRenderer::ApplyScissor() {
    // The logical viewport, within the screen, in drawable pixels.
    const int lx0 = std::clamp(state_.viewX, 0, kLogicalWidth);
    const int ly0 = std::clamp(state_.viewY, 0, kLogicalHeight);
    const int lx1 = std::clamp(state_.viewX + state_.viewW, lx0, kLogicalWidth);
    const int ly1 = std::clamp(state_.viewY + state_.viewH, ly0, kLogicalHeight);
    const int x0 = box_.x + lx0 * box_.w / kLogicalWidth;
    const int x1 = box_.x + lx1 * box_.w / kLogicalWidth;
    const int top = box_.y + ly0 * box_.h / kLogicalHeight;
    const int bottom = box_.y + ly1 * box_.h / kLogicalHeight;
    const int rect[4] = {x0, drawableH_ - bottom, x1 - x0, bottom - top};
    if (std::equal(std::begin(rect), std::end(rect), std::begin(appliedScissor_))) return;
    std::copy(std::begin(rect), std::end(rect), std::begin(appliedScissor_));
    glScissor(rect[0], rect[1], rect[2], rect[3]);
}

void GlRenderer::ApplyState(bool textured) {
    ApplyScissor();
    if (appliedTextured_ != int(textured)) {
        if (textured) glEnable(GL_TEXTURE_2D); else glDisable(GL_TEXTURE_2D);
        appliedTextured_ = textured;
    }
    if (appliedBlend_ != state_.blend) {
        appliedBlend_ = state_.blend;
        glDisable(GL_ALPHA_TEST);
        switch (state_.blend) {
        case SOLIDBLEND:
            glDisable(GL_BLEND);
            break;
        case MASKBLEND:
            glDisable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GEQUAL, 0.5f);
            break;
        case LIGHTBLEND:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case SHADEBLEND:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        default:   // alpha, and anything unknown
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        }
    }
    const float alpha = std::clamp(state_.alpha, 0.0f, 1.0f);
    glColor4ub(GLubyte(ClampByte(state_.r)), GLubyte(ClampByte(state_.g)), GLubyte(ClampByte(state_.b)),
               GLubyte(std::lround(alpha * 255.0f)));
}

GlRenderer::Point GlRenderer::Transform(float x, float y, float lx, float ly) const {
    float px = lx * state_.scaleX;
    float py = ly * state_.scaleY;
    if (state_.rotation != 0.0f) {
        const float radians = state_.rotation * 3.14159265358979f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float rx = px * c - py * s;
        py = px * s + py * c;
        px = rx;
    }
    return {x + state_.originX + px, y + state_.originY + py};
}

void GlRenderer::Cls() {
    if (!window_) return;
    UpdateViewport();
    glClearColor(ClampByte(state_.clsR) / 255.0f, ClampByte(state_.clsG) / 255.0f,
                 ClampByte(state_.clsB) / 255.0f, 1.0f);
    if (box_.w != drawableW_ || box_.h != drawableH_) {
        // The bars stay black whatever the clear colour.
        glScissor(0, 0, drawableW_, drawableH_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(ClampByte(state_.clsR) / 255.0f, ClampByte(state_.clsG) / 255.0f,
                     ClampByte(state_.clsB) / 255.0f, 1.0f);
        std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
    }
    ApplyScissor();
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::DrawRect(float x, float y, float w, float h) {
    if (!window_) return;
    ApplyState(false);
    const Point p[4] = {Transform(x, y, 0, 0), Transform(x, y, w, 0), Transform(x, y, w, h), Transform(x, y, 0, h)};
    glBegin(GL_QUADS);
    for (const Point& q : p) glVertex2f(q.x, q.y);
    glEnd();
}

void GlRenderer::DrawOval(float x, float y, float w, float h) {
    if (!window_) return;
    ApplyState(false);
    const float rx = w / 2.0f;
    const float ry = h / 2.0f;
    const float extent = std::max(std::fabs(w * state_.scaleX), std::fabs(h * state_.scaleY));
    const int segments = std::clamp(static_cast<int>(extent), 16, 128);
    glBegin(GL_TRIANGLE_FAN);
    const Point centre = Transform(x, y, rx, ry);
    glVertex2f(centre.x, centre.y);
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(segments);
        const Point q = Transform(x, y, rx + rx * std::cos(a), ry + ry * std::sin(a));
        glVertex2f(q.x, q.y);
    }
    glEnd();
}

void GlRenderer::DrawLine(float x1, float y1, float x2, float y2, bool lastPixel) {
    if (!window_) return;
    ApplyState(false);
    // Through pixel centres; the rasteriser leaves the end pixel out, and
    // a point puts it back when asked for.
    const Point a = Transform(x1, y1, 0.5f, 0.5f);
    const Point b = Transform(x1, y1, x2 - x1 + 0.5f, y2 - y1 + 0.5f);
    glBegin(GL_LINES);
    glVertex2f(a.x, a.y);
    glVertex2f(b.x, b.y);
    glEnd();
    if (lastPixel) {
        glBegin(GL_POINTS);
        glVertex2f(b.x, b.y);
        glEnd();
    }
}

void GlRenderer::Plot(float x, float y) {
    if (!window_) return;
    ApplyState(false);
    glBegin(GL_POINTS);
    glVertex2f(x + state_.originX + 0.5f, y + state_.originY + 0.5f);
    glEnd();
}

bool GlRenderer::BindFrame(Image& image, int frame) {
    if (!window_ || frame < 0 || frame >= image.Frames()) return false;
    const Pixmap& pixels = image.Frame(frame);
    if (pixels.Empty()) return false;
    std::shared_ptr<void>& slot = image.DriverData(frame);
    auto* texture = static_cast<GlTexture*>(slot.get());
    if (texture && texture->context == liveContext) {
        glBindTexture(GL_TEXTURE_2D, texture->id);
        if (texture->generation == image.Generation(frame)) return true;
    } else {
        auto made = std::make_shared<GlTexture>();
        glGenTextures(1, &made->id);
        made->context = liveContext;
        texture = made.get();
        slot = std::move(made);
        glBindTexture(GL_TEXTURE_2D, texture->id);
        const int flags = image.Flags();
        const bool filtered = (flags & FILTEREDIMAGE) != 0;
        const bool mipmapped = (flags & MIPMAPPEDIMAGE) != 0;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                  : (filtered ? GL_LINEAR : GL_NEAREST));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
    }
    // 0xAARRGGBB words are B, G, R, A bytes on this machine; the packed
    // type reads them the same on any byte order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, pixels.Pixels().data());
    texture->generation = image.Generation(frame);
    return true;
}

void GlRenderer::PrepareFrame(Image& image, int frame) {
    BindFrame(image, frame);
}

void GlRenderer::TexturedQuad(float x, float y, float left, float top, float right, float bottom,
                              float u0, float v0, float u1, float v1) {
    const Point p0 = Transform(x, y, left, top);
    const Point p1 = Transform(x, y, right, top);
    const Point p2 = Transform(x, y, right, bottom);
    const Point p3 = Transform(x, y, left, bottom);
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v0); glVertex2f(p0.x, p0.y);
    glTexCoord2f(u1, v0); glVertex2f(p1.x, p1.y);
    glTexCoord2f(u1, v1); glVertex2f(p2.x, p2.y);
    glTexCoord2f(u0, v1); glVertex2f(p3.x, p3.y);
    glEnd();
}

void GlRenderer::DrawImage(Image& image, float x, float y, int frame) {
    if (!BindFrame(image, frame)) return;
    ApplyState(true);
    const float w = static_cast<float>(image.Width());
    const float h = static_cast<float>(image.Height());
    TexturedQuad(x, y, -image.HandleX(), -image.HandleY(), w - image.HandleX(), h - image.HandleY(), 0, 0, 1, 1);
}

void GlRenderer::DrawSubImageRect(Image& image, float x, float y, float w, float h,
                                  float sx, float sy, float sw, float sh, int frame) {
    if (sw == 0.0f || sh == 0.0f || !BindFrame(image, frame)) return;
    ApplyState(true);
    const float iw = static_cast<float>(image.Width());
    const float ih = static_cast<float>(image.Height());
    // The handle is in the image's pixels and stretches with the draw.
    const float hx = image.HandleX() * w / sw;
    const float hy = image.HandleY() * h / sh;
    TexturedQuad(x, y, -hx, -hy, w - hx, h - hy, sx / iw, sy / ih, (sx + sw) / iw, (sy + sh) / ih);
}

void GlRenderer::Flip(bool sync) {
    if (!window_) return;
    const int interval = sync ? 1 : 0;
    if (interval != swapInterval_) {
        SDL_GL_SetSwapInterval(interval);   // refused by some drivers; then it just does not wait
        swapInterval_ = interval;
    }
    SDL_GL_SwapWindow(window_);
    UpdateViewport();
}

Pixmap GlRenderer::GrabScreen(int x, int y, int w, int h) {
    Pixmap out(w, h);
    if (!window_ || out.Empty()) return out;
    const int lx0 = std::max(x, 0);
    const int ly0 = std::max(y, 0);
    const int lx1 = std::min(x + w, kLogicalWidth);
    const int ly1 = std::min(y + h, kLogicalHeight);
    if (lx1 <= lx0 || ly1 <= ly0) return out;

    // Each logical pixel takes the drawable pixel under its centre.
    auto columnOf = [&](int lx) { return box_.x + static_cast<int>((lx + 0.5) * box_.w / kLogicalWidth); };
    auto rowOf = [&](int ly) { return box_.y + static_cast<int>((ly + 0.5) * box_.h / kLogicalHeight); };
    const int dx0 = columnOf(lx0);
    const int dx1 = columnOf(lx1 - 1) + 1;
    const int top = rowOf(ly0);
    const int bottom = rowOf(ly1 - 1) + 1;
    const int readW = dx1 - dx0;
    const int readH = bottom - top;
    std::vector<uint32_t> buffer(static_cast<std::size_t>(readW) * readH);
    glReadBuffer(GL_BACK);
    glReadPixels(dx0, drawableH_ - bottom, readW, readH, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, buffer.data());
    for (int ly = ly0; ly < ly1; ++ly) {
        // OpenGL's rows run bottom-up.
        const int row = bottom - 1 - rowOf(ly);
        for (int lx = lx0; lx < lx1; ++lx) {
            const uint32_t p = buffer[static_cast<std::size_t>(row) * readW + (columnOf(lx) - dx0)];
            out.WritePixel(lx - x, ly - y, p | 0xFF000000u);
        }
    }
    return out;
}

}  // namespace platform
