/*
 * Shows one picture with an optional sound and holds the caller until it is over. Init loads and
 * switches the input over, InitTimes may then change the durations, and DoSplash plays fade-in,
 * hold and fade-out through its TFade member. Each way out of DoSplash passes through CleanUp,
 * which undoes what Init did to the input.
 */
#include "screens/TSplashScreen.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "graphics/DrawHelpers.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"

int TSplashScreen::Init(const String& imagePath, const String& soundPath, int sound, int fadeSound) {
    Image = ccLoadBitmap(imagePath, 0);
    if (Image) ccCreateFrames(*Image);
    if (!soundPath.empty()) Sample = ccLoadSample(soundPath, fadeSound == 1 ? platform::SOUND_LOOP : 0);
    Sound = sound;
    FadeSound = fadeSound;
    ccFlushAll();
    // No frame loop drains the events while the splash blocks, so its key
    // and click tests read the platform's polled input.
    OriginalPolledInputState = ccPolledInputState;
    ccEnablePolledInput();
    return 0;
}

int TSplashScreen::InitTimes(int in, int full, int out) {
    TimeIn = static_cast<float>(in);
    TimeFull = static_cast<float>(full);
    TimeOut = static_cast<float>(out);
    return 0;
}

int TSplashScreen::DoSplash() {
    ccClsVSync(0, 0, 0);
    if (Sound == 1 && Sample) {
        platform::AudioDriver& audio = platform::ActiveAudio();
        Channel = audio.CueSound(Sample, nullptr);
        // Rate and zero volume are set before the channel is resumed, so a sound that follows the
        // fade does not start with a burst at full volume.
        if (Channel && FadeSound == 1) {
            Channel->SetRate(SampleRate);
            Channel->SetVolume(0.0f);
        }
        if (Channel) audio.ResumeChannel(*Channel);
    }
    if (background) {
        fade.Background = background;
        fade.BackgroundXSpeed = BackgroundXSpeed;
        fade.BackgroundYSpeed = BackgroundYSpeed;
        fade.BackgroundZoomSpeed = BackgroundZoomSpeed;
        fade.BackgroundFadeTime = BackgroundFadeTime;
    }
    // Without a channel the fade leaves the volume alone, and the sound plays at its own level.
    fade.Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
    fade.CentreImage();
    // A skip in the fade-in leaves out the hold as well, and neither goes on to the fade-out.
    if (fade.FadeDo(0) == -1 || fade.WaitForTime(TimeFull) == -1) {
        CleanUp();
        return -1;
    }
    fade.Reset();
    fade.Length = TimeOut;
    if (fade.FadeDo(1) == -1) {
        CleanUp();
        return -1;
    }
    fade.Zero();
    ccRestoreSolidMode();
    CleanUp();
    return 0;
}

int TSplashScreen::CleanUp() {
    // Needed for a looped sound, which would not end by itself; a sound played once is cut off
    // here too.
    if (Sound == 1 && Channel) Channel->Stop();
    ccRestoreSolidMode();
    ccFlushAll();
    if (OriginalPolledInputState == 0) ccDisablePolledInput();
    ccFlushAll();
    return 0;
}

int ShowSplash(const String& imagePath, const String& soundPath, int playSound, int fadeSound) {
    TSplashScreen splash;
    splash.Init(imagePath, soundPath, playSound, fadeSound);
    splash.DoSplash();
    return 0;
}
