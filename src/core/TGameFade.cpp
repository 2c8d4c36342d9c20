/*
 * Runs one timed fade to or from black over the game screen, with the sound following it. Init
 * sets direction and length; Manage then adds Delta to a tick counter and turns the count into
 * Ratio, and Draw lays a black rectangle whose opacity is one minus Ratio. Input or a full count
 * leads to Finish, which settles the end state and calls the current screen's hook.
 */
#include "core/TGameFade.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "platform/Audio.h"

int TGameFade::Init(float milliseconds, int out, std::shared_ptr<platform::Channel> channel, int allowAnim,
                    int startTicks, std::shared_ptr<TGameChannel> channel2) {
    if (Active == 1) return 0;
    Length = static_cast<int>(Game->CalcAnimLength(static_cast<int>(milliseconds)));
    Counter = static_cast<float>(startTicks);
    Active = 1;
    Out = out;
    ccFlushAll();
    Done = 0;
    Channel = std::move(channel);
    Channel2 = std::move(channel2);
    AllowAnim = allowAnim;
    if (Out != 0) Game->FadeMusic = 1;
    Ratio = Out != 0 ? 1.0f : 0.0f;
    // A head start shows at once: 15 ticks of 60 give a Ratio of 0.25 fading in, 0.75 fading out.
    if (startTicks > 0) CalcRatio();
    // With fades off or NoFade set, the fade ends inside this call, screen hook included, and the
    // result is still 1.
    if (Game->Fade == 0 || Game->NoFade == 1) Finish();
    return 1;
}

int TGameFade::Finish() {
    Active = 0;
    Done = 1;
    // Set before FadeChannels, so the sound gets the exact end level even when input cut the fade
    // short.
    Ratio = Out != 0 ? 0.0f : 1.0f;
    FadeChannels();
    if (Out != 0) {
        StopChannel2();
        Game->SpeechStop();
        if (Game->Fade == 1 && Game->NoFade == 0 && platform::GetDisplay().IsOpen()) {
            // The old screen's last frame is black, so nothing of it flashes
            // up before the next screen starts.
            platform::Renderer& r = ccRenderer();
            const platform::DrawState kept = r.State();
            r.SetClsColor(0, 0, 0);
            r.Cls();
            r.SetClsColor(kept.clsR, kept.clsG, kept.clsB);
            if (Game->FadeMouse == 0) Game->Mouse->Draw();
            r.Flip(true);
            Game->PaceFrame();
        }
        if (Game->CurrentTScreen) Game->CurrentTScreen->PostFadeOut();
    } else {
        if (Game->CurrentTScreen) Game->CurrentTScreen->PostFadeIn();
    }
    // NoFade skips a single fade; it is cleared after the test above has read it.
    Game->NoFade = 0;
    ccFlushAll();
    return 0;
}

int TGameFade::Manage() {
    if (Active == 0) return 0;
    const int key = KeyPressed();
    const int clicks = Game->Mouse->GetMh(1);
    if (clicks != 0 || key != -1) {
        Finish();
        return -1;
    }
    Counter += Delta;
    CalcRatio();
    FadeChannels();
    if (Counter >= Length) {
        Finish();
        return 1;
    }
    return 0;
}

int TGameFade::CalcRatio() {
    if (Length == 0)
        Ratio = Counter > 0.0f ? 1.0f : 0.0f;
    else
        Ratio = std::clamp(Counter / static_cast<float>(Length), 0.0f, 1.0f);
    if (Out != 0) Ratio = 1.0f - Ratio;
    return 0;
}

int TGameFade::Draw() {
    if (Active == 0) return 0;
    platform::Renderer& r = ccRenderer();
    r.SetBlend(platform::ALPHABLEND);
    r.SetAlpha(1.0f - Ratio);
    r.SetColor(0, 0, 0);
    r.DrawRect(0.0f, 0.0f, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    r.SetAlpha(1.0f);
    r.SetColor(255, 255, 255);
    return 0;
}

int TGameFade::GetDone() {
    int done = Done;
    Done = 0;
    return done;
}
