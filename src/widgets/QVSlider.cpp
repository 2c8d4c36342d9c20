/*
 * Draws a value slider in three layers: the bar, a fill picture cut off at FullX, and the dot on
 * top. CreateSpecial loads the pictures, places the slider and then sets the value. SetValue turns
 * the value into FullX, and Draw reads only the stored results, so a new value has to go through
 * SetValue to move the fill.
 */
#include "widgets/QVSlider.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"
#include "platform/Image.h"

std::shared_ptr<QVSlider> QVSlider::CreateSpecial(const String& bar, const String& dot, int px, int py, int border,
                                                  const String& sliderName, int borderY, const String& fill,
                                                  int dotDrop) {
    auto slider = std::make_shared<QVSlider>();
    slider->Load(bar, dot, sliderName, fill);
    slider->x = static_cast<float>(px);
    slider->y = static_cast<float>(py);
    slider->Border = border;
    slider->BorderY = borderY;
    // Comes after Load and the borders, because FullX is worked out from w and Border and is not
    // updated when they change later.
    slider->SetValue(50);
    slider->DotY = static_cast<int>(slider->y + static_cast<float>(dotDrop));
    slider->active = 1;
    return slider;
}

int QVSlider::Load(const String& bar, const String& dot, const String& sliderName, const String& fill) {
    SetName(sliderName);
    LoadImages(bar, dot, fill);
    return Init();
}

int QVSlider::LoadImages(const String& bar, const String& dot, const String& fill) {
    image = TGameImage::Create(Game->ImagePath + bar + Ext, -1, 0);
    DotImage = TGameImage::Create(Game->ImagePath + dot + Ext, -1, 0);
    FullImage = TGameImage::Create(Game->ImagePath + fill + Ext, -1, 0);
    return 0;
}

int QVSlider::SetValue(int value) {
    TSlider::SetValue(value);
    // Uses the Value the base class stored, not the argument. With w 220, Border 10 and Value 50
    // the fill ends at 10 + 0.5 * 200 = 110.
    FullX = static_cast<int>(static_cast<float>(Border) +
                             static_cast<float>(Value) / 100.0f * static_cast<float>(w - 2 * Border));
    return 0;
}

int QVSlider::Draw() {
    if (active == 0) return 0;
    auto& gfx = ccRenderer();
    gfx.SetBlend(platform::ALPHABLEND);
    if (image && image->image) gfx.DrawImage(*image->image, x, y, 0);
    if (FullImage && FullImage->image)
        ccDrawImageArea(*FullImage->image, x, y, 0.0f, 0.0f, static_cast<float>(FullX),
                        static_cast<float>(FullImage->h), 0);
    if (DotImage && DotImage->image)
        gfx.DrawImage(*DotImage->image, static_cast<float>(DotX), static_cast<float>(DotY), 0);
    return 0;
}
