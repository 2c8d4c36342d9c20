#pragma once
// The application's one screen fade: a black overlay whose opacity follows
// a linear ratio, scaling the music, one sound channel and the speech with
// it; any key or click ends it early.
#include <memory>

namespace platform {
class Channel;
}
class TGameChannel;

class TGameFade {
public:
    virtual ~TGameFade() = default;

    int Length = 0;        // ticks
    float Counter = 0.0f;  // ticks elapsed
    int Active = 0;
    int Out = 1;
    float Ratio = 0.0f;    // 0 black .. 1 fully visible
    int Done = 0;
    std::shared_ptr<platform::Channel> Channel;
    std::shared_ptr<TGameChannel> Channel2;
    int AllowAnim = 0;

    // 1 when a fade was started, 0 when one already runs.
    virtual int Init(float milliseconds, int out, std::shared_ptr<platform::Channel> channel,
                     int allowAnim, int startTicks, std::shared_ptr<TGameChannel> channel2);
    virtual int Finish();
    // 0 while running or idle, 1 when it just ended, -1 when input ended it.
    virtual int Manage();
    virtual int CalcRatio();
    // The music, the effect channel and the speech at the ratio (the fade's
    // sound side, with StopChannel2, is audio/TGameFadeSound.cpp).
    virtual int FadeChannels();
    // Stops the effect channel faded with the screen.
    int StopChannel2();
    virtual int Draw();
    // 1 once after each ended fade.
    virtual int GetDone();
};
