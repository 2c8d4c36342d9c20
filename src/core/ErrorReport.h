#pragma once
// Fatal error reporting and the error log.
#include "platform/String.h"

// Reports a fatal error. Until the game text is loaded the message shows
// in a box (a native message box while no display exists), is logged, and
// with end set the program ends with a failure status; afterwards it shows
// in a system alert and is thrown as a TRuntimeException to the top-level
// handler.
int ccRunTimeError(const String& message, int end = 0);
// Replaces ErrorLog.txt in the data folder with the date, the time and the
// message; nothing happens when it cannot be written.
int ccErrorLog(const String& message);
// The drawn box a report shows in on the open display: a blocking message
// box width x height, until a key or a click. The widgets' ccDialogOK is
// registered when the application object is made; while none is, the
// report uses the native message box.
using ErrorBoxHook = int (*)(const String& message, int width, int height);
void ccSetErrorBoxHook(ErrorBoxHook hook);
// Ends the process with the given status.
[[noreturn]] void ccEndProcess(int status);
