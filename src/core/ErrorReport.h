#pragma once
// Fatal error reporting.
#include "platform/String.h"

// Reports a fatal error. Before the game text is loaded the message shows in
// a box, is logged, and with end set the program ends; afterwards it shows
// in a system alert and is thrown as a TRuntimeException to the top-level
// handler.
int ccRunTimeError(const String& message, int end = 0);
