#pragma once
// Numbers as text with grouped digits, rounding to decimal places, and a
// quick random generator of the C library's, apart from the program's own.
#include "platform/String.h"

// The value with `decimals` digits after the point (cut, not rounded), ","
// between groups of groupSize digits (0: no groups), right-aligned in a
// field of width + decimals + 1 characters when width is not 0; "Error"
// (right-aligned) when it does not fit.
String ccFormatNumber(double value, int decimals, int groupSize, int width);
// Half away from zero to `places` (0 or more) decimal places.
float ccRoundFloat(float value, int places);
// min .. max inclusive from the C library's rand; min when the range is empty.
int ccFastRand(int min, int max);
int ccFastRandSeed(int seed);
