#pragma once
// Free drawing and arithmetic helpers: shadowed images and rectangles,
// outlines, screen dimming, clearing, image areas, frame pre-loading,
// rounding, power-of-two sizes, animation frames, easing and the
// screenshot.
#include <memory>

#include "platform/Image.h"
#include "platform/String.h"

class TShadow;

// Blend modes as the game numbers them.
constexpr int blendSolid = 2;
constexpr int blendAlpha = 3;
constexpr int blendLight = 4;

// Prepares the drawable of every frame now, so the first draw costs nothing.
int ccCreateFrames(platform::Image& image);
// Draws the w x h source rectangle at (sx, sy) of a frame at its own size
// with its top-left corner at (x, y); the image's handle is ignored.
int ccDrawImageArea(platform::Image& image, float x, float y, float sx, float sy,
                    float w, float h, int frame);
// floor(x + 0.5): halves round up (2.5 -> 3, -2.5 -> -2).
int ccRound(float x);
// Frame of an animation of `frames` frames timed over `length` ticks; a
// count-down timer (reverse 0) and a count-up one both play 0 .. frames - 1.
int ccCalcAnimFrame(float counter, int length, int frames, int reverse);
int ccClsNoFlip(int r, int g, int b);
// Clears, flips with vertical sync and paces as ccFlip does.
int ccClsVSync(int r, int g, int b);
// Darkens the whole screen with black at the alpha; leaves alpha blending,
// white and alpha 1.
int ccDimScreen(float alpha);
// Frame 0 at (x, y) by its handle, after a black copy offset by the shadow.
int ccDrawImage(platform::Image& image, float x, float y,
                const std::shared_ptr<TShadow>& shadow = nullptr);
// Filled rectangle in the current colour; a shadow is drawn first and the
// caller's colour is kept, its alpha becomes 1.
int ccDrawRect(float x, float y, float w, float h,
               const std::shared_ptr<TShadow>& shadow = nullptr);
// One-pixel outline covering columns x .. x + w - 1 and rows y .. y + h - 1.
int ccDrawRectOutline(int x, int y, int w, int h);
// Smallest power of two not below n, starting at 1.
int ccPow2Size(int n);
// S-curve: 0 at 0, 0.5 at 0.5, 1 at 1, flat at both ends.
float ccRatioToSine180(float ratio);
int ccRestoreSolidMode();
// Saves the logical screen as "<folder>YYYY-MM-DD HHNNSS screenshot.png";
// an empty folder means the current working folder.
int ccScreenShot(const String& folder);
