/*
 * Puts a text style into effect by changing shared drawing state: colour, shadow settings, text
 * alpha and the renderer's font. Init stores the parts and measures the height; the Apply methods
 * are then called before text is drawn. A bitmap font, when there is one, keeps the renderer's
 * image font and scale untouched.
 */
#include "graphics/TFont.h"

#include "core/DrawingLayer.h"
#include "graphics/Globals.h"

int TFont::Apply() {
    return ApplyCustomColor(Color);
}

int TFont::ApplyCustomColor(const std::shared_ptr<TColor>& color) {
    if (color) color->Apply();
    if (Shadow) {
        Shadow->ApplyToText();
        // Follows ApplyToText so that the colour's alpha is the one left standing. Without a
        // shadow, ccTextAlpha keeps its earlier value.
        if (color) ccTextAlpha = color->Alpha;
    }
    if (!BitmapFont) ccRenderer().SetImageFont(ImageFont);
    return 0;
}

int TFont::ApplyInverse() {
    if (InverseColor) InverseColor->Apply();
    if (!BitmapFont) ccRenderer().SetImageFont(ImageFont);
    return 0;
}

int TFont::ApplyScale(float scale) {
    if (!BitmapFont) {
        ccRenderer().SetScale(scale, scale);
    } else {
        // Holds one saved scale only, so each call needs its RestoreScale before the next:
        // applying 2 and then 3 would save 2 as the scale to return to.
        OldScale = BitmapFont->ScaleFactor;
        BitmapFont->ScaleFactor = scale;
    }
    return 0;
}

float TFont::CalcHeight() {
    if (!BitmapFont) {
        auto& gfx = ccRenderer();
        // Measuring leaves this font selected in the renderer.
        gfx.SetImageFont(ImageFont);
        H = static_cast<float>(gfx.TextHeight(String()));
    } else {
        H = static_cast<float>(BitmapFont->StringHeight(BitmapFont->TestString));
    }
    return H;
}

std::shared_ptr<TFont> TFont::Create(std::shared_ptr<platform::ImageFont> imageFont,
                                     std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                                     int fixedWidth, std::shared_ptr<TBitmapFont> bitmapFont,
                                     std::shared_ptr<TColor> inverseColor, const String& name) {
    auto style = std::make_shared<TFont>();
    style->Init(std::move(imageFont), std::move(color), std::move(shadow), fixedWidth,
                std::move(bitmapFont), std::move(inverseColor), name);
    return style;
}

int TFont::Kill() {
    ImageFont.reset();
    BitmapFont.reset();
    Color.reset();
    InverseColor.reset();
    Shadow.reset();
    return 0;
}

int TFont::Init(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                std::shared_ptr<TShadow> shadow, int fixedWidth,
                std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor,
                const String& name) {
    ImageFont = std::move(imageFont);
    Color = std::move(color);
    Shadow = std::move(shadow);
    FixedWidth = fixedWidth;
    BitmapFont = std::move(bitmapFont);
    InverseColor = std::move(inverseColor);
    Name = name;
    // Comes last because the measurement reads ImageFont and BitmapFont.
    CalcHeight();
    return 0;
}

int TFont::RestoreScale() {
    if (!BitmapFont) {
        ccRenderer().SetScale(1.0f, 1.0f);
    } else {
        BitmapFont->ScaleFactor = OldScale;
    }
    return 0;
}
