/*
 * Keeps a value in step with a dot on a bar picture. Manage turns the pointer's place on the bar
 * into a percentage and hands it to SetValue, which clamps it and works out DotX; Draw then only
 * reads the result. DotX and DotY are screen positions, so after x or Border changes SetValue has
 * to run again.
 */
#include "widgets/TSlider.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"

const String TSlider::Ext = u".png";

namespace {

// The pointer still counts this far beyond either end of the bar.
constexpr int kSideMargin = 10;

}  // namespace

std::shared_ptr<TSlider> TSlider::CreateSpecial(const String& bar, const String& dot, int px, int py, int border,
                                                const String& sliderName, int borderY) {
    auto slider = std::make_shared<TSlider>();
    slider->Load(bar, dot, sliderName);
    slider->x = static_cast<float>(px);
    slider->y = static_cast<float>(py);
    slider->Border = border;
    slider->BorderY = borderY;
    // SetValue reads x, w and Border, so it follows the loading and the assignments above. It
    // moves DotX only, which is why DotY is set on its own.
    slider->SetValue(50);
    slider->DotY = static_cast<int>(slider->y);
    slider->active = 1;
    return slider;
}

int TSlider::Load(const String& bar, const String& dot, const String& sliderName) {
    SetName(sliderName);
    LoadImages(bar, dot);
    return Init();
}

int TSlider::LoadImages(const String& bar, const String& dot) {
    image = TGameImage::Create(Game->ImagePath + bar + Ext, -1, 0);
    DotImage = TGameImage::Create(Game->ImagePath + dot + Ext, -1, 0);
    return 0;
}

int TSlider::Init() {
    TSprite::Init();
    return GetSize();
}

int TSlider::SetValue(int value) {
    Value = value < 0 ? 0 : value > 100 ? 100 : value;
    const float half = DotImage ? DotImage->w2 : 0.0f;
    // Value 50 with x 100, w 220, Border 10 and a half dot width of 8 gives 100 + 10 + 0.5 * 200 -
    // 8 = 202.
    DotX = static_cast<int>(x + static_cast<float>(Border) +
                            static_cast<float>(Value) / 100.0f * static_cast<float>(w - 2 * Border) - half);
    return 0;
}

int TSlider::Manage() {
    if (active == 0) return 0;
    const int mx = Game->Mouse->x, my = Game->Mouse->y;
    const float fx = static_cast<float>(mx), fy = static_cast<float>(my);
    const bool inside = fx >= x - kSideMargin && fx < x + static_cast<float>(w + kSideMargin) &&
                        fy >= y - static_cast<float>(BorderY) && fy < y + static_cast<float>(h + BorderY);
    if (!inside) {
        MouseOver = 0;
        return 0;
    }
    MouseOver = 1;
    // Held buttons only: a press over the slider stays for other widgets.
    if (Game->Mouse->GetMb() == 0) return 0;
    if (fx <= x + static_cast<float>(Border)) {
        SetValue(0);
    } else if (fx >= x + static_cast<float>(w - Border)) {
        SetValue(100);
    } else {
        // Reached only when the pointer lies strictly between the borders, so the divisor is above
        // 0. With x 100, w 220 and Border 10, a pointer at 160 gives 50 / 200, or 25.
        SetValue(ccRound((fx - x - static_cast<float>(Border)) / static_cast<float>(w - 2 * Border) * 100.0f));
    }
    return 1;
}

int TSlider::Draw() {
    if (active == 0) return 0;
    auto& gfx = ccRenderer();
    gfx.SetBlend(platform::ALPHABLEND);
    if (image && image->image) gfx.DrawImage(*image->image, x, y, 0);
    if (DotImage && DotImage->image)
        gfx.DrawImage(*DotImage->image, static_cast<float>(DotX), static_cast<float>(DotY), 0);
    return 0;
}
