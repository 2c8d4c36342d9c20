#pragma once
// Blends a second picture in over a first one: the first drawn solid, the
// second over it with an opacity that rises from 0 to 1 over the length
// and stays 1 once the timer has ended. The owner decides when it is over.
#include <memory>

#include "graphics/TAnimation.h"

namespace platform {
class Image;
}

class TCrossFade {
public:
    std::shared_ptr<platform::Image> Image1;
    std::shared_ptr<platform::Image> Image2;
    float X1 = 0.0f, Y1 = 0.0f;
    float X2 = 0.0f, Y2 = 0.0f;
    std::unique_ptr<TAnimation> Anim;

    static std::unique_ptr<TCrossFade> Create(std::shared_ptr<platform::Image> first,
                                              std::shared_ptr<platform::Image> second, int milliseconds);
    // Leaves the blend mode at alpha.
    int Draw();
    // Starts the blend at once; the positions stay as they are.
    int Init(std::shared_ptr<platform::Image> first, std::shared_ptr<platform::Image> second,
             int milliseconds);
    int Manage();
    int SetImage1Coords(float x, float y);
    int SetImage2Coords(float x, float y);
};
