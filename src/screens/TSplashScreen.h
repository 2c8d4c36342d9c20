#pragma once
// A blocking logo sequence shown before the frame loop starts: the picture
// fades in from black, stays and fades out, while a sound plays, its volume
// following the picture when FadeSound is set. Any key or mouse button cuts
// it short. It reads the platform's polled input, as no logic tick drains
// the events meanwhile.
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
    float SampleRate = 1.0f;
    int FadeSound = 0;
    std::shared_ptr<platform::Channel> Channel;
    TFade fade;
    float TimeIn = 2000.0f;
    float TimeFull = 1000.0f;
    float TimeOut = 2000.0f;
    int OriginalPolledInputState = 0;
    std::shared_ptr<platform::Image> background;
    float BackgroundXSpeed = 0.0f, BackgroundYSpeed = 0.0f;  // pixels a second
    float BackgroundZoomSpeed = 0.0f;                        // per second
    float BackgroundFadeTime = 0.0f;                         // ms

    // An empty sound path loads no sound; with fadeSound the sound loops.
    int Init(const String& imagePath, const String& soundPath, int sound, int fadeSound);
    int InitTimes(int in, int full, int out);
    // 0 when it ran to its end, -1 when a key or click cut it short.
    int DoSplash();
    // Stops the sound and puts the input back as it was.
    int CleanUp();
};

// The maker's logo and sound, 1250 ms in, 1500 ms held, 1250 ms out.
int QuorvanelSplash(int sound, int withBackground);
// A distributor's logo; this game shows none.
int PortalSplash(int in, int full, int out, int number);
