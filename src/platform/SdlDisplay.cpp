/*
 * Opens and closes an SDL window with its OpenGL context, and translates positions between
 * desktop, window and logical screen. Open stores its handles, attaches the renderer and registers
 * the display only once every step that can fail has succeeded; Close takes all this down again
 * and remembers where a window stood. The free functions at the end reach the registered display
 * through a shared pointer. SDL counts y downward, while the cursor and window origin queries
 * answer with y counted up from the bottom of the first screen.
 */
#include "platform/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/WindowMapWatch.h"

namespace platform {

namespace {

// The display whose window the event pump's mouse positions come from.
SdlDisplay* openDisplay = nullptr;

}  // namespace

SdlDisplay::SdlDisplay() = default;

SdlDisplay::~SdlDisplay() {
    // The window has to go before the video subsystem, which is shut down only if this object
    // started it.
    Close();
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlDisplay::StartVideo() {
    // Video that is already running is used as it is, and the flag that makes the destructor stop
    // it stays unchanged.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    startedVideo_ = true;
    return true;
}

std::vector<DisplayMode> SdlDisplay::Modes() {
    std::vector<DisplayMode> modes;
    if (!StartVideo()) return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        // A mode that cannot be read is left out, so the list may be shorter than count.
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        modes.push_back({mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format)), mode.refresh_rate});
    }
    return modes;
}

bool SdlDisplay::Open(int width, int height, int depth, int hz) {
    (void)hz;   // full screen keeps the desktop's rate; a window has none
    // Done before the arguments are checked: after a failed Open there is no window, not the
    // earlier one.
    Close();
    if (!StartVideo() || width <= 0 || height <= 0) return false;

    // SDL keeps these attributes globally and uses them when it makes the window and the context,
    // so they are set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // Depth 16 asks for 5 + 6 + 5 bits; every other depth, 0 for a window included, asks for 8 a
    // channel.
    const bool sixteen = depth == 16;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, sixteen ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, sixteen ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, sixteen ? 5 : 8);

    const bool full = depth != 0;
    Uint32 flags = SDL_WINDOW_OPENGL;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    int w = width;
    int h = height;
    if (full) {
        // Full screen over the first screen at its own size, which must
        // hold the picture unshrunk. The window is made that large where
        // it stands: a window manager makes it full screen on its request,
        // but without one nobody would, and the window would stay small.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.w < width || bounds.h < height) return false;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        x = bounds.x;
        y = bounds.y;
        w = bounds.w;
        h = bounds.h;
    } else if (havePosition_) {
        // A window comes back where Close last found it; before that it is centred.
        x = lastX_;
        y = lastY_;
    }
    SDL_Window* window = nullptr;
    {
        // On X, SDL waits for the new window to be shown with no time limit.
        std::optional<WindowMapWatch> watch;
        // The watch lasts only for this block, so it ends once SDL_CreateWindow has returned.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::strcmp(driver, "x11") == 0) watch.emplace();
        window = SDL_CreateWindow(ToUtf8(title_).c_str(), x, y, w, h, flags);
    }
    if (!window) return false;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // The members are not set yet, so Close would find nothing to free: each failure from here on
    // destroys what was made so far.
    if (!context) {
        SDL_DestroyWindow(window);
        return false;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return false;
    }
    window_ = window;
    context_ = context;
    fullScreen_ = full;
    SDL_DisplayMode mode;
    const int screen = SDL_GetWindowDisplayIndex(window_);
    // The rate of the screen the window actually stands on, or 0 when it cannot be read.
    refreshRate_ = screen >= 0 && SDL_GetCurrentDisplayMode(screen, &mode) == 0 ? mode.refresh_rate : 0;
    renderer_.Attach(window_);
    openDisplay = this;
    return true;
}

void SdlDisplay::Close() {
    if (!window_) return;
    // A full-screen position says nothing about where the window stood, so the last windowed one
    // is kept.
    if (!fullScreen_) {
        SDL_GetWindowPosition(window_, &lastX_, &lastY_);
        havePosition_ = true;
    }
    // The order matters: the renderer lets go while the context still exists, the context is
    // released before it is deleted, and the window it was made for goes last.
    renderer_.Detach();
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    context_ = nullptr;
    fullScreen_ = false;
    // Another display may have registered since; its entry is left alone.
    if (openDisplay == this) openDisplay = nullptr;
}

bool SdlDisplay::HasFocus() {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

int SdlDisplay::WindowHandle() {
    // SDL gives no window the id 0, so 0 can stand for no window or no focus.
    return HasFocus() ? static_cast<int>(SDL_GetWindowID(window_)) : 0;
}

int SdlDisplay::MainDesktopBottom() const {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return 0;
    return bounds.y + bounds.h;
}

void SdlDisplay::WindowOrigin(int& x, int& y) {
    x = y = 0;
    if (!window_) return;
    int left = 0, top = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &left, &top);
    SDL_GetWindowSize(window_, &w, &h);
    x = left;
    // The height of the window's bottom edge above the bottom of the first screen. On a screen
    // 1080 high, a window with its top at 200 and a logical height of 600 gives 1080 - 800 = 280.
    y = MainDesktopBottom() - (top + (fullScreen_ ? h : kLogicalHeight));
}

void SdlDisplay::DesktopSize(int& w, int& h) {
    w = h = 0;
    if (!StartVideo()) return;
    // The screen with the most colour bits; the first of equals.
    int bestBits = -1;
    const int screens = SDL_GetNumVideoDisplays();
    for (int i = 0; i < screens; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(i, &mode) != 0) continue;
        const int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
        // bestBits starts at -1, so the first screen that can be read is taken whatever its depth.
        if (bits > bestBits) {
            bestBits = bits;
            w = mode.w;
            h = mode.h;
        }
    }
}

void SdlDisplay::DesktopPointer(int& x, int& y) const {
    x = y = 0;
    if (window_ && SDL_GetMouseFocus() == window_) {
        // Over the window the pointer's last motion event is the freshest
        // answer: X11's global state is only refreshed by some devices'
        // raw events and may still show where the pointer was long ago.
        int left = 0, top = 0;
        SDL_GetMouseState(&x, &y);
        SDL_GetWindowPosition(window_, &left, &top);
        // SDL_GetMouseState counts from the window's corner; adding the corner gives desktop
        // coordinates, as the other branch does.
        x += left;
        y += top;
    } else {
        SDL_GetGlobalMouseState(&x, &y);
    }
}

void SdlDisplay::CursorPosition(int& x, int& y) {
    x = y = 0;
    if (!StartVideo()) return;
    int gy = 0;
    DesktopPointer(x, gy);
    // With the first screen's bottom at 1080, a pointer at 300 from the top gives 780.
    y = MainDesktopBottom() - gy;
}

bool SdlDisplay::PointerPosition(int& x, int& y) {
    if (!window_) return false;
    int gx = 0, gy = 0, left = 0, top = 0;
    DesktopPointer(gx, gy);
    SDL_GetWindowPosition(window_, &left, &top);
    // Taking the window's corner off gives window coordinates, which may be negative when the
    // pointer is outside.
    MapToLogical(gx - left, gy - top, x, y);
    return true;
}

void SdlDisplay::ShowPointer(bool visible) {
    if (!StartVideo()) return;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlDisplay::MovePointer(int x, int y) {
    if (!window_) return;
    int wx = 0, wy = 0;
    // The opposite way to MapToLogical, through the same letterbox, as SDL warps in window
    // coordinates.
    LogicalToOuter(WindowLetterbox(), x, y, wx, wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
}

void SdlDisplay::SetTitle(const String& title) {
    // Kept without a window too, since Open gives it to the next one.
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, ToUtf8(title_).c_str());
}

Letterbox SdlDisplay::WindowLetterbox() const {
    Letterbox box = renderer_.Viewport();
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // The viewport is in drawable pixels, the mouse in window units, and the two differ on some
    // high-density screens. With 1600 pixels across a window 800 wide, an x of 200 becomes 100 and
    // a width of 1200 becomes 600. The sides stay at least 1 where the division would round down
    // to 0.
    if (w > 0 && h > 0 && dw > 0 && dh > 0 && (w != dw || h != dh)) {
        box.x = box.x * w / dw;
        box.w = std::max(1, box.w * w / dw);
        box.y = box.y * h / dh;
        box.h = std::max(1, box.h * h / dh);
    }
    return box;
}

void SdlDisplay::MapToLogical(int windowX, int windowY, int& logicalX, int& logicalY) const {
    if (!window_) {
        logicalX = windowX;
        logicalY = windowY;
        return;
    }
    OuterToLogical(WindowLetterbox(), windowX, windowY, logicalX, logicalY);
}

void SdlMapToLogical(int windowX, int windowY, int& logicalX, int& logicalY) {
    // Uses the display that opened last; once that one is closed, positions pass through
    // unchanged.
    if (openDisplay) {
        openDisplay->MapToLogical(windowX, windowY, logicalX, logicalY);
    } else {
        logicalX = windowX;
        logicalY = windowY;
    }
}

void SdlDrawableChanged() {
    // The cast holds only as long as GetRenderer returns a GlRenderer.
    if (openDisplay) static_cast<GlRenderer&>(openDisplay->GetRenderer()).DrawableChanged();
}

}  // namespace platform
