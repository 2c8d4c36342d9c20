#pragma once
// The real graphics context: one SDL window with an OpenGL 2.1
// compatibility context, either a window of the logical size or full
// screen over the desktop (no mode switch; the game is scaled into a
// letterbox). A window reopens where it last stood. Window and pointer
// positions go through the letterbox the renderer drew the frame on screen
// in, so that a point of the window lands where the player sees it. On X,
// a new window that the window manager does not show is asked for again,
// and one never shown ends the game with its reason (WindowMapWatch).
#include <memory>

#include "platform/Display.h"
#include "platform/GlRenderer.h"

struct SDL_Window;

namespace platform {

class SdlDisplay : public Display {
public:
    SdlDisplay();
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    std::vector<DisplayMode> Modes() override;
    bool Open(int width, int height, int depth, int hz) override;
    void Close() override;
    bool IsOpen() const override { return window_ != nullptr; }
    bool IsFullScreen() const override { return window_ != nullptr && fullScreen_; }
    Renderer& GetRenderer() override { return renderer_; }

    int WindowHandle() override;
    bool HasFocus() override;
    void WindowOrigin(int& x, int& y) override;
    void DesktopSize(int& w, int& h) override;
    void CursorPosition(int& x, int& y) override;
    bool PointerPosition(int& x, int& y) override;
    int RefreshRate() override { return window_ ? refreshRate_ : 0; }
    void ShowPointer(bool visible) override;
    void MovePointer(int x, int y) override;
    void SetTitle(const String& title) override;

    void MapToLogical(int windowX, int windowY, int& logicalX, int& logicalY) const override;
    SDL_Window* Window() const { return window_; }

private:
    // The renderer's letterbox in window pixels (which a high-density
    // display may count coarser than the drawable's).
    Letterbox WindowLetterbox() const;
    bool StartVideo();
    int MainDesktopBottom() const;
    // The pointer in desktop pixels, counted downward from the top.
    void DesktopPointer(int& x, int& y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlRenderer renderer_;
    bool fullScreen_ = false;
    int refreshRate_ = 0;
    bool startedVideo_ = false;
    bool havePosition_ = false;
    int lastX_ = 0, lastY_ = 0;
    String title_;
};

// For the event pump: window pixels -> logical 800 x 600 pixels through the
// open display's letterbox; the identity when no display is open.
void SdlMapToLogical(int windowX, int windowY, int& logicalX, int& logicalY);
// For the event pump: the window's drawable changed (resized, moved,
// uncovered or shown again), so the coming frames are drawn whole into
// buffers of the new size (GlRenderer::DrawableChanged).
void SdlDrawableChanged();

}  // namespace platform
