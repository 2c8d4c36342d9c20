#pragma once
// The value slider with a fill picture: between the bar and the dot a
// second picture covers the bar from its left edge up to the value, and
// the dot may sit lower than the bar's top. Value mapping, pointer zone
// and pointer handling are those of TSlider.
#include <memory>

#include "platform/String.h"
#include "widgets/TSlider.h"

class TGameImage;

class QVSlider : public TSlider {
public:
    String Ext = u".png";  // added to every picture name
    std::shared_ptr<TGameImage> FullImage;
    int FullX = 0;  // width of the fill picture's part that is drawn

    // An active slider at value 50, pictures from the image folder; the
    // dot's top stands dotDrop pixels below the bar's.
    static std::shared_ptr<QVSlider> CreateSpecial(const String& bar, const String& dot, int px, int py, int border,
                                                   const String& name, int borderY, const String& fill,
                                                   int dotDrop);
    int Draw() override;
    int Load(const String& bar, const String& dot, const String& name, const String& fill);
    int LoadImages(const String& bar, const String& dot, const String& fill);
    int SetValue(int value) override;
};
