#pragma once
// The box a fatal error report draws on the open display.
#include "platform/String.h"

// A blocking message box on the open display, until a key or a click. The
// error report shows in it (registered through ccSetErrorBoxHook).
int ccDialogOK(const String& message, int width, int height);
