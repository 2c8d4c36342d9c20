// The frame loop, the logic tick and the screen switch.
#include <algorithm>
#include <cmath>

#include "core/DrawingLayer.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/QVMouse.h"
#include "core/TDebugVar.h"
#include "core/TExitScreen.h"
#include "core/TFixedRateLogic.h"
#include "core/TFramePacer.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

int TGame::Fading() { return GameFade->Active; }

int TGame::FadeOff() {
    NoFade = 1;
    return 0;
}

int TGame::MainLogicLoop() {
    FixedRateLogic->Calc();
    if (NoTiming != 0) FixedRateLogic->NumTicks = NoTimingTicks;
    LogicTime->Start();
    const int whole = static_cast<int>(std::floor(FixedRateLogic->NumTicks));
    for (int i = 1; i <= whole; ++i) {
        FixedRateLogic->SetDelta(1.0f);
        if (LogicWrapper() == -1) return -1;
    }
    // Read again: a tick that reset the clock cancels the fractional tick.
    const double fraction = std::fmod(FixedRateLogic->NumTicks, 1.0);
    if (fraction > 0.0) {
        FixedRateLogic->SetDelta(static_cast<float>(fraction));
        if (LogicWrapper() == -1) return -1;
    }
    LogicTime->Calc();
    return 1;
}

int TGame::LogicWrapper() {
    Mouse->ClearMouseHit();
    Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    if (InstantExit != 0) return -1;
    if (Paused != 0 || Suspended != 0) return 0;
    GameFade->Manage();
    if (Fading() == 0 || GameFade->AllowAnim != 0) {
        ScreenChange();
        if (CurrentTScreen) CurrentTScreen->Logic();
        if (Fade == 0) ScreenChange();
    }
    return 1;
}

namespace {

// True while the fade-out of a taken close request runs or has just ended:
// that fade must reach the exit screen even while the game is paused or in
// the background, or the request would be lost.
bool ExitFadePending(TGame& game) {
    return game.DestinationTScreen && game.DestinationTScreen == game.ExitScreen && game.GameFade->Out != 0 &&
           (game.GameFade->Active != 0 || game.GameFade->Done != 0);
}

}  // namespace

int TQuorvanelGame::LogicWrapper() {
    Mouse->ClearMouseHit();
    Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    CheckCommandQForMac();
    if (InstantExit != 0) return -1;
    if (platform::GetClock().Millisecs() - StartTime > 5000 && (Paused != 0 || Suspended != 0) &&
        !ExitFadePending(*this))
        return 0;
    GameFade->Manage();
    if (Fading() == 0 || GameFade->AllowAnim != 0) {
        ScreenChange();
        if (zmouse) zmouse->UpdateMouseClicks();
        if (CurrentTScreen) CurrentTScreen->Logic();
        if (Fade == 0) ScreenChange();
    }
    return 1;
}

int TQuorvanelGame::CheckCommandQForMac() {
    if (KeyDown(91) != 0 && KeyHit(81) != 0) TerminatedEvent = 1;
    return 0;
}

int TGame::ScreenDraw() {
    DrawTime->Start();
    if (NoDraw != 0) {
        NoDraw = 0;
        return 0;
    }
    if (CurrentTScreen) CurrentTScreen->Draw();
    if (GameFade->Active == 0) ShowPaused();
    if (FadeMouse != 0) Mouse->Draw();
    GameFade->Draw();
    if (GameFade->Active != 0) ShowPaused();
    if (FadeMouse == 0) Mouse->Draw();
    DrawTime->Calc();
    DebugPrint();
    PostDraw();
    return 0;
}

int TGame::PostDraw() {
    // The flip waits for the next frame time where the swap does not, as
    // a swap with vertical sync would.
    ccFlip();
    platform::GetClock().Delay(3);
    return 0;
}

int TGame::PaceFrame() {
    // Where the swap did not wait for the display, the loop waits for the
    // next frame time itself instead of drawing hundreds of frames a second.
    platform::Display* display = platform::Get().display.get();
    FramePacer->Wait(display ? display->RefreshRate() : 0);
    return 0;
}

int TGame::ScreenChange() {
    if (GameFade->GetDone() == 0 || GameFade->Out != 1) return 0;
    if (CurrentTScreen && CurrentTScreen->StopKill == 0) CurrentTScreen->Kill();
    if (!DestinationTScreen) {
        const String screenName = CurrentTScreen ? CurrentTScreen->name : String();
        ccRunTimeError(u"Screen '" + screenName + u"' does not have a destination screen set!", 1);
        return 0;
    }
    LastTScreen = CurrentTScreen;
    if (DestinationTScreen == ExitScreen) {
        InstantExit = 1;
        CurrentTScreen = ExitScreen;
    } else {
        // Held by value: the destination may change while it starts.
        std::shared_ptr<TScreen> destination = DestinationTScreen;
        destination->PreStart();
        // What the screen left drew and the new one does not is let go.
        ccRenderer().ReleaseUnusedPictures();
    }
    ccFlushAll();
    return 0;
}

int TGame::ParticlesSet(int value, int save) {
    Particles = std::clamp(value, 0, 100);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::ParticlesChange(int change) {
    Particles = std::clamp(Particles + change, 0, 100);
    IniUpdate(1);
    FixedRateLogic->Init();
    return 0;
}

float TGame::CalcAnimLength(int milliseconds) { return CalcAnimLengthFromFloat(static_cast<float>(milliseconds)); }

float TGame::CalcAnimLengthFromFloat(float milliseconds) {
    const float ms = FixedRateLogic->MS > 0.0f ? FixedRateLogic->MS : ccCalcMSPerFrame(static_cast<int>(FixedRateLogic->Framerate));
    return milliseconds / ms / CurrentSpeed;
}

int TGame::CalcMilliSecsFromFrames(int ticks) {
    return static_cast<int>(ticks * (FixedRateLogic->MS * CurrentSpeed));
}

int TGame::Kill() {
    for (std::shared_ptr<platform::Channel>* channel : {&MusicChannel, &SpeechChannel, &EscapeChannel}) {
        if (*channel) (*channel)->Stop();
        channel->reset();
    }
    ChannelsKill();
    return 0;
}

int TGame::RestoreMouseCoords() {
    if (FullScreen == 1) {
        Mouse->x = std::clamp(Mouse->x, 0, ScreenWidth - 1);
        Mouse->y = std::clamp(Mouse->y, 0, ScreenHeight - 1);
    }
    if (platform::Get().display) platform::GetDisplay().MovePointer(Mouse->x, Mouse->y);
    return 0;
}
