#pragma once
// One-call drawing conveniences over the drawing layer: clearing, dimmed
// areas, clipped, centred, lit and viewport-cut images, digit strips, a
// pixel-exact image-against-rectangle test, the blocking screen fade and
// a copy of part of an image.
// Each says which blend, colour and alpha it leaves behind; a null image
// draws nothing.
#include <memory>
#include <vector>

#include "platform/String.h"

namespace platform {
class Channel;
class Image;
}  // namespace platform
class TShadow;

using ImagePtr = std::shared_ptr<platform::Image>;

// Clears to the colour and flips (with the flip-sync setting).
int ccCls(int r, int g, int b);
// Draws the frame at (x, y) with drawing cut to that rectangle; afterwards
// drawing covers the whole logical screen again.
int ccCopyRect(const ImagePtr& image, int x, int y, int width, int height, int frame);
// Black at the alpha over the rectangle; leaves alpha blending, white, alpha 1.
int ccDimArea(float alpha, int x, int y, int width, int height);
// Frame 0 placed so that the image's box is centred on the screen.
int ccDrawImageCentred(const ImagePtr& image, const std::shared_ptr<TShadow>& shadow);
// The frame added onto the screen in the colour intensity x 255 x each
// factor; leaves alpha blending and white.
int ccDrawImageLight(const ImagePtr& image, float x, float y, float intensity, float red,
                     float green, float blue, int frame);
// One frame a character (its digit; 0 for anything else), `spacing` apart
// (0: the image width). Centring moves x left by half the row, rounding
// then snaps it to a whole pixel. Returns 0.
int ccDrawNumbers(const String& digits, float x, float y, const ImagePtr& image, float spacing,
                  int centre, int round);
// Digits of their own widths (indexed by digit) with a gap between
// neighbours, all scaled; frame d drawn offsets[d] x scale left of the pen.
// Returns the row's width rounded half up.
int ccDrawNumbersVariableWidth(const String& digits, float x, float y, const ImagePtr& image,
                               const std::vector<int>& widths, const std::vector<int>& offsets,
                               float gap, int centre, int round, float scale);
float ccDrawNumbersVariableWidthCalcWidth(const String& digits, const std::vector<int>& widths,
                                          const std::vector<int>& offsets, float gap, float scale);
// The part of frame 0 (placed by its top-left corner) inside the viewport,
// drawn where it stands shifted by the offset.
int ccClipImageToViewport(const ImagePtr& image, float x, float y, float viewX, float viewY,
                          float viewWidth, float viewHeight, int offsetX, int offsetY);
// Handle at the centre (flag set) or at the top-left corner.
int ccMidhandle(const ImagePtr& image, int flag);
// 1 when an opaque pixel of the frame drawn at (x, y) by its handle, with
// the drawing state's scale, rotation and origin, lies inside the
// rectangle of screen pixels. Empties every collision layer and leaves the
// frame in layer 1.
int ccImageRectCollide(const ImagePtr& image, int x, int y, int frame, int rectX, int rectY,
                       int rectWidth, int rectHeight);
// A new image (default flags) of the w x h rectangle at (x, y) of the
// image's first frame, cut to the frame; null when nothing of it is left.
// The source stays as it was.
ImagePtr vqCopyImage(const ImagePtr& image, int x, int y, int w, int h);
// Blocking fade of what the back buffer holds now: out to black, or in
// from black, over the milliseconds, the channel's volume following; a key
// or a click ends it early. Ends on the end state with solid blending,
// white and alpha 1.
int ccFadeScreen(int milliseconds, int out, const std::shared_ptr<platform::Channel>& channel);
