#pragma once
// A text style: the font a piece of interface text is drawn with (an image
// font, or a bitmap font which then takes precedence), its colour, the
// colour of its highlighted state, its drop shadow and its line height.
// The style holds references to what it is given; it copies nothing.
#include <memory>

#include "graphics/TBitmapFont.h"
#include "graphics/TColor.h"
#include "graphics/TShadow.h"
#include "platform/ImageFont.h"
#include "platform/String.h"

class TFont {
public:
    std::shared_ptr<TBitmapFont> BitmapFont;
    std::shared_ptr<TColor> Color;
    int FixedWidth = 0;
    std::shared_ptr<platform::ImageFont> ImageFont;
    std::shared_ptr<TColor> InverseColor;
    String Name;
    std::shared_ptr<TShadow> Shadow;
    float H = 0.0f;
    double OldScale = 0.0;

    virtual ~TFont() = default;

    // Colour, then the shadow settings and the text alpha from that colour,
    // then the image font. Nothing is restored afterwards.
    int Apply();
    // As Apply with the given colour; an empty colour applies none.
    int ApplyCustomColor(const std::shared_ptr<TColor>& color);
    // The highlighted colour and the image font; shadows are left alone.
    int ApplyInverse();
    int ApplyScale(float scale);
    virtual float CalcHeight();
    static std::shared_ptr<TFont> Create(std::shared_ptr<platform::ImageFont> imageFont,
                                         std::shared_ptr<TColor> color,
                                         std::shared_ptr<TShadow> shadow, int fixedWidth,
                                         std::shared_ptr<TBitmapFont> bitmapFont,
                                         std::shared_ptr<TColor> inverseColor,
                                         const String& name);
    int Kill();
    int Init(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
             std::shared_ptr<TShadow> shadow, int fixedWidth,
             std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor,
             const String& name);
    // Undoes ApplyScale: the drawing scale goes back to (1, 1), or the
    // bitmap font gets its own scale back.
    int RestoreScale();
};
