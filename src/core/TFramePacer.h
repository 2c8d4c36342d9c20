#pragma once
// Keeps the frame loop at the display's refresh rate when the buffer swap
// does not wait for the display (vertical sync off, a driver that ignores
// the swap interval, a virtual X server): after a frame that came too soon
// it sleeps until that frame's time. A swap that waited has already taken
// its interval, and then nothing more is slept. Only the drawing is paced;
// the tick clock still turns whatever time passed into logic ticks.
class TFramePacer {
public:
    // Called once per frame after the flip. hertz is the display's rate;
    // 0 or less stands for 60. Returns the milliseconds slept.
    int Wait(int hertz);

private:
    bool started_ = false;
    double due_ = 0.0;   // the clock, in milliseconds, when the last frame was due
};
