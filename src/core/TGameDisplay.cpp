// Opening the 800 x 600 display full screen or in a window, switching
// between the two, the window's position, and the once-a-tick watch over
// the window's focus.
#include "core/Globals.h"
#include "core/Input.h"
#include "core/NativeQueries.h"
#include "core/ScreenModes.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "platform/Audio.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

// After every change of the display the time it took must not come back
// as a burst of catch-up ticks.
void ResetTickClock(TGame& game) {
    game.FixedRateLogic->Init();
    game.FixedRateLogic->HistoryClear();
}

bool ChannelPlaying(const std::shared_ptr<platform::Channel>& channel) {
    return channel && channel->Playing() != 0;
}

}  // namespace

int ccFindScreenRes(int width, int height, int depth, int hertz) {
    for (const platform::DisplayMode& mode : platform::GetDisplay().Modes())
        if (mode.width == width && mode.height == height && mode.depth == depth && mode.hz == hertz) return 1;
    return 0;
}

int TGame::GraphicsCreate() {
    platform::Display* display = platform::Get().display.get();
    // Later openings (the display toggles) put the system pointer where
    // the game's is; the first one takes the game's from the system.
    const bool firstOpening = FirstTime == 1;
    DebugInt = 100;
    if (!display || display->Modes().empty())
        throw TRuntimeException(u"No 3D Hardware Found (could not count graphics modes.)");
    // OpenGL is the only driver here and comes with every display, so the
    // "no driver" failure cannot arise.
    DebugInt = 10901;
    DebugInt = 10902;
    Driver = 1;
    DebugInt = 110;
    IniUpdate(0);

    if (FirstTime == 1) {
        DebugInt = 112;
        FirstTime = 0;
        DesktopRefreshRate = 60;
        ccGetDesktopSize(DesktopWidth, DesktopHeight);
        // No throw-away 10 x 10 window before the first full-screen try: the
        // platform reopens a window where the last one stood, so the game's
        // window would land where that tiny one was.
    }

    if (FullScreen == 1) {
        // Full screen covers the desktop at its own size with the picture
        // scaled into it, so no 800 x 600 mode is needed: the display
        // refuses only a desktop smaller than the picture, or one whose
        // window system will not open it.
        bool opened = false;
        const int depths[] = {32, 24, 16};
        for (int i = 0; i < 3 && !opened; ++i) {
            DebugInt = 114 + i;
            if (display->Open(ScreenWidth, ScreenHeight, depths[i], Hertz)) {
                Depth = depths[i];
                opened = true;
            }
        }
        if (!opened) {
            // Not tried again during this run.
            DebugInt = 117;
            ForceWindowedMode = 1;
            FullScreen = 0;
        }
    }

    if (FullScreen == 0) {
        DebugInt = 118;
        display->SetTitle(GAMENAME);
        if (!display->Open(ScreenWidth, ScreenHeight, 0, DesktopRefreshRate)) {
            DebugInt = 11801;
            throw TRuntimeException(u"Cannot create Windowed Mode at " + platform::FromInt(ScreenWidth) + u"x" +
                                    platform::FromInt(ScreenHeight) + u" " + platform::FromInt(DesktopRefreshRate) +
                                    u"Hz");
        }
        Depth = 0;
        DebugInt = 119;
        WindowHandle = ccGetActiveWindowOSX();
        DebugInt = 130;
        ccCentreWindowHandle(WindowHandle);
        DebugInt = 131;
        SetWindowCoords();
        SetClientCoords();
        DebugInt = 132;
        ccEnableMinimize(WindowHandle);
    } else {
        DebugInt = 133;
        WindowHandle = 0;
    }

    DebugInt = 134;
    ccDisablePolledInput();
    DebugInt = 135;
    SetPriority();
    GameRefreshRate = -1;
    DebugInt = 136;
    DebugInt = 138;
    ccSetIcon(platform::FromUtf8(platform::RealPath("/proc/self/exe")), WindowHandle);
    if (firstOpening && Mouse) Mouse->ReadSystemPosition();
    DebugInt = 139;
    return 0;
}

int TGame::GetActiveWindowSafe() { return 0; }

int TGame::SetPriority() {
    if (FullScreen == 1)
        ccSetPriority(FullScreenProcess, FullScreenThread);
    else
        ccSetPriority(WindowedProcess, WindowedThread);
    return 0;
}

int TGame::ToggleFullScreen() {
    platform::Display& display = platform::GetDisplay();
    if (FullScreen == 1) {
        FullScreen = 0;
    } else {
        // Full screen failed at start-up: nothing changes, nothing is saved.
        if (ForceWindowedMode == 1) return 0;
        FullScreen = 1;
        display.ShowPointer(false);
    }
    if (FullScreen == 0) {
        display.Close();
        platform::Events().PumpOnce();
    }
    Mouse->ClearButtons();
    GraphicsCreate();
    RestoreMouseCoords();
    IniUpdate(1);
    ResetTickClock(*this);
    return 0;
}

int TGame::ToggleVSync() {
    VSync = VSync == 0 ? 1 : 0;
    IniUpdate(1);
    SetFlipSync();
    ResetTickClock(*this);
    return 0;
}

int TGame::SetDriver(int driver) {
    if ((driver == 0 && Driver == 0) || (driver != 0 && Driver == 1)) return 0;
    Driver = driver == 0 ? 0 : 1;
    platform::GetDisplay().Close();
    GraphicsCreate();
    platform::GetDisplay().MovePointer(Mouse->x, Mouse->y);
    IniUpdate(1);
    ResetTickClock(*this);
    ccFlushAll();
    return 1;
}

int TGame::SetGP(int x, int y) {
    gpX = x;
    gpY = y;
    return 0;
}

int TGame::CheckWindow() {
    if (GameTerminated() == -1) return -1;

    // The focus went away.
    if (SuspendedEvent == 1 && Suspended == 0) {
        if ((PauseOnLossOfFocus == 1 || (PauseOnLossOfFullScreenFocus == 1 && FullScreen == 1)) && Paused == 0) {
            Paused = 1;
            Pause();
        }
        if (Paused == 0) {
            // Silence without pausing.
            PausedMusicState = Music;
            PausedSpeechState = Speech;
            if (Music != 0) MusicOff();
            if (Speech != 0) SpeechOff();
            if (PausedUserFunction) PausedUserFunction();
            ccSetPriority(0, 0);
        }
        Suspended = 1;
        platform::GetDisplay().ShowPointer(true);
        if (UserSuspendFunction) UserSuspendFunction();
    }

    // The focus came back. A pause taken on the focus loss stays until the
    // player ends it, and brings music and speech back then.
    if (SuspendedEvent == 0 && Suspended == 1) {
        if (Paused == 0) {
            if (PausedMusicState == 1) MusicOn();
            if (PausedSpeechState == 1) SpeechOn();
            SetPriority();
        }
        FixedRateLogic->Init();
        Suspended = 0;
        platform::GetDisplay().ShowPointer(false);
        // The player may have moved the pointer meanwhile without a motion
        // event ever reaching the game.
        if (Mouse) Mouse->ReadSystemPosition();
        if (UserResumeFunction) UserResumeFunction();
        ccFlushAll();
    }

    if (Suspended == 0 && Paused == 0) {
        if (Music == 1 && MusicLooped == 0 && !ChannelPlaying(MusicChannel)) MusicStopped = 1;
        if (Speech == 1 && !ChannelPlaying(SpeechChannel)) SpeechStopped = 1;
        MusicFadeInManage();
        MusicFadeOutManage();
    }

    if (Suspended == 1) platform::GetClock().Delay(1);
    return 1;
}

// The native origin counts y upward from the bottom of the desktop; the
// game's coordinates count it downward from the top.
int TGame::SetWindowCoords() {
    const TPoint origin = ccGetWindowOriginOSX(WindowHandle);
    WindowX = origin.X;
    WindowY = origin.Y;
    if (FullScreen == 0) WindowY = ccFixMacWindowY(WindowY, DesktopHeight);
    return 0;
}

int TGame::SetClientCoords() {
    const TPoint origin = ccGetWindowOriginOSX(WindowHandle);
    ClientX = origin.X;
    ClientY = ccFixMacWindowY(origin.Y, FullScreen == 0 ? DesktopHeight : ScreenHeight);
    return 0;
}
