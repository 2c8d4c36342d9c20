#include "screens/TSplashScreen.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"

int TSplashScreen::Init(const String& imagePath, const String& soundPath, int sound, int fadeSound) {
    Image = ccLoadBitmap(imagePath, 0);
    ccCreateFrames(*Image);
    if (!soundPath.empty()) Sample = ccLoadSample(soundPath, fadeSound == 1 ? 1 : 0);
    Sound = sound;
    FadeSound = fadeSound;
    ccFlushAll();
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
        Channel = platform::ActiveAudio().CueSound(Sample, nullptr);
        if (Channel) {
            if (FadeSound == 1) {
                Channel->SetRate(SampleRate);
                Channel->SetVolume(0.0f);
            }
            platform::ActiveAudio().ResumeChannel(*Channel);
        }
    }
    if (background) {
        fade.Background = background;
        fade.BackgroundXSpeed = BackgroundXSpeed;
        fade.BackgroundYSpeed = BackgroundYSpeed;
        fade.BackgroundZoomSpeed = BackgroundZoomSpeed;
        fade.BackgroundFadeTime = BackgroundFadeTime;
    }
    fade.Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
    fade.CentreImage();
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
    if (Sound == 1 && Channel) Channel->Stop();
    ccRestoreSolidMode();
    ccFlushAll();
    if (OriginalPolledInputState == 0) ccDisablePolledInput();
    ccFlushAll();
    return 0;
}

int QuorvanelSplash(int sound, int withBackground) {
    TSplashScreen splash;
    splash.Init(Game->DataPrefix + u"data/graphics/quorvanellogo.png", Game->DataPrefix + u"data/sound/splash.wav",
                sound, 1);
    const String backgroundPath = Game->DataPrefix + u"data/graphics/splashbg.jpg";
    if (withBackground == 1 && ccFileExists(backgroundPath) == 1) {
        splash.background = ccLoadBitmap(backgroundPath, 0);
        ccCreateFrames(*splash.background);
    }
    splash.BackgroundXSpeed = 20.0f;
    splash.BackgroundYSpeed = 10.0f;
    splash.BackgroundZoomSpeed = 0.02f;
    splash.BackgroundFadeTime = 250.0f;
    splash.SampleRate = 0.9f;
    splash.InitTimes(1250, 1500, 1250);
    splash.DoSplash();
    return 0;
}

int PortalSplash(int in, int full, int out, int number) {
    TSplashScreen splash;
    if (in != 0) splash.TimeIn = static_cast<float>(in);
    if (full != 0) splash.TimeFull = static_cast<float>(full);
    if (out != 0) splash.TimeOut = static_cast<float>(out);
    const String stem = Game->DataPrefix + u"data/portallogo" + (number != 0 ? ccIntToString(number) : String());
    const String png = stem + u".png";
    splash.Init(ccFileExists(png) == 1 ? png : stem + u".jpg", String(), 1, 0);
    splash.DoSplash();
    return 0;
}
