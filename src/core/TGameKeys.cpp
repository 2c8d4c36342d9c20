// The keys that act on the whole application whatever screen is shown,
// the close-request check, pause and resume, and the speed switches the
// framework keys reach. The paused overlay is drawn with the sprites
// (graphics/TGameDrawing.cpp).
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/NativeQueries.h"
#include "core/TDebugVar.h"
#include "core/TExitScreen.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "platform/Platform.h"

namespace {

bool AltDown() { return KeyDown(164) != 0 || KeyDown(165) != 0; }
bool ControlDown() { return KeyDown(162) != 0 || KeyDown(163) != 0; }
bool ShiftDown() { return KeyDown(160) != 0 || KeyDown(161) != 0; }

// The sound-driver key walks the drivers by name; an unknown name stays.
String NextSoundDriver(const String& driver) {
    if (driver == u"Kettlemix") return u"DirectSound";
    if (driver == u"DirectSound") return u"OpenAL Generic Software";
    if (driver == u"OpenAL Generic Software" || driver == u"None") return u"Kettlemix";
    return String();
}

}  // namespace

int TGame::GameTerminated() {
    if (TerminatedEvent == 0) return 1;
    TerminatedEvent = 0;
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) return 1;
    InstantExit = 1;
    SaveProfileInGame();
    return -1;
}

int TGame::CloseRequested() {
    if (TerminatedEvent != 0 || (ExitScreen && DestinationTScreen == ExitScreen)) return 1;
    return platform::Events().Holds(platform::EVENT_APPTERMINATE) ? 1 : 0;
}

int TGame::ReadKeys() {
    // The chord counts in the tick it was pressed in, or not at all.
    const bool altEnter = AltEnterHit != 0;
    AltEnterHit = 0;

    // 1. A close request: fade out to the exit screen.
    if (CheckWindow() == -1) {
        if (FadeOnExit == 0) return -1;
        InstantExit = 0;
        // The exit fade-out must run to its end: a pause would hold it and a
        // running fade-in would swallow it.
        if (Paused != 0) {
            Paused = 0;
            UnPause();
        }
        if (GameFade->Active != 0 && GameFade->Out == 0) GameFade->Finish();
        GameFade->Init(FADE_SPEED, 1, MusicChannel, 1, 0, nullptr);
        DestinationTScreen = ExitScreen;
    }

    // 2. A click resumes, and reaches no widget.
    if (Paused != 0 && Mouse->GetMh(1) != 0) TogglePause();

    // 3. A text field keeps every key for itself.
    if (BlockKeys != 0) return 0;

    // 4. The pause key.
    if (IgnorePauseKey == 0 && KeyHit(FRAMEWORK_PAUSE_KEY) != 0) TogglePause();

    // 5. Escape.
    if (KeyHit(27) != 0) {
        if (Fading() != 0) {
            GameFade->Finish();
        } else if (Paused != 0) {
            Paused = 0;
            UnPause();
            ccFlushAll();
        } else if (IgnoreEscapeKey != 0) {
            // The screen or dialog reads Escape itself in its Logic.
            Keys[27] = 1;
        } else {
            EscapeSoundPlay();
            int length = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
            if (length == 0) length = FADE_SPEED;
            if (FadeMusic != 0) {
                GameFade->Init(static_cast<float>(length), 1, MusicChannel, 1, 0, nullptr);
            } else {
                GameFade->Init(static_cast<float>(length), 1, nullptr, 1, 0, nullptr);
                FadeMusic = 1;
            }
        }
    }

    // 6. Alt+Enter. The flush clears the held flags, so holding the keys
    // toggles once, and it takes Enter's hit from the screen's buttons. The
    // chord is seen even when both keys were let go within the tick.
    if (altEnter || (AltDown() && KeyDown(13) != 0)) {
        ToggleFullScreen();
        FlushKeys();
    }

    // 7. The framework's hot keys.
    if (IgnoreFrameworkKeys == 0) {
        if (KeyHit(FRAMEWORK_VOLUME_DOWN_KEY) != 0) {
            SoundChangeVolume(-10);
            MusicChangeVolume(-10);
            SpeechChangeVolume(-10);
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_VOLUME_UP_KEY) != 0) {
            SoundChangeVolume(10);
            MusicChangeVolume(10);
            SpeechChangeVolume(10);
            FlushKeys();
        }
        if (KeyDown(FRAMEWORK_EXIT_KEY) != 0 && ControlDown()) {
            SaveProfileInGame();
            InstantExit = 1;
        }
        if (KeyHit(FRAMEWORK_FULLSCREEN_KEY) != 0) {
            ToggleFullScreen();
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_BOSS_KEY) != 0) {
            ccMinimiseWindow(WindowHandle);
            ccRenderer().Flip(true);  // the platform's default sync waits
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_MUSIC_KEY) != 0) {
            ToggleMusic();
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_SOUND_KEY) != 0) {
            ToggleSound();
            FlushKeys();
        }
        if (Debug != 0 && KeyHit(FRAMEWORK_FAST_KEY) != 0) {
            if (Fast != 0) {
                FastOff();
            } else {
                FastOn();
                SlowMotionOff();
            }
            FlushKeys();
        }
        if (Debug != 0 && KeyHit(FRAMEWORK_SLOW_KEY) != 0) {
            if (SlowMotion != 0) {
                SlowMotionOff();
            } else {
                SlowMotionOn();
                FastOff();
            }
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_SCREENSHOT_KEY) != 0) TakeScreenshot();
        if (Debug != 0 && KeyHit(FRAMEWORK_FLIPSYNC_KEY) != 0) {
            ccFlipSync = ccFlipSync == -1 ? 0 : ccFlipSync == 0 ? 1 : -1;
            FlushKeys();
        }
        if (Debug != 0 && KeyHit(FRAMEWORK_NOTIMING_KEY) != 0) {
            NoTiming = NoTiming == 0 ? 1 : 0;
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_VSYNC_KEY) != 0) {
            ToggleVSync();
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_GRAPHICS_KEY) != 0) {
            SetDriver(Driver == 0 ? 1 : 0);
            FlushKeys();
        }
        if (KeyHit(FRAMEWORK_SOUNDDRIVER_KEY) != 0) {
            const String next = NextSoundDriver(SoundDriver);
            if (!next.empty()) ChangeSoundDriver(next, 1);
            FlushKeys();
        }
    }

    // 8. The debug overlay's key.
    if (IgnoreDebugKey == 0 && KeyHit(FRAMEWORK_DEBUG_KEY) != 0) {
        Debug = Debug == 0 ? 1 : 0;
        if (Debug != 0) {
            DebugReset();
            LogicTime->Start();
            DebugShowFPSOnly = ShiftDown() ? 1 : 0;
        }
        FlushKeys();
    }

    // 9. The developer's placement aid.
    if (GraphicPlacement != 0) {
        if (KeyHit(37) != 0) --gpX;
        if (KeyHit(39) != 0) ++gpX;
        if (KeyHit(38) != 0) --gpY;
        if (KeyHit(40) != 0) ++gpY;
    }

    // 10. The screen's own keys.
    if (Paused == 0 && Suspended == 0 && CurrentTScreen) CurrentTScreen->SpecificKeys();
    return 1;
}

int TGame::TogglePause() {
    Paused = Paused != 0 ? 0 : 1;
    if (Paused != 0)
        Pause();
    else
        UnPause();
    ccFlushAll();
    return 0;
}

int TGame::Pause() {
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
    // No burst of catch-up ticks for the time spent paused.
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
    FixedRateLogic->Framerate = static_cast<float>(FixedRateLogic->FramerateDefault) * SlowMotionSpeed;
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
