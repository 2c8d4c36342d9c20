#pragma once
// Texture sides that are never a power of two. Mesa's software renderer
// compiles its drawing code separately for textures with a side of 1, 2,
// 4, 8, ... (it can wrap such sides more cheaply), so a pointer of 32 x 32
// or a glyph 8 pixels wide costs a first start one more compiled program
// (45-90 ms each) for every way it is drawn. Such a side is uploaded half as
// large again, the picture in its top-left part and its last column and
// row repeated over the rest, and drawn from that part only: a filter that
// reaches past the picture's edge finds the edge texel there, as clamping
// to the edge would give. Every mip level keeps the same share of its
// side, so the smaller levels stand for the same part of the picture.
#include "platform/Pixmap.h"

namespace platform {

// The side a texture holding a picture side of this length gets.
int TextureSide(int side);

// The level at the texture size for a picture of the given size at level
// 0: the picture's level in the top-left corner, its edges repeated.
// The level itself when no side grows.
Pixmap PadToTexture(const Pixmap& level, int textureW, int textureH);

}  // namespace platform
