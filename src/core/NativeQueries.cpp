#include "core/NativeQueries.h"

#include "core/Globals.h"
#include "platform/Platform.h"

namespace {

platform::Display* CurrentDisplay() { return platform::Get().display.get(); }

}  // namespace

int macGetActiveWindow() {
    platform::Display* display = CurrentDisplay();
    return display ? display->WindowHandle() : 0;
}

void macGetCursorPos(int& x, int& y) {
    if (platform::Display* display = CurrentDisplay()) display->CursorPosition(x, y);
}

void macGetDesktopSize(int& width, int& height) {
    if (platform::Display* display = CurrentDisplay()) display->DesktopSize(width, height);
}

void macGetWindowOrigin(int handle, int& x, int& y) {
    // The program has one window. Its handle reads 0 in full screen and
    // while the window lacks the focus, which does not move it, so the
    // open display is asked whatever the handle.
    (void)handle;
    if (platform::Display* display = CurrentDisplay()) display->WindowOrigin(x, y);
}

int ccGetActiveWindowOSX() { return macGetActiveWindow(); }

TPoint ccGetCursorPosOSX() {
    TPoint point;
    macGetCursorPos(point.X, point.Y);
    return point;
}

int ccGetDesktopSize(int& width, int& height) {
    macGetDesktopSize(width, height);
    return 1;
}

TPoint ccGetWindowOriginOSX(int handle) {
    TPoint point;
    macGetWindowOrigin(handle, point.X, point.Y);
    return point;
}

int ccFixMacWindowY(int y, int height) { return height - (y + ScreenHeight); }

std::shared_ptr<TMemoryStatus> ccGetMemoryStatus() {
    auto status = std::make_shared<TMemoryStatus>();
    status->dwLength = 32;
    return status;
}

String ccGetVersionString() { return String(); }
int ccEnableMinimize(int64_t) { return 0; }
int ccCentreWindowHandle(int) { return 0; }
int ccCreateMutex(const String&) { return 0; }
int ccMinimiseWindow(int) { return 0; }
int ccSetIcon(const String&, int) { return 0; }
int ccSetPriority(int, int) { return 0; }
int ccCentreWindow() { return 0; }

int ccDirectXVersionIsValid() {
    // The graphics library has no version text here, so no old version
    // can be recognised.
    const String version;
    for (const char16_t* old : {u"1.0", u"2.0", u"3.0", u"5.0", u"6.0"})
        if (version == old) return 0;
    return 1;
}

std::shared_ptr<TWindowInfo> ccGetWindowInfo() { return std::make_shared<TWindowInfo>(); }
std::shared_ptr<TWindowInfo> ccGetWindowInfoHandle(int) { return std::make_shared<TWindowInfo>(); }
int ccGetVideoMemory() { return 0; }
int ccSetWallpaper() { return 0; }

int ccWindowActive() {
    auto info = std::make_shared<TWindowInfo>();
    return 0;
}

std::shared_ptr<TPoint> ccWindowPosition() { return nullptr; }
std::shared_ptr<TPoint> ccWindowPositionHandle(int) { return nullptr; }
