#pragma once
// The graphics context: display modes, opening the 800 x 600 game display
// full screen or in a window, and the window-system queries.
#include <memory>
#include <string>
#include <vector>

#include "platform/Letterbox.h"
#include "platform/Renderer.h"

namespace platform {

struct DisplayMode {
    int width = 0, height = 0, depth = 0, hz = 0;
};

class Display {
public:
    virtual ~Display() = default;

    virtual std::vector<DisplayMode> Modes() = 0;
    // Opening closes the open display first. depth 0 opens a window (which
    // keeps the position it had) of width x height; another depth opens
    // full screen over the desktop at its own size, which needs a desktop
    // of at least width x height. False when it cannot be opened.
    virtual bool Open(int width, int height, int depth, int hz) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsFullScreen() const = 0;
    // The renderer drawing into the open display (valid while open).
    virtual Renderer& GetRenderer() = 0;

    // Window-system queries, in the native convention the core converts
    // from: desktop pixels with y counted UPWARD from the bottom edge of the
    // main desktop. WindowOrigin is the bottom-left corner of the drawing
    // area (so origin y + 600 is its top edge, counted upward; a window
    // given another size by the player still counts 600 below its top
    // edge, and full screen's corner is the desktop's), and CursorPosition
    // the global pointer. Top-down values follow as desktop height -
    // (origin y + 600) and desktop height - cursor y.
    virtual int WindowHandle() = 0;                 // 0 when no window or no focus
    virtual bool HasFocus() = 0;
    virtual void WindowOrigin(int& x, int& y) = 0;
    virtual void DesktopSize(int& w, int& h) = 0;
    virtual void CursorPosition(int& x, int& y) = 0;
    // The system pointer on the game's logical screen (through the
    // letterbox, so it may lie outside 0..799 and 0..599); false when
    // there is no display or the window system cannot tell.
    virtual bool PointerPosition(int& x, int& y) = 0;
    // A point of the window's drawing area (top-down pixels) on the
    // logical screen, through the letterbox the frame on screen was drawn
    // in; not clamped.
    virtual void MapToLogical(int windowX, int windowY, int& logicalX, int& logicalY) const = 0;
    // The refresh rate of the screen the display is on, in Hz; 0 when the
    // system does not say.
    virtual int RefreshRate() = 0;
    virtual void ShowPointer(bool visible) = 0;
    virtual void MovePointer(int x, int y) = 0;     // in logical screen pixels
    virtual void SetTitle(const String& title) = 0;
};

// A display without a window: records what is drawn, answers the queries
// with fixed values a test may change.
class HeadlessDisplay : public Display {
public:
    std::vector<DisplayMode> Modes() override { return modes; }
    bool Open(int width, int height, int depth, int hz) override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    bool IsFullScreen() const override { return open_ && depth_ != 0; }
    Renderer& GetRenderer() override { return renderer; }

    int WindowHandle() override { return open_ && focus ? 1 : 0; }
    bool HasFocus() override { return focus; }
    void WindowOrigin(int& x, int& y) override { x = windowX; y = windowY; }
    void DesktopSize(int& w, int& h) override { w = desktopW; h = desktopH; }
    void CursorPosition(int& x, int& y) override { x = cursorX; y = cursorY; }
    bool PointerPosition(int& x, int& y) override;
    void MapToLogical(int windowX, int windowY, int& logicalX, int& logicalY) const override;
    int RefreshRate() override { return refreshRate; }
    void ShowPointer(bool visible) override { pointerVisible = visible; }
    void MovePointer(int x, int y) override { cursorX = pointerX = x; cursorY = pointerY = y; }
    void SetTitle(const String& t) override { title = t; }

    // Test controls.
    std::vector<DisplayMode> modes{{800, 600, 32, 60}, {800, 600, 16, 60}};
    bool allowFullScreen = true;
    bool allowWindow = true;
    bool focus = true;
    int windowX = 100, windowY = 100, desktopW = 1920, desktopH = 1080;
    // Where the logical screen lies in the window's drawing area.
    Letterbox letterbox;
    int cursorX = 0, cursorY = 0;
    // The system pointer in logical pixels, as PointerPosition answers.
    int pointerX = 0, pointerY = 0;
    bool pointerKnown = true;
    int refreshRate = 60;
    bool pointerVisible = true;
    String title;
    int opens = 0;
    int lastDepth() const { return depth_; }
    RecordingRenderer renderer;

private:
    bool open_ = false;
    int depth_ = 0;
};

}  // namespace platform
