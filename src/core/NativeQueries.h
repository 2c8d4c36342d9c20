#pragma once
// The window-system queries the portable layers leave out, and the family
// of window and system helpers the framework offers on every platform;
// most of them have nothing to do here and return a fixed value.
// Positions are desktop pixels in the native convention: y counted upward
// from the bottom edge of the desktop (ccFixMacWindowY turns a window's y
// into the game's top-down one).
#include <cstdint>
#include <memory>

#include "core/TPoint.h"
#include "platform/String.h"

// Records that mirror operating-system records; empty on this platform.
struct TPasswdEntry {
    const char* pw_name = nullptr;
    const char* pw_passwd = nullptr;
    int pw_uid = 0;
    int pw_gid = 0;
    const char* pw_gecos = nullptr;
    const char* pw_dir = nullptr;
    const char* pw_shell = nullptr;
};

struct TOSVersionInfoEx {
    int dwOSVersionInfoSize = 0, dwVerMajor = 0, dwVerMinor = 0, dwBuildNumber = 0, dwPlatformId = 0,
        szCSDVersion = 0;
    int64_t pad0 = 0, pad1 = 0, pad2 = 0, pad3 = 0, pad4 = 0, pad5 = 0, pad6 = 0, pad7 = 0, pad8 = 0,
            pad9 = 0, pad10 = 0, pad11 = 0, pad12 = 0, pad13 = 0, pad14 = 0;
    int pad15 = 0;
    int16_t wServicePackMajor = 0, wServicePackMinor = 0, wSuiteMask = 0;
    int8_t wProductType = 0, wReserved = 0;
};

struct TMemoryStatus {
    int dwLength = 0, dwMemoryLoad = 0, dwTotalPhys = 0, dwAvailPhys = 0, dwTotalPageFile = 0,
        dwAvailPageFile = 0, dwTotalVirtual = 0, dwAvailVirtual = 0;
};

struct TWindowInfo {
    int cbSize = 0, wl = 0, wt = 0, wr = 0, wb = 0, cl = 0, ct = 0, cr = 0, cb = 0, dwStyle = 0,
        dwExStyle = 0, dwWindowStatus = 0, cxWindowBorders = 0, cyWindowBorders = 0;
    int16_t atomWindowType = 0, wCreatorVersion = 0;
};

// The four native queries.
int macGetActiveWindow();
void macGetCursorPos(int& x, int& y);
void macGetDesktopSize(int& width, int& height);
void macGetWindowOrigin(int handle, int& x, int& y);

int ccGetActiveWindowOSX();
TPoint ccGetCursorPosOSX();
int ccGetDesktopSize(int& width, int& height);
TPoint ccGetWindowOriginOSX(int handle);
// height - (y + ScreenHeight): the top edge, counted downward, of a
// ScreenHeight-tall box whose bottom edge lies at y counted upward.
int ccFixMacWindowY(int y, int height);
std::shared_ptr<TMemoryStatus> ccGetMemoryStatus();
String ccGetVersionString();
int ccEnableMinimize(int64_t handle);
int ccCentreWindowHandle(int handle);
int ccCreateMutex(const String& name);
int ccMinimiseWindow(int handle);
int ccSetIcon(const String& appFile, int handle);
int ccSetPriority(int processPriority, int threadPriority);
int ccCentreWindow();
int ccDirectXVersionIsValid();
std::shared_ptr<TWindowInfo> ccGetWindowInfo();
std::shared_ptr<TWindowInfo> ccGetWindowInfoHandle(int handle);
int ccGetVideoMemory();
int ccSetWallpaper();
int ccWindowActive();
std::shared_ptr<TPoint> ccWindowPosition();
std::shared_ptr<TPoint> ccWindowPositionHandle(int handle);
