#pragma once
// OpenGL entry points beyond 1.1 are looked up from the driver at run time:
// the system's headers promise only those of 1.1 at link time.
#include <SDL.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>

namespace platform {

// Sets f to the named call of the current driver, or to null.
template <typename F>
void LoadGlCall(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// The current context's major OpenGL version, 0 when it does not say.
// Entry points can be found for calls a context does not have, so callers
// ask this as well.
inline int GlMajorVersion() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? std::atoi(version) : 0;
}

// The framebuffer-object calls of the current context (OpenGL 3.0 or the
// ARB extension). A driver without them leaves complete false.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    bool complete = false;
};
const FramebufferCalls& GlFramebufferCalls();

// A framebuffer object that draws into a new texture of the size, kept in
// the order of the pictures' textures and the window's buffer (blue first),
// so that a software renderer fills it by the same fast paths; filtered as
// given (GL_NEAREST or GL_LINEAR), clamped to its edges. Left bound, with
// its draw and read buffers set, and the texture binding as it was. False,
// with nothing left made, where the driver has no framebuffer objects or
// cannot complete this one.
bool MakeTextureFramebuffer(int width, int height, GLint filter, GLuint& fbo, GLuint& texture);
// Binds the texture and gives it one level of the size, its pixels
// undefined, in the order above, filtered as given, clamped to its edges.
void SetUpFrameTexture(GLuint texture, int width, int height, GLint filter);
// Binds the window's framebuffer again and deletes both.
void DeleteTextureFramebuffer(GLuint fbo, GLuint texture);

}  // namespace platform
