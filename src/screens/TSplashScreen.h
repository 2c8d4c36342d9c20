#pragma once
// A blocking splash: a picture fades in from black, stays and fades out,
// with an optional sound that plays once or swells and fades with it. A
// key or a mouse button skips it; a close request ends it as a skip does
// and stays for the caller. It runs outside the frame loop on the
// platform's polled input, and leaves the input flushed, polled input as
// it found it and the drawing state solid, opaque and white.
#include <memory>

#include "graphics/TFade.h"
#include "platform/String.h"

namespace platform {
class Channel;
class Image;
class Sound;
}  // namespace platform

class TSplashScreen {
public:
    std::shared_ptr<platform::Image> Image;
    std::shared_ptr<platform::Sound> Sample;
    int Sound = 1;
    float SampleRate = 1.0f;  // applied only while the sound follows the fade
    int FadeSound = 0;        // 1: looped, its volume following the picture
    std::shared_ptr<platform::Channel> Channel;
    TFade fade;
    float TimeIn = 2000.0f;   // ms
    float TimeFull = 1000.0f;
    float TimeOut = 2000.0f;
    int OriginalPolledInputState = 0;
    std::shared_ptr<platform::Image> background;
    float BackgroundXSpeed = 0.0f, BackgroundYSpeed = 0.0f;  // px a second
    float BackgroundZoomSpeed = 0.0f;                        // scale a second
    float BackgroundFadeTime = 0.0f;                         // ms

    // Loads the picture and, for a path that is not empty, the sound (a
    // missing file is the strict loaders' fatal error); switches polled
    // input on.
    int Init(const String& imagePath, const String& soundPath, int sound, int fadeSound);
    int InitTimes(int in, int full, int out);
    // 0 when it ran to its end, -1 when a key, a click or a close request
    // cut it short.
    int DoSplash();
    int CleanUp();
};

// A splash with the default times; whether it was skipped is not told.
int ShowSplash(const String& imagePath, const String& soundPath, int playSound, int fadeSound);
