#pragma once
// Text on the logical screen: one line in the current image font (left,
// centred, right, optionally snapped to whole pixels and shadowed), word
// wrap, and the game's multi-line and bitmap-font text. Every shadow is
// black at (x + ccShadowTextDepthX, y + ccShadowTextDepthY) with alpha
// ccShadowTextAlpha x ccTextAlpha, drawn before the text, which follows in
// the colour current on entry at alpha ccTextAlpha.
#include <memory>
#include <vector>

#include "platform/ImageFont.h"
#include "platform/String.h"

class TBitmapFont;

// Sets the shadow offsets and alpha of all text drawn from now on.
int ccShadowTextSet(float x, float y, float alpha);

int ccDrawText(const String& text, float x, float y, int shadow, int round);
// 0 left, 1 centred, 2 right; anything else draws nothing.
int ccDrawTextAligned(const String& text, float x, float y, int shadow, int alignment, int round);
int ccDrawTextCentre(const String& text, float y, int shadow, int round);
int ccDrawTextCentred(const String& text, float x, float y, int shadow, int round);
int ccDrawTextRight(const String& text, float x, float y, int shadow, int round);
// The text's box centred on the whole screen (whole pixels).
int ccDrawTextCentreAll(const String& text, int shadow, int round);
// Centred across x by its scaled width and kept centred on its unscaled
// box when scaled in height; x (not y) snapped to a whole pixel.
int ccDrawTextCentredRoundX(const String& text, float x, float y, int shadow);
// Shadow, then the text (position first, then the text).
int ccShadowText(float x, float y, const String& text, int centre);
// Each line with its shadow, one under the other; a line height of 0 is
// the current image font's height.
int ccShadowTextWrapped(float x, float y, const std::vector<String>& lines, int centre,
                        int lineHeight);
// Breaks each line at blanks into lines whose width x scale is at most the
// wrap width, measured with the bitmap font or, without one, the current
// image font. Words are never split; a word wider than the width stands
// alone on its line.
std::vector<String> ccWordWrapArray(const std::vector<String>& lines, int wrapWidth,
                                    const std::shared_ptr<TBitmapFont>& font, float scale);

// Lines of the text 25 pixels apart, each shadowed; x -1 centres each line
// on the screen. The font stays the current image font.
int vqDrawMultiLineText(const String& text, float x, float y,
                        const std::shared_ptr<platform::ImageFont>& font, int white,
                        int bottomAnchored, int round, int alignment);
int vqDrawMultiLineTextBitmapFont(const String& text, float x, float y,
                                  const std::shared_ptr<TBitmapFont>& font,
                                  int unused, int bottomAnchored, int halfWidth, int shadow,
                                  int gap);
// One line of bitmap text snapped to whole pixels; halfWidth centres it on
// x by the font's own width.
int vqDrawBitmapText(const String& text, float x, float y,
                     const std::shared_ptr<TBitmapFont>& font, int centre, int right, int shadow,
                     int halfWidth);

// Word wrap with a second width from a given output line on, measured with
// the bitmap font when given, else with the current image font of the
// drawing layer, times scale.
std::vector<String> ccWordWrapArraySpecial(const std::vector<String>& lines, int width, int laterWidth,
                                           int switchLine, const TBitmapFont* font, float scale);
