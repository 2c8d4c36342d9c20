#pragma once
// Text in the drawing layer's current image font with extra pixels
// between the characters, placed as the layer places its own text.
#include "platform/String.h"

int ccDrawTextSpaced(const String& text, float x, float y, int spacing);
// The same with each glyph's horizontal position cut down to a whole pixel.
int ccDrawTextSpacedRounded(const String& text, float x, float y, int spacing);
