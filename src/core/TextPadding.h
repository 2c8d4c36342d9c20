#pragma once
// Zero padding for numbers shown as text (the counters, dates and times).
#include "platform/String.h"

// The text with "0" put in front until it is `length` codes long.
String ccPadWithZeros(const String& text, int length);
