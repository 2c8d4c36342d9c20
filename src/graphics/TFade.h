#pragma once
// A blocking fade of one picture: fade in, hold or fade out over a number
// of milliseconds of the millisecond clock, drawing and flipping every pass
// until the time is up, a key or mouse button is hit or a close request
// comes (TGame::CloseRequested). Nothing else of the program runs
// meanwhile; the caller enables polled input first, which also
// keeps the operating system's events flowing. A sound channel may follow
// the picture's brightness, and a background may scroll and zoom behind it.
#include <memory>

namespace platform {
class Channel;
class Image;
}  // namespace platform

class TFade {
public:
    std::shared_ptr<platform::Channel> Channel;
    std::shared_ptr<platform::Image> Image;
    int X = 0, Y = 0;
    float Length = 0.0f;       // ms
    float StartTime = 0.0f;
    float Elapsed = 0.0f;
    float Ratio = 0.0f;        // 0 invisible .. 1 full
    float LastTime = 0.0f;
    std::shared_ptr<platform::Image> Background;
    float BackgroundX = 0.0f, BackgroundY = 0.0f;
    float BackgroundZoom = 1.0f;
    float BackgroundXSpeed = 0.0f, BackgroundYSpeed = 0.0f;  // pixels a second
    float BackgroundZoomSpeed = 0.0f;                        // per second
    float BackgroundFadeTime = 0.0f;                         // ms
    float BackgroundAlpha = 0.0f;
    int Out = 0;               // 0 fading in, 1 fading out, -1 holding

    int Init(float milliseconds, std::shared_ptr<platform::Image> picture,
             std::shared_ptr<platform::Channel> channel);
    int Reset();
    int CentreImage();
    // 1 when done, -1 when a key, a click or a close request cut it short.
    int FadeDo(int direction);
    int MoveBackground(float now, float elapsed);
    // 0 when done, -1 when a key, a click or a close request cut it short.
    int WaitForTime(float milliseconds);
    // One whole frame: clear, background, picture, flip.
    int Draw();
    int Full();
    int Zero();

private:
    // What the last frame drawn showed: a pass that would draw the same
    // again (all of the hold, a fade's last frames) only waits for the
    // next frame's time.
    struct Look {
        const platform::Image* image = nullptr;
        const platform::Image* background = nullptr;
        int x = 0, y = 0;
        float ratio = 0.0f;
        float backgroundX = 0.0f, backgroundY = 0.0f, backgroundZoom = 0.0f, backgroundAlpha = 0.0f;
        bool operator==(const Look&) const = default;
    };
    Look Current() const;
    bool drawn_ = false;
    Look shown_;
};
