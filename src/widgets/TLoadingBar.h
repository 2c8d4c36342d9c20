#pragma once
// A stepwise progress bar: each Progress reveals one more equal slice of
// the bar picture from its left edge, over a filled rectangle (mode 0), an
// empty-bar picture (mode 1) or nothing (mode 2); once finished a final
// picture can stand in for it.
#include <memory>

namespace platform {
class Image;
}

class TLoadingBar {
public:
    int Mode = 0;
    std::shared_ptr<platform::Image> Image;
    std::shared_ptr<platform::Image> EmptyImage;
    std::shared_ptr<platform::Image> FinalImage;
    int x = 0, y = 0;
    int w = 0, h = 0;
    float Position = 0.0f;  // revealed width in pixels
    float Steps = 0.0f;
    float StepSize = 0.0f;
    int CurrentStep = 0;
    int Finished = 0;
    int BgR = 50, BgG = 50, BgB = 50;
    int BorderR = 0, BorderG = 0, BorderB = 0;
    int DrawEmptyUnderFinal = 0;

    // The empty and final pictures may be null. Resets position and steps.
    int Init(std::shared_ptr<platform::Image> bar, std::shared_ptr<platform::Image> empty,
             std::shared_ptr<platform::Image> final);
    int Centre(int py);
    int SetSteps(int steps);
    int SetBackgroundColour(int r, int g, int b);
    int SetBorderColour(int r, int g, int b);
    int Progress();
    // 0 when nothing was drawn, else 1.
    int Draw();
};
