/*
 * Wraps common drawing jobs into single calls that set up the renderer, draw, and leave a known
 * state behind. Digit rows turn characters into frame numbers; the variable-width row is centred
 * by the same measuring function that callers can use, so layout and drawing agree. Viewport
 * clipping works out the visible source rectangle and hands it to ccDrawImageArea. The rectangle
 * test uses the shared collision layers, and the screen fade holds its caller until it is over.
 */
#include "graphics/DrawToolbox.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TFade.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

namespace {

// The fallback to 0 keeps a stray character from producing a frame or table index outside 0 .. 9.
int DigitOf(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : 0; }

// A table with fewer than ten entries is allowed: the digits it lacks count as 0 wide or 0 offset.
float Entry(const std::vector<int>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return 0.0f;
    return static_cast<float>(table[static_cast<std::size_t>(index)]);
}

}  // namespace

int ccCls(int r, int g, int b) {
    ccClsNoFlip(r, g, b);
    // The flip also empties the collision layers, so tests against this frame's entries must come
    // before this call.
    return ccFlip();
}

int ccCopyRect(const ImagePtr& image, int x, int y, int width, int height, int frame) {
    if (!image) return 0;
    auto& gfx = ccRenderer();
    gfx.SetViewport(x, y, width, height);
    gfx.DrawImage(*image, static_cast<float>(x), static_cast<float>(y), frame);
    // Left narrowed, the viewport would go on cutting later draws to this rectangle.
    gfx.SetViewport(0, 0, ScreenWidth, ScreenHeight);
    return 0;
}

int ccDimArea(float alpha, int x, int y, int width, int height) {
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendAlpha);
    gfx.SetColor(0, 0, 0);
    gfx.SetAlpha(alpha);
    gfx.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                 static_cast<float>(height));
    gfx.SetColor(255, 255, 255);
    gfx.SetAlpha(1.0f);
    return 0;
}

int ccDrawImageCentred(const ImagePtr& image, const std::shared_ptr<TShadow>& shadow) {
    if (!image) return 0;
    // Integer halving keeps the image on whole pixels: 101 wide on a screen of 800 gives x 349.
    return ccDrawImage(*image, static_cast<float>((ScreenWidth - image->Width()) / 2),
                       static_cast<float>((ScreenHeight - image->Height()) / 2), shadow);
}

// Alpha is neither set nor reset here, so the value the caller left in the renderer still applies
// to the draw.
int ccDrawImageLight(const ImagePtr& image, float x, float y, float intensity, float red,
                     float green, float blue, int frame) {
    if (!image) return 0;
    auto& gfx = ccRenderer();
    const float level = intensity * 255.0f;
    gfx.SetBlend(blendLight);
    // The casts drop the fraction: intensity 0.5 makes the level 127.5, and a factor of 1 then
    // gives 127.
    gfx.SetColor(static_cast<int>(level * red), static_cast<int>(level * green),
                 static_cast<int>(level * blue));
    gfx.DrawImage(*image, x, y, frame);
    gfx.SetBlend(blendAlpha);
    gfx.SetColor(255, 255, 255);
    return 0;
}

int ccDrawNumbers(const String& digits, float x, float y, const ImagePtr& image, float spacing,
                  int centre, int round) {
    if (!image) return 0;
    if (spacing == 0.0f) spacing = static_cast<float>(image->Width());
    if (centre != 0) {
        // Four digits spaced 10 apart and centred on x 100 start at 80. Only a centred row is ever
        // rounded; otherwise x is used as given.
        x -= spacing * static_cast<float>(digits.size()) / 2.0f;
        if (round != 0) x = static_cast<float>(ccRound(x));
    }
    auto& gfx = ccRenderer();
    for (std::size_t i = 0; i < digits.size(); ++i)
        gfx.DrawImage(*image, x + spacing * static_cast<float>(i), y, DigitOf(digits[i]));
    return 0;
}

// The gap counts between digits but not after the last: widths 8 and 6 with gap 2 at scale 1 give
// 16. Offsets shift a digit's picture and not the pen, so they add nothing to the width.
float ccDrawNumbersVariableWidthCalcWidth(const String& digits, const std::vector<int>& widths,
                                          const std::vector<int>& offsets, float gap, float scale) {
    (void)offsets;
    float width = 0.0f;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        width += Entry(widths, DigitOf(digits[i])) * scale;
        if (i + 1 < digits.size()) width += gap * scale;
    }
    return width;
}

int ccDrawNumbersVariableWidth(const String& digits, float x, float y, const ImagePtr& image,
                               const std::vector<int>& widths, const std::vector<int>& offsets,
                               float gap, int centre, int round, float scale) {
    // Measured before the image is looked at, so a call with a null image still returns the row's
    // width.
    const float width = ccDrawNumbersVariableWidthCalcWidth(digits, widths, offsets, gap, scale);
    if (centre != 0) {
        x -= width / 2.0f;
        if (round != 0) x = static_cast<float>(ccRound(x));
    }
    if (image) {
        auto& gfx = ccRenderer();
        for (char16_t c : digits) {
            const int d = DigitOf(c);
            // The offset moves only this picture. The pen advances by width and gap alone, which
            // keeps the row as long as it was measured.
            gfx.DrawImage(*image, x - Entry(offsets, d) * scale, y, d);
            x += Entry(widths, d) * scale + gap * scale;
        }
    }
    return ccRound(width);
}

int ccClipImageToViewport(const ImagePtr& image, float x, float y, float viewX, float viewY,
                          float viewWidth, float viewHeight, int offsetX, int offsetY) {
    if (!image) return 0;
    const auto w = static_cast<float>(image->Width());
    const auto h = static_cast<float>(image->Height());
    // The condition is written as a negated "is visible", so a coordinate that is not a number
    // fails the comparisons and draws nothing.
    if (!(x + w >= viewX && x < viewX + viewWidth && y + h >= viewY && y < viewY + viewHeight))
        return 0;
    // Each value is the overhang on one side. An image 100 wide at x 30 against a viewport from 50
    // to 110 loses 20 on the left and 20 on the right, so 60 columns from source column 20 are
    // drawn at x 50.
    const float left = std::max(viewX - x, 0.0f);
    const float top = std::max(viewY - y, 0.0f);
    const float right = std::max((x + w) - (viewX + viewWidth), 0.0f);
    const float bottom = std::max((y + h) - (viewY + viewHeight), 0.0f);
    return ccDrawImageArea(*image, x + left + static_cast<float>(offsetX),
                           y + top + static_cast<float>(offsetY), left, top, w - left - right,
                           h - top - bottom, 0);
}

int ccMidhandle(const ImagePtr& image, int flag) {
    if (!image) return 0;
    if (flag != 0) {
        image->MidHandle();
    } else {
        image->SetHandle(0.0f, 0.0f);
    }
    return 0;
}

int ccImageRectCollide(const ImagePtr& image, int x, int y, int frame, int rectX, int rectY,
                       int rectWidth, int rectHeight) {
    if (!image) return 0;
    platform::CollisionLayers& layers = ccCollisionLayers();
    // Anything already in layer 1 would count as a hit for this image, so the layers are emptied
    // first.
    layers.Clear();
    layers.Write(*image, frame, ccRenderer().State(), static_cast<float>(x), static_cast<float>(y),
                 platform::collisionLayer1);
    const auto hits = layers.Test(platform::CollisionMask::OfRect(rectX, rectY, rectWidth, rectHeight),
                                  platform::collisionLayer1);
    return hits.empty() ? 0 : 1;
}

ImagePtr vqCopyImage(const ImagePtr& image, int x, int y, int w, int h) {
    if (!image || image->Frames() == 0) return nullptr;
    return platform::Image::FromPixmap(image->Frame(0).Window(x, y, w, h), -1);
}

int ccFadeScreen(int milliseconds, int out, const std::shared_ptr<platform::Channel>& channel) {
    auto& gfx = ccRenderer();
    // Taken before the fade draws anything, so it holds the picture the caller left.
    ImagePtr shot = platform::Image::FromPixmapRaw(gfx.GrabScreen(0, 0, ScreenWidth, ScreenHeight), -1);
    // A key or click can only cut the fade short while the platform's own
    // input is polled; it is left as the caller had it.
    const int polled = ccPolledInputState;
    if (polled == 0) ccEnablePolledInput();
    TFade fade;
    fade.Init(static_cast<float>(milliseconds), shot, channel);
    fade.FadeDo(out != 0 ? 1 : 0);
    // A key or click can stop the fade part-way; forcing the end state here makes the outcome the
    // same either way.
    if (out != 0) {
        fade.Zero();
    } else {
        fade.Full();
    }
    if (polled == 0) ccDisablePolledInput();
    return ccRestoreSolidMode();
}
