/*
 * Draws simple shapes, images and screen clears through the one renderer that ccRenderer()
 * returns, changing its blend, colour and alpha on the way. Shadowed drawing takes two passes, the
 * offset shadow first and the real shape over it. That state is shared, so whatever one helper
 * leaves set governs the next draw, and ccRestoreSolidMode brings back a known state. The
 * rounding, easing, size and frame arithmetic touches no state at all.
 */
#include "graphics/DrawHelpers.h"

#include <cmath>
#include <numbers>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/TShadow.h"
#include "platform/Pixmap.h"
#include "resources/TDateTime.h"

int ccCreateFrames(platform::Image& image) {
    auto& gfx = ccRenderer();
    for (int frame = 0; frame < image.Frames(); ++frame) gfx.PrepareFrame(image, frame);
    return 0;
}

int ccDrawImageArea(platform::Image& image, float x, float y, float sx, float sy,
                    float w, float h, int frame) {
    // The area is placed by its own corner, so the handle is set aside for
    // the one draw and given back afterwards.
    const float handleX = image.HandleX();
    const float handleY = image.HandleY();
    image.SetHandle(0.0f, 0.0f);
    ccRenderer().DrawSubImageRect(image, x, y, w, h, sx, sy, w, h, frame);
    image.SetHandle(handleX, handleY);
    return 0;
}

int ccRound(float x) {
    // A bare cast would cut toward zero: -2.7 + 0.5 is -2.2, whose floor is -3, while the cast
    // gives -2.
    return static_cast<int>(std::floor(x + 0.5f));
}

int ccCalcAnimFrame(float counter, int length, int frames, int reverse) {
    if (length == 0) return 0;
    const float ratio = counter / static_cast<float>(length);
    // A count-down timer starts with the counter at the full length, so its ratio is turned round:
    // counter 15 of length 20 with 8 frames gives progress 0.25 and frame 2.
    const float progress = reverse == 0 ? 1.0f - ratio : ratio;
    int frame = static_cast<int>(std::floor(static_cast<float>(frames) * progress));
    // Progress 1 would land one past the last frame. The lower limit is applied second, so a count
    // of 0 frames yields 0 and not -1.
    if (frame >= frames) frame = frames - 1;
    if (frame < 0) frame = 0;
    return frame;
}

int ccClsNoFlip(int r, int g, int b) {
    auto& gfx = ccRenderer();
    gfx.SetClsColor(r, g, b);
    gfx.Cls();
    return 0;
}

int ccClsVSync(int r, int g, int b) {
    ccClsNoFlip(r, g, b);
    ccRenderer().Flip(true);
    if (Game) Game->PaceFrame();
    return 0;
}

int ccDimScreen(float alpha) {
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendAlpha);
    gfx.SetColor(0, 0, 0);
    gfx.SetAlpha(alpha);
    gfx.DrawRect(0.0f, 0.0f, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    gfx.SetColor(255, 255, 255);
    gfx.SetAlpha(1.0f);
    return 0;
}

int ccDrawImage(platform::Image& image, float x, float y, const std::shared_ptr<TShadow>& shadow) {
    auto& gfx = ccRenderer();
    if (shadow) {
        shadow->Apply();
        gfx.DrawImage(image, x + shadow->X, y + shadow->Y, 0);
        // The shadow's state has to be undone before the second pass, or the real image would be
        // drawn with it.
        TShadow::Restore();
    }
    gfx.DrawImage(image, x, y, 0);
    return 0;
}

int ccDrawRect(float x, float y, float w, float h, const std::shared_ptr<TShadow>& shadow) {
    auto& gfx = ccRenderer();
    if (shadow) {
        int r = 0, g = 0, b = 0;
        // Read before Apply changes it, so that the real rectangle can be drawn in the caller's
        // colour.
        gfx.GetColor(r, g, b);
        shadow->Apply();
        gfx.DrawRect(x + shadow->X, y + shadow->Y, w, h);
        gfx.SetAlpha(1.0f);
        gfx.SetColor(r, g, b);
    }
    gfx.DrawRect(x, y, w, h);
    return 0;
}

int ccDrawRectOutline(int x, int y, int w, int h) {
    auto& gfx = ccRenderer();
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    // The end points are inclusive: x 10 with w 5 ends at column 14.
    const float right = static_cast<float>(x + w - 1);
    const float bottom = static_cast<float>(y + h - 1);
    gfx.DrawLine(left, top, right, top, false);
    gfx.DrawLine(right, top, right, bottom, false);
    gfx.DrawLine(right, bottom, left, bottom, false);
    gfx.DrawLine(left, bottom, left, top, false);
    return 0;
}

// Doubles from 1 until n is reached: 100 gives 128, 64 stays 64, and 0 or a negative n gives 1.
int ccPow2Size(int n) {
    // Past 2^30 the next power no longer fits an int; the largest one stands in.
    int size = 1;
    while (size < n && size < (1 << 30)) size <<= 1;
    return size;
}

float ccRatioToSine180(float ratio) {
    // Ratio 0 .. 1 becomes -90 .. 90 degrees, where the sine climbs from -1 to 1; halving and
    // shifting brings that back to 0 .. 1. A ratio of 0.25 gives about 0.146.
    const double radians = (static_cast<double>(ratio) - 0.5) * std::numbers::pi;
    return static_cast<float>(0.5 + std::sin(radians) / 2.0);
}

int ccRestoreSolidMode() {
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendSolid);
    gfx.SetAlpha(1.0f);
    gfx.SetColor(255, 255, 255);
    return 0;
}

int ccScreenShot(const String& folder) {
    platform::Pixmap shot = ccRenderer().GrabScreen(0, 0, ScreenWidth, ScreenHeight);
    // An empty folder leaves the name relative: the working folder, never
    // the file system's root.
    const std::string dir = platform::ToUtf8(folder);
    auto now = TDateTime::Create();
    now->Set_DateTimeCurrent();
    const std::string name =
        platform::ToUtf8(TDateTime::Get_String(*now, u"YYYY-MM-DD HHNNSS screenshot.png"));
    shot.ConvertToRGB();
    // No separator is added between the two parts, so a folder that is not empty must end in its
    // own.
    platform::SavePixmapPNG(shot, dir + name, 9);
    return 0;
}
