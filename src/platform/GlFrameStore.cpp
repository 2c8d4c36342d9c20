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
    LoadGlCall(calls.framebufferTexture2D, "glFramebufferTexture2D");
    LoadGlCall(calls.checkFramebufferStatus, "glCheckFramebufferStatus");
    LoadGlCall(calls.blitFramebuffer, "glBlitFramebuffer");
    calls.complete = calls.genFramebuffers && calls.deleteFramebuffers && calls.bindFramebuffer &&
                     calls.framebufferTexture2D && calls.checkFramebufferStatus && calls.blitFramebuffer;
    return calls;
}

bool MakeTextureFramebuffer(int width, int height, GLint filter, GLuint& fbo, GLuint& texture) {
    const FramebufferCalls& gl = GlFramebufferCalls();
    if (!gl.complete) return false;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &texture);
    SetUpFrameTexture(texture, width, height, filter);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    gl.genFramebuffers(1, &fbo);
    gl.bindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        DeleteTextureFramebuffer(fbo, texture);
        fbo = texture = 0;
        return false;
    }
    // The draw and read buffers belong to the framebuffer: set once.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

void SetUpFrameTexture(GLuint texture, int width, int height, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_FALSE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
}

void DeleteTextureFramebuffer(GLuint fbo, GLuint texture) {
    const FramebufferCalls& gl = GlFramebufferCalls();
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.deleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &texture);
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
    // A texture, not a renderbuffer of RGB8: that takes another order of
    // colours, and with it a software renderer's general path, which rounds
    // a filtered picture otherwise than the window's buffer gets it.
    if (!MakeTextureFramebuffer(width, height, GL_NEAREST, fbo_, colour_)) return false;
    mode_ = Mode::Offscreen;
    width_ = width;
    height_ = height;
    return true;
}

void GlFrameStore::KeepUpsideDown(bool upsideDown) { upsideDown_ = upsideDown; }

void GlFrameStore::End() {
    const Mode mode = mode_;
    mode_ = Mode::None;
    if (mode == Mode::BackBuffer) copying = nullptr;
    width_ = height_ = 0;
    if (mode != Mode::Offscreen) return;
    DeleteTextureFramebuffer(fbo_, colour_);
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
    // Kept upside down, the frame is turned the right way up on the way.
    const int y0 = upsideDown_ ? height_ : 0;
    const int y1 = upsideDown_ ? 0 : height_;
    gl.blitFramebuffer(0, 0, width_, height_, 0, y0, width_, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace platform
