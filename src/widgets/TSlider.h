#pragma once
// A horizontal value slider: a bar picture with a dot that marks a value
// from 0 to 100. While a pointer button is held over the bar the value
// follows the pointer and Manage returns 1. It reads the held buttons only,
// so a press over it still reaches the widgets managed after it.
#include <memory>

#include "graphics/TSprite.h"
#include "platform/String.h"

class TGameImage;

class TSlider : public TSprite {
public:
    static const String Ext;  // ".png"

    std::shared_ptr<TGameImage> DotImage;
    int DotX = 0, DotY = 0;
    int MouseOver = 0;
    int Value = 0;
    int Border = 0;   // margin at each end of the bar
    int BorderY = 5;  // margin above and below the bar that still counts

    // An active slider at value 50; pictures from the image folder.
    static std::shared_ptr<TSlider> CreateSpecial(const String& bar, const String& dot, int px, int py, int border,
                                                  const String& name, int borderY);
    int Draw() override;
    int Init() override;
    int Load(const String& bar, const String& dot, const String& name);
    int LoadImages(const String& bar, const String& dot);
    // Clamps to 0..100 and places the dot.
    virtual int SetValue(int value);
    // 1 in every tick a button is held inside the pointer zone.
    int Manage();
};
