#pragma once
// OpenGL entry points beyond 1.1 are looked up from the driver at run time:
// the system's headers promise only those of 1.1 at link time.
#include <SDL.h>

namespace platform {

// Sets f to the named call of the current driver, or to null.
template <typename F>
void LoadGlCall(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace platform
