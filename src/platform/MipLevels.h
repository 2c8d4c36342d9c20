#pragma once
// The smaller levels of a mip-mapped picture, made here rather than by the
// driver: Mesa's software renderer makes them by drawing, and compiling its
// programs for that (four, of 60-90 ms each) took about a third of a second
// of a first start, when the name prompt's glyphs were first drawn.
#include "platform/Pixmap.h"

namespace platform {

// The next level down: half the size (at least 1 x 1), each pixel the
// average of the two by two (or two) pixels it stands for, every channel
// alpha included rounded to nearest. The last row or column of an odd side
// is left out, as a box filter does.
Pixmap HalfSize(const Pixmap& level);

}  // namespace platform
