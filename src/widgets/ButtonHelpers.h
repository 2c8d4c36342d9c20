#pragma once
// A ready-made image button in the house style, and the pointer tests
// against rectangles and buttons.
#include <memory>

#include "platform/String.h"

class TButton;

// A button of the menu folder's pictures (fewer than 2 frames: single
// pictures, else strips of frames of the given size) with the sound bank's
// "buttonMO" and "buttonclick", centred across the screen at y 400.
std::shared_ptr<TButton> vqMakeButton(const String& image, const String& imageMouseOver, int frameWidth,
                                      int frameHeight, int frames);
// 1 when the application's pointer lies strictly inside x1 < x < x2 and
// y1 < y < y2.
int IsMouseInside(int x1, int y1, int x2, int y2);
// 1 when the click tracker's pointer lies in x1 .. x2 and y1 .. y2, edges
// included.
int vqCheckMouseOverPosition(int x1, int y1, int x2, int y2);
// The same over the button's rectangle (its corner truncated to whole
// pixels); 0 for no button.
int vqCheckMouseOverButton(const TButton* button);
