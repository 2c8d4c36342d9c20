#pragma once
// A filled circle with an optional colour.
#include <memory>

#include "graphics/TColor.h"

class TCircle {
public:
    std::shared_ptr<TColor> Color;
    float r = 0.0f;
    float x = 0.0f, y = 0.0f;

    static std::shared_ptr<TCircle> Create(int x, int y, int r, std::shared_ptr<TColor> color);
    int Draw() const;
};
