#pragma once
// A filled rectangle in a colour (list-box backgrounds). The box keeps a
// reference to its colour, so a change to that colour shows at once.
#include <memory>

#include "graphics/TColor.h"

class TBox {
public:
    int Active = 1;
    std::shared_ptr<TColor> Color;
    float X = 0.0f, Y = 0.0f;
    float W = 0.0f, H = 0.0f;

    static std::shared_ptr<TBox> Create(float x, float y, float w, float h,
                                        std::shared_ptr<TColor> color);

    int Init(float x, float y, float w, float h, std::shared_ptr<TColor> color);
    // Draws nothing without a colour.
    int Draw() const;
    int Kill();
};
