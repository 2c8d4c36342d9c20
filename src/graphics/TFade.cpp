#include "graphics/TFade.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Platform.h"

namespace {

float ClockNow() { return static_cast<float>(platform::GetClock().Millisecs()); }

// A close request ends a fade too: nothing else of the game runs to take
// it meanwhile, and it stays for the caller to act on. The polled keys
// have just pumped the events.
bool InputHit() {
    return ccMouseButtons() != 0 || ccAnyKeyPressed() != 0 || (Game && Game->CloseRequested() != 0);
}

}  // namespace

int TFade::Init(float milliseconds, std::shared_ptr<platform::Image> picture,
                std::shared_ptr<platform::Channel> channel) {
    Image = std::move(picture);
    Channel = std::move(channel);
    Length = milliseconds;
    // A new fade draws its first frame whatever the screen shows.
    drawn_ = false;
    return Reset();
}

int TFade::Reset() {
    StartTime = LastTime = ClockNow();
    Elapsed = 0.0f;
    return 0;
}

int TFade::CentreImage() {
    if (!Image) return 0;
    X = (ScreenWidth - Image->Width()) / 2;
    Y = (ScreenHeight - Image->Height()) / 2;
    return 0;
}

int TFade::FadeDo(int direction) {
    Out = direction;
    ccFlushAll();
    // The test reads the time of the previous pass, so the last frame drawn
    // is always the end state.
    while (Elapsed <= Length) {
        if (InputHit()) {
            ccRestoreSolidMode();
            ccFlushAll();
            return -1;
        }
        const float now = ClockNow();
        Elapsed = now - StartTime;
        // A fade of no length is over at once.
        Ratio = Length > 0.0f ? std::clamp(Elapsed / Length, 0.0f, 1.0f) : 1.0f;
        if (Out == 1) Ratio = 1.0f - Ratio;
        if (Background) MoveBackground(now, Elapsed);
        Draw();
    }
    ccRestoreSolidMode();
    return 1;
}

int TFade::WaitForTime(float milliseconds) {
    Out = -1;
    Reset();
    Ratio = 1.0f;
    while (Elapsed <= milliseconds) {
        const float now = ClockNow();
        Elapsed = now - StartTime;
        if (InputHit()) return -1;
        if (Background) MoveBackground(now, Elapsed);
        Draw();
    }
    return 0;
}

int TFade::MoveBackground(float now, float elapsed) {
    const float seconds = (now - LastTime) / 1000.0f;
    BackgroundX += BackgroundXSpeed * seconds;
    BackgroundY += BackgroundYSpeed * seconds;
    BackgroundZoom += BackgroundZoomSpeed * seconds;
    if (Out == -1 || BackgroundFadeTime <= 0.0f) {
        // Holding, or a background without a fade time of its own: fully shown.
        BackgroundAlpha = 1.0f;
    } else if (Out == 0) {
        BackgroundAlpha = std::min(elapsed / BackgroundFadeTime, 1.0f);
    } else {
        // Only the last BackgroundFadeTime ms fade; before that it stays full.
        BackgroundAlpha = std::max(1.0f - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime, 0.0f);
    }
    LastTime = now;
    return 0;
}

TFade::Look TFade::Current() const {
    Look look;
    look.image = Image.get();
    look.background = Background.get();
    look.x = X;
    look.y = Y;
    look.ratio = Ratio;
    if (Background) {
        look.backgroundX = BackgroundX;
        look.backgroundY = BackgroundY;
        look.backgroundZoom = BackgroundZoom;
        look.backgroundAlpha = BackgroundAlpha;
    }
    return look;
}

int TFade::Draw() {
    if (Channel) {
        const float volume = Game ? static_cast<float>(Game->SoundVolume) / 100.0f : 1.0f;
        Channel->SetVolume(volume * Ratio);
    }
    // Nothing else draws while a fade runs, so the screen still shows the
    // fade's last frame.
    const Look look = Current();
    if (drawn_ && look == shown_) {
        if (Game) Game->PaceFrame();
        return 0;
    }
    drawn_ = true;
    shown_ = look;
    auto& gfx = ccRenderer();
    gfx.Cls();
    if (Background) {
        gfx.SetBlend(blendAlpha);
        gfx.SetScale(BackgroundZoom, BackgroundZoom);
        gfx.SetAlpha(BackgroundAlpha);
        gfx.DrawImage(*Background, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom, 0);
        gfx.SetScale(1.0f, 1.0f);
    }
    gfx.SetBlend(blendAlpha);
    gfx.SetAlpha(Ratio);
    if (Image) gfx.DrawImage(*Image, static_cast<float>(X), static_cast<float>(Y), 0);
    ccFlip();
    return 0;
}

int TFade::Full() {
    Ratio = 1.0f;
    return Draw();
}

int TFade::Zero() {
    Ratio = 0.0f;
    return Draw();
}
