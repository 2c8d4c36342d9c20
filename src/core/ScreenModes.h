#pragma once
// 1 when the graphics context lists a display mode of exactly this width,
// height, colour depth and refresh rate, else 0.
int ccFindScreenRes(int width, int height, int depth, int hertz);
