#include "platform/GlFrameStore.h"

#include <SDL.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>
#include <initializer_list>

#include "platform/GlCalls.h"

namespace platform {

namespace {

// Copies of part of the back buffer to the window, through GLX. Display and
// drawable travel as the pointer and the X id they are.
struct CopyCalls {
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    GetDisplay currentDisplay = nullptr;
    GetDrawable currentDrawable = nullptr;
    CopySubBuffer copySubBuffer = nullptr;
};

bool SoftwareRenderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(renderer, name)) return true;
    return false;
}

// Whether the current context is a GLX one, asked of the GLX library
// itself: a driver's lookup answers any name with a stub of its own, so
// under EGL (which SDL may use on X too) "glXGetCurrentDisplay" would be
// a call into nothing.
bool GlxContextCurrent() {
    static void* glx = [] {
        void* library = SDL_LoadObject("libGLX.so.0");
        return library ? library : SDL_LoadObject("libGL.so.1");
    }();
    if (!glx) return false;
    using CurrentContext = void* (*)();
    auto current = reinterpret_cast<CurrentContext>(SDL_LoadFunction(glx, "glXGetCurrentContext"));
    return current && current() != nullptr;
}

// Null unless the current context is a GLX one of a software renderer
// that copies parts of its back buffer.
const CopyCalls* CopiesOfParts() {
    static CopyCalls calls;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0 || !SoftwareRenderer() || !GlxContextCurrent()) return nullptr;
    LoadGlCall(calls.currentDisplay, "glXGetCurrentDisplay");
    LoadGlCall(calls.currentDrawable, "glXGetCurrentDrawable");
    LoadGlCall(calls.copySubBuffer, "glXCopySubBufferMESA");
    if (!calls.currentDisplay || !calls.currentDrawable || !calls.copySubBuffer) return nullptr;
    // The extension must be one this display can use.
    if (!calls.currentDisplay() || calls.currentDrawable() == 0) return nullptr;
    using QueryExtensions = const char* (*)(void*, int);
    QueryExtensions query = nullptr;
    LoadGlCall(query, "glXQueryExtensionsString");
    const char* extensions = query ? query(calls.currentDisplay(), 0) : nullptr;
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return &calls;
}

// The copies of the context in back-buffer mode (one display at a time).
const CopyCalls* copying = nullptr;
bool backBufferAllowed = true;

}  // namespace

const FramebufferCalls& GlFramebufferCalls() {
    static FramebufferCalls calls;
    if (calls.complete) return calls;
    if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") && GlMajorVersion() < 3) return calls;
    LoadGlCall(calls.genFramebuffers, "glGenFramebuffers");
    LoadGlCall(calls.deleteFramebuffers, "glDeleteFramebuffers");
    LoadGlCall(calls.bindFramebuffer, "glBindFramebuffer");
    LoadGlCall(calls.framebufferRenderbuffer, "glFramebufferRenderbuffer");
    LoadGlCall(calls.framebufferTexture2D, "glFramebufferTexture2D");
    LoadGlCall(calls.checkFramebufferStatus, "glCheckFramebufferStatus");
    LoadGlCall(calls.genRenderbuffers, "glGenRenderbuffers");
    LoadGlCall(calls.deleteRenderbuffers, "glDeleteRenderbuffers");
    LoadGlCall(calls.bindRenderbuffer, "glBindRenderbuffer");
    LoadGlCall(calls.renderbufferStorage, "glRenderbufferStorage");
    LoadGlCall(calls.blitFramebuffer, "glBlitFramebuffer");
    calls.complete = calls.genFramebuffers && calls.deleteFramebuffers && calls.bindFramebuffer &&
                     calls.framebufferRenderbuffer && calls.framebufferTexture2D && calls.checkFramebufferStatus &&
                     calls.genRenderbuffers && calls.deleteRenderbuffers && calls.bindRenderbuffer &&
                     calls.renderbufferStorage && calls.blitFramebuffer;
    return calls;
}

bool GlFrameStore::Start(int width, int height) {
    if (Active() && width == width_ && height == height_) return true;
    if (width <= 0 || height <= 0) {
        End();
        return false;
    }
    // A new size keeps the way the frame is kept: the back buffer takes
    // the drawable's size by itself, an offscreen buffer is made anew.
    if (mode_ == Mode::BackBuffer) {
        width_ = width;
        height_ = height;
        return true;
    }
    if (mode_ == Mode::Offscreen) {
        End();
        return StartOffscreen(width, height);
    }
    copying = backBufferAllowed ? CopiesOfParts() : nullptr;
    if (copying) {
        mode_ = Mode::BackBuffer;
        width_ = width;
        height_ = height;
        return true;
    }
    return StartOffscreen(width, height);
}

void GlFrameStore::AllowBackBuffer(bool allowed) { backBufferAllowed = allowed; }

bool GlFrameStore::StartOffscreen(int width, int height) {
    const FramebufferCalls& gl = GlFramebufferCalls();
    if (!gl.complete) return false;
    GLuint fbo = 0, colour = 0;
    gl.genRenderbuffers(1, &colour);
    gl.bindRenderbuffer(GL_RENDERBUFFER, colour);
    gl.renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
    gl.genFramebuffers(1, &fbo);
    gl.bindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.deleteFramebuffers(1, &fbo);
        gl.deleteRenderbuffers(1, &colour);
        return false;
    }
    mode_ = Mode::Offscreen;
    fbo_ = fbo;
    colour_ = colour;
    width_ = width;
    height_ = height;
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

void GlFrameStore::End() {
    const Mode mode = mode_;
    mode_ = Mode::None;
    if (mode == Mode::BackBuffer) copying = nullptr;
    width_ = height_ = 0;
    if (mode != Mode::Offscreen) return;
    const FramebufferCalls& gl = GlFramebufferCalls();
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    GLuint fbo = fbo_, colour = colour_;
    gl.deleteFramebuffers(1, &fbo);
    gl.deleteRenderbuffers(1, &colour);
    fbo_ = colour_ = 0;
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
}

void GlFrameStore::ShowParts(const DrawableRect* rects, int count) {
    const CopyCalls* gl = mode_ == Mode::BackBuffer ? copying : nullptr;
    if (!gl) return;
    void* display = gl->currentDisplay();
    const unsigned long drawable = gl->currentDrawable();
    for (int i = 0; i < count; ++i)
        if (rects[i].w > 0 && rects[i].h > 0)
            gl->copySubBuffer(display, drawable, rects[i].x, rects[i].y, rects[i].w, rects[i].h);
}

void GlFrameStore::BindWindowFrame() const {
    const FramebufferCalls& gl = GlFramebufferCalls();
    if (!gl.complete) return;
    gl.bindFramebuffer(GL_FRAMEBUFFER, mode_ == Mode::Offscreen ? fbo_ : 0);
}

void GlFrameStore::CopyToWindow() {
    if (mode_ != Mode::Offscreen) return;
    const FramebufferCalls& gl = GlFramebufferCalls();
    // The copy is a plain one of the whole buffer: no scissor may cut it.
    glDisable(GL_SCISSOR_TEST);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDrawBuffer(GL_BACK);
    gl.blitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace platform
