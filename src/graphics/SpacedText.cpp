/*
 * Draws a string glyph by glyph in the layer's current font, adding a fixed gap between
 * characters. Both public functions share one loop, which reads the layer's scale and rotation
 * once and then moves a pen along the turned baseline. The gap is added to the drawing position
 * and not to the pen, so scale and rotation leave it alone. Without a font nothing is drawn.
 */
#include "graphics/SpacedText.h"

#include <cmath>
#include <memory>

#include "core/DrawingLayer.h"
#include "graphics/DrawHelpers.h"
#include "platform/ImageFont.h"

namespace {

int DrawSpaced(const String& text, float x, float y, int spacing, bool rounded) {
    auto& gfx = ccRenderer();
    // Held here, so that a draw cannot drop the font from under the loop.
    const std::shared_ptr<platform::ImageFont> font = gfx.GetImageFont();
    if (!font) return 0;
    float scaleX = 1.0f, scaleY = 1.0f;
    gfx.GetScale(scaleX, scaleY);
    const float radians = gfx.GetRotation() * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    float penX = x, penY = y;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const platform::Glyph& glyph = font->GetGlyph(text[i]);
        // A character without a picture draws nothing but still moves the pen and still counts in
        // i, so its gap is kept.
        if (glyph.image && glyph.image->Frames() > 0) {
            // The glyph's own offset is scaled, then turned with the text: offset (3, 0) at scale
            // 2 and 90 degrees lands 6 pixels away in y and none in x. With spacing 2 the third
            // character, i = 2, shifts 4 pixels in x.
            const float offsetX = static_cast<float>(glyph.x) * scaleX;
            const float offsetY = static_cast<float>(glyph.y) * scaleY;
            // The spacing runs along the screen, not along turned text.
            float drawX = penX + offsetX * c - offsetY * s + static_cast<float>(i) * static_cast<float>(spacing);
            const float drawY = penY + offsetX * s + offsetY * c;
            // Only the drawing position is floored, and the pen keeps its fraction, so the
            // rounding does not add up along the line.
            if (rounded) drawX = std::floor(drawX);
            platform::Image& picture = *glyph.image;
            ccDrawImageArea(picture, drawX, drawY, 0.0f, 0.0f, static_cast<float>(picture.Width()),
                            static_cast<float>(picture.Height()), 0);
        }
        const float advance = static_cast<float>(glyph.advance) * scaleX;
        penX += advance * c;
        penY += advance * s;
    }
    return 0;
}

}  // namespace

int ccDrawTextSpaced(const String& text, float x, float y, int spacing) {
    return DrawSpaced(text, x, y, spacing, false);
}

int ccDrawTextSpacedRounded(const String& text, float x, float y, int spacing) {
    return DrawSpaced(text, x, y, spacing, true);
}
