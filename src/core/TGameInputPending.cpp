// The least working versions of input, display, pause and debug-overlay
// operations, enough for the frame loop to run a real window and for a
// close request to end the program. The input, display and pause issue
// replaces this file; keep the close-request handling of ReadKeys and the
// terminate-keeping discard of ccDisablePolledInput when it does.
#include <algorithm>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/NativeQueries.h"
#include "core/QVMouse.h"
#include "core/TDebugVar.h"
#include "core/TFPSCounter.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/DrawingLayer.h"
#include "platform/Exceptions.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "widgets/TExitScreen.h"

// --- Keyboard and pointer input ---

namespace {
platform::PolledInput& Polled() { return platform::Events().Polled(); }
bool ValidKey(int key) { return key >= 0 && key < 256; }
}  // namespace

// Reading a hit uses it up: three presses counted in Keys since the last read give one 1, then 0.
// While polled input is on, the tables are bypassed and the platform's own state answers.
int KeyHit(int key) {
    if (ccPolledInputState == 1) return Polled().KeyHit(key);
    if (!ValidKey(key) || Keys[key] == 0) return 0;
    Keys[key] = 0;
    return 1;
}

// Unlike a hit, the held state is left alone by reading; it lasts until the key-up event or a
// flush.
int KeyDown(int key) {
    if (ccPolledInputState == 1) return Polled().KeyDown(key);
    return ValidKey(key) ? KeyStates[key] : 0;
}

int GetChar() {
    if (ccPolledInputState == 1) return Polled().GetChar();
    if (charGet >= charPut) return 0;
    // Both indices only count upward between flushes, and the mask folds them into the 256 slots:
    // a charGet of 258 reads slot 2.
    return charQueue[charGet++ & 255];
}

// Leaves the count in place, so the key can still be read by KeyHit afterwards. The lowest
// matching code wins, and -1 stands for none because 0 is a valid index.
int KeyPressed() {
    for (int key = 0; key < 256; ++key)
        if (Keys[key] == 1) return key;
    return -1;
}

int FlushKeys() {
    if (ccPolledInputState == 1) {
        Polled().FlushKeys();
        return 0;
    }
    Keys.fill(0);
    // Held states go too, so a key that is still physically down reads as up until another
    // key-down event arrives for it.
    KeyStates.fill(0);
    charGet = charPut = 0;
    return 0;
}

int FlushMouse() {
    if (ccPolledInputState == 1) {
        Polled().FlushMouse();
        return 0;
    }
    if (Game && Game->Mouse) Game->Mouse->ClearButtons();
    return 0;
}

int ccFlushAll() {
    FlushKeys();
    FlushMouse();
    return 0;
}

// Goes through KeyHit, so it works in both input modes and uses up the hit it finds. The search
// stops there, and higher codes keep theirs.
int ccAnyKeyPressed() {
    for (int key = 0; key < 256; ++key)
        if (KeyHit(key) != 0) return 1;
    return 0;
}

// Asks the polled state directly, whatever ccPolledInputState says, so it belongs in loops that
// run between ccEnablePolledInput and ccDisablePolledInput.
int ccMouseHit() {
    for (int button = 1; button <= 3; ++button)
        if (Polled().MouseHit(button) != 0) return 1;
    return 0;
}

int ccMouseButtons() {
    int total = 0;
    for (int button = 1; button <= 3; ++button) total += Polled().MouseHit(button);
    return total;
}

int ccEnablePolledInput() {
    Polled().Enable();
    ccPolledInputState = 1;
    return 0;
}

int ccDisablePolledInput() {
    Polled().Disable();
    ccPolledInputState = 0;
    platform::EventQueue& queue = platform::Events();
    // Pumped before the drain, so that whatever this brings into the queue is discarded as well.
    queue.PumpOnce();
    // Input given to a blocking loop must not reach the tables, but a close
    // request must never be lost with it.
    while (queue.Size() > 0) {
        platform::Event event = queue.Take();
        if (event.id == platform::EVENT_APPTERMINATE && Game) Game->TerminatedEvent = 1;
    }
    return 0;
}

int TGame::DoPeekEvent() {
    platform::EventQueue& queue = platform::Events();
    while (queue.Peek()) {
        const platform::Event event = queue.Take();
        switch (event.id) {
            case platform::EVENT_APPSUSPEND: SuspendedEvent = 1; break;
            case platform::EVENT_APPRESUME: SuspendedEvent = 0; break;
            case platform::EVENT_APPTERMINATE: TerminatedEvent = 1; break;
            case platform::EVENT_KEYDOWN:
                if (ValidKey(event.data)) {
                    // A press is recorded twice: KeyStates holds 1 until the key-up, while Keys
                    // counts presses until KeyHit clears them. A quick tap that goes down and up
                    // within one drain is therefore still seen as a hit.
                    KeyStates[event.data] = 1;
                    ++Keys[event.data];
                }
                break;
            case platform::EVENT_KEYUP:
                if (ValidKey(event.data)) KeyStates[event.data] = 0;
                break;
            case platform::EVENT_KEYCHAR:
                // With charGet at 44 and charPut at 300 the ring holds 256 unread characters, and
                // a further one would overwrite the oldest slot, so it is dropped.
                if (charPut - charGet < 256) charQueue[charPut++ & 255] = event.data;
                break;
            case platform::EVENT_MOUSEDOWN:
                Mouse->ClearMouseHit();
                if (event.data == 1) { Mouse->b1 = 1; ++Mouse->h1; }
                if (event.data == 2) { Mouse->b2 = 1; ++Mouse->h2; }
                if (event.data == 3) { Mouse->b3 = 1; ++Mouse->h3; }
                Mouse->CalcButtonTotals();
                break;
            case platform::EVENT_MOUSEUP:
                if (event.data == 1) Mouse->b1 = 0;
                if (event.data == 2) Mouse->b2 = 0;
                if (event.data == 3) Mouse->b3 = 0;
                Mouse->CalcButtonTotals();
                break;
            case platform::EVENT_MOUSEMOVE:
                Mouse->x = event.x;
                Mouse->y = event.y;
                break;
            // Wheel steps add up across events, whereas a move simply replaces the position with
            // the latest one.
            case platform::EVENT_MOUSEWHEEL: Mouse->z += event.data; break;
            default: break;
        }
    }
    return 0;
}

int TMousePointer::Manage() {
    if (Active == 0) return 0;
    // ParticleFunc runs before the list is managed, so the list's step comes after whatever the
    // callback did this tick.
    if (ParticleFunc) {
        ParticleFunc();
        ParticleList->Manage();
    }
    return 1;
}

int TMousePointer::Draw() {
    if (Active == 0) return 0;
    // Particles are drawn first, so the pointer lies on top of them.
    ParticleList->Draw();
    platform::Renderer& r = ccRenderer();
    r.SetBlend(platform::ALPHABLEND);
    r.SetRotation(static_cast<float>(Rotation));
    if (Image)
        r.DrawImage(*Image, static_cast<float>(x), static_cast<float>(y), ImageFrame);
    else
        r.Plot(static_cast<float>(x), static_cast<float>(y));
    // Rotation is renderer state; left set, it would carry over into whatever is drawn next.
    r.SetRotation(0.0f);
    return 0;
}

// MBL and MBR count how many calls in a row their button has been held: 1 on the first call, 2 on
// the next, 0 once released. Left with control counts as right, so pressing control during a left
// hold drops MBL to 0 and starts MBR at 1.
int QVMouse::UpdateMouseClicks() {
    x = Game->Mouse->x;
    y = Game->Mouse->y;
    const bool control = KeyDown(162) != 0 || KeyDown(163) != 0;
    if (Game->Mouse->b2 == 1 || (Game->Mouse->b1 == 1 && control))
        ++MBR;
    else
        MBR = 0;
    if (Game->Mouse->b1 != 0 && !control)
        ++MBL;
    else
        MBL = 0;
    return 0;
}

// --- Global keys, pause and speed ---

int TGame::GameTerminated() {
    // Returns 1 to carry on and -1 to end. The request is cleared before the callback is asked, so
    // it is handled once; a nonzero answer from the callback refuses the exit, and with no
    // callback the exit goes ahead.
    if (TerminatedEvent == 0) return 1;
    TerminatedEvent = 0;
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) return 1;
    InstantExit = 1;
    return -1;
}

// Returns -1 when the program should end at once, 0 when keys are blocked and 1 otherwise. The
// window and close request come first, so neither a pause nor BlockKeys can hold them up.
int TGame::ReadKeys() {
    if (CheckWindow() == -1) {
        if (FadeOnExit == 0) return -1;
        // GameTerminated has just set this; with FadeOnExit the game leaves through the fade and
        // ExitScreen instead.
        InstantExit = 0;
        // The exit fade-out must run to its end: a pause would hold it and a
        // running fade-in would swallow it.
        if (Paused != 0) {
            Paused = 0;
            UnPause();
        }
        // Init refuses to start while a fade is active, so a fade-in is finished first. A fade-out
        // already running is kept, and only its destination changes to ExitScreen.
        if (GameFade->Active != 0 && GameFade->Out == 0) GameFade->Finish();
        GameFade->Init(FADE_SPEED, 1, MusicChannel, 1, 0, nullptr);
        DestinationTScreen = ExitScreen;
    }
    // Stands before the BlockKeys test, so a click can end a pause even while keys are blocked.
    if (Paused != 0 && Mouse->GetMh(1) != 0) TogglePause();
    if (BlockKeys != 0) return 0;
    if (IgnorePauseKey == 0 && KeyHit(FRAMEWORK_PAUSE_KEY) != 0) TogglePause();
    if (KeyHit(27) != 0) {
        // One press of Escape does one thing, in this order: end a fade, end a pause, be left for
        // others to read, or leave the screen.
        if (Fading() != 0) {
            GameFade->Finish();
        } else if (Paused != 0) {
            Paused = 0;
            UnPause();
            ccFlushAll();
        } else if (IgnoreEscapeKey != 0) {
            // KeyHit has just used up the press; putting it back lets later code, such as
            // SpecificKeys below, still find it.
            Keys[27] = 1;
        } else {
            EscapeSoundPlay();
            int length = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
            if (length == 0) length = FADE_SPEED;
            // A FadeMusic of 0 lasts for one exit: the fade gets no music channel, then the flag
            // returns to 1.
            if (FadeMusic != 0) {
                GameFade->Init(static_cast<float>(length), 1, MusicChannel, 1, 0, nullptr);
            } else {
                GameFade->Init(static_cast<float>(length), 1, nullptr, 1, 0, nullptr);
                FadeMusic = 1;
            }
        }
    }
    if ((KeyDown(164) != 0 || KeyDown(165) != 0) && KeyDown(13) != 0) {
        ToggleFullScreen();
        // The chord is tested on held keys, so without clearing them the display would toggle
        // again on the next call while they stay down.
        FlushKeys();
    }
    if (Paused == 0 && Suspended == 0 && CurrentTScreen) CurrentTScreen->SpecificKeys();
    return 1;
}

int TGame::TogglePause() {
    Paused = Paused != 0 ? 0 : 1;
    if (Paused != 0)
        Pause();
    else
        UnPause();
    // Discards the key or click that caused the toggle, so it does not act a second time on the
    // game or the pause.
    ccFlushAll();
    return 0;
}

int TGame::Pause() {
    // The states are saved before anything is switched off; UnPause brings back only what was on
    // here.
    PausedMusicState = Music;
    PausedSpeechState = Speech;
    if (Music != 0) MusicOff();
    if (Speech != 0) SpeechOff();
    if (PausedUserFunction) PausedUserFunction();
    ccSetPriority(0, 0);
    return 0;
}

int TGame::UnPause() {
    if (PausedMusicState == 1) MusicOn();
    if (PausedSpeechState == 1) SpeechOn();
    SetPriority();
    // Restarts the tick timing, so that the time spent paused is not made up in a burst of ticks.
    FixedRateLogic->Init();
    return 0;
}

int TGame::FastOn() {
    Fast = 1;
    LastFlipSync = ccFlipSync;
    ccFlipSync = 0;
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::FastOff() {
    // Without a matching FastOn, LastFlipSync may be stale and must not replace the current
    // setting.
    if (Fast != 1) return 0;
    Fast = 0;
    ccFlipSync = LastFlipSync;
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::SlowMotionOn() {
    SlowMotion = 1;
    CurrentSpeed = SlowMotionSpeed;
    // Worked out from the default rate, not the current one, so repeated calls do not compound: a
    // default of 60 at speed 0.5 gives 30 each time. CalcMS has to follow the change of Framerate.
    FixedRateLogic->Framerate = FixedRateLogic->FramerateDefault * SlowMotionSpeed;
    FixedRateLogic->CalcMS();
    FixedRateLogic->Init();
    return 0;
}

int TGame::SlowMotionOff() {
    SlowMotion = 0;
    CurrentSpeed = 1.0f;
    FixedRateLogic->Framerate = static_cast<float>(FixedRateLogic->FramerateDefault);
    FixedRateLogic->CalcMS();
    FixedRateLogic->Init();
    return 0;
}

int TGame::SetFlipSync() {
    ccFlipSync = VSync != 0 ? 1 : 0;
    return 0;
}

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    (void)image;
    return 0;
}

int TGame::ShowPaused() { return 0; }

// --- Display and window ---

int TGame::GraphicsCreate() {
    // DebugInt gets a new number as the opening advances, so its last value tells how far a failed
    // attempt came.
    platform::Display& display = platform::GetDisplay();
    DebugInt = 100;
    if (display.Modes().empty()) throw TRuntimeException(u"No 3D Hardware Found (could not count graphics modes.)");
    DebugInt = 10901;
    DebugInt = 10902;
    Driver = 1;
    DebugInt = 110;
    IniUpdate(0);
    if (FirstTime == 1) {
        DebugInt = 112;
        FirstTime = 0;
        DesktopRefreshRate = 60;
        // Measured on the first opening, before the game has its own display; later openings by
        // the toggles keep these values.
        ccGetDesktopSize(DesktopWidth, DesktopHeight);
    }
    if (FullScreen == 1) {
        bool opened = false;
        const int depths[] = {32, 24, 16};
        for (int i = 0; i < 3 && !opened; ++i) {
            DebugInt = 114 + i;
            // Tries 32, 24, then 16 bits, with DebugInt at 114, 115 and 116, and keeps the first
            // depth that is both listed and opens.
            if (display.ModeExists(ScreenWidth, ScreenHeight, depths[i], 0) &&
                display.Open(ScreenWidth, ScreenHeight, depths[i], Hertz)) {
                Depth = depths[i];
                opened = true;
            }
        }
        if (!opened) {
            DebugInt = 117;
            // Makes ToggleFullScreen return early from now on, while clearing FullScreen sends
            // this same call into the windowed branch below.
            ForceWindowedMode = 1;
            FullScreen = 0;
        }
    }
    if (FullScreen == 0) {
        DebugInt = 118;
        if (!display.Open(ScreenWidth, ScreenHeight, 0, DesktopRefreshRate)) {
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
        // Read after centring, since moving the window changes the origin these two store.
        SetWindowCoords();
        SetClientCoords();
        DebugInt = 132;
        ccEnableMinimize(WindowHandle);
    } else {
        DebugInt = 133;
        WindowHandle = 0;
    }
    display.SetTitle(GAMENAME);
    DebugInt = 134;
    // Also throws away input that queued up while the display was opening, keeping a close
    // request.
    ccDisablePolledInput();
    DebugInt = 135;
    SetPriority();
    GameRefreshRate = -1;
    DebugInt = 136;
    DebugInt = 138;
    ccSetIcon(String(), WindowHandle);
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
    if (FullScreen == 1) {
        FullScreen = 0;
    } else {
        if (ForceWindowedMode == 1) return 0;
        FullScreen = 1;
        platform::GetDisplay().ShowPointer(false);
    }
    if (FullScreen == 0) {
        platform::GetDisplay().Close();
        platform::Events().PumpOnce();
    }
    Mouse->ClearButtons();
    GraphicsCreate();
    RestoreMouseCoords();
    // Comes after GraphicsCreate, which may have fallen back to a window and cleared FullScreen.
    IniUpdate(1);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::ToggleVSync() {
    VSync = VSync == 0 ? 1 : 0;
    IniUpdate(1);
    SetFlipSync();
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::SetDriver(int driver) {
    // Any nonzero request counts as 1, so asking for 5 while Driver is 1 changes nothing and
    // returns 0.
    if ((driver == 0 && Driver == 0) || (driver != 0 && Driver == 1)) return 0;
    Driver = driver == 0 ? 0 : 1;
    platform::GetDisplay().Close();
    GraphicsCreate();
    platform::GetDisplay().MovePointer(Mouse->x, Mouse->y);
    IniUpdate(1);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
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
    // SuspendedEvent is what the platform last reported and Suspended what has been acted on.
    // Acting only where they differ runs each block once per change of focus.
    if (SuspendedEvent == 1 && Suspended == 0) {
        if ((PauseOnLossOfFocus == 1 || (PauseOnLossOfFullScreenFocus == 1 && FullScreen == 1)) && Paused == 0) {
            Paused = 1;
            Pause();
        }
        // Tested again because the branch above may just have paused; saving the states a second
        // time would overwrite what Pause recorded.
        if (Paused == 0) {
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
    if (SuspendedEvent == 0 && Suspended == 1) {
        if (Paused == 0) {
            if (PausedMusicState == 1) MusicOn();
            if (PausedSpeechState == 1) SpeechOn();
            SetPriority();
        }
        FixedRateLogic->Init();
        Suspended = 0;
        platform::GetDisplay().ShowPointer(false);
        if (UserResumeFunction) UserResumeFunction();
        ccFlushAll();
    }
    if (Suspended == 0 && Paused == 0) {
        MusicFadeInManage();
        MusicFadeOutManage();
    }
    // Gives up a millisecond per call, so the loop does not spin at full speed while the game is
    // in the background.
    if (Suspended == 1) platform::GetClock().Delay(1);
    return 1;
}

// The platform answers window origins with y counted downward already.
int TGame::SetWindowCoords() {
    const TPoint origin = ccGetWindowOriginOSX(WindowHandle);
    WindowX = origin.X;
    WindowY = origin.Y;
    return 0;
}

int TGame::SetClientCoords() {
    const TPoint origin = ccGetWindowOriginOSX(WindowHandle);
    ClientX = origin.X;
    ClientY = origin.Y;
    return 0;
}

// --- Debug overlay (dormant in this game) ---

int TGame::DebugReset() {
    FixedRateLogic->maximum = 0;
    LogicTime->Init();
    DrawTime->Init();
    CodeTime->Init();
    FPS->Init();
    return 0;
}

int TGame::DebugPrint() { return 0; }

int TDebugVar::Start() {
    // Current holds the start time until Calc replaces it with the time elapsed, so a Start must
    // come before each Calc.
    Current = platform::GetClock().Millisecs();
    return 0;
}

int TDebugVar::Calc() {
    Current = platform::GetClock().Millisecs() - Current;
    // The peak is capped at displayLimit; Current itself keeps the full measured time.
    maximum = std::min(std::max(maximum, Current), displayLimit);
    return 0;
}

int TFPSCounter::Init() {
    counter = 0;
    time = platform::GetClock().Millisecs();
    framerate = 0;
    // Starts high so that the first measured rate below 999 becomes the minimum.
    minimum = 999;
    return TTrackingVar::Init();
}

int TFPSCounter::Calc() {
    ++counter;
    const int now = platform::GetClock().Millisecs();
    // Counts calls until more than 1001 ms have passed: from a time of 5000, the first result
    // comes at 6002 or later, and 61 calls by then give a framerate of 61. Between results the old
    // values stand.
    if (now > time + 1001) {
        framerate = counter;
        counter = 0;
        time = now;
        maximum = std::max(maximum, framerate);
        minimum = std::min(minimum, framerate);
        Current = framerate;
    }
    return 0;
}
