#pragma once
// System services: alerts, the browser, local date and time, output.
#include <ctime>
#include <string>

#include "platform/String.h"

namespace platform {

// A native message box (one OK button) that blocks until dismissed. Works
// without any game window: SDL's box first, then the desktop's dialog
// programs (zenity, kdialog, xmessage), standard error when none can show it.
// A termination request closes the box and is handed on once it is gone
// (TerminationWatch); after that, messages only go to standard error.
void Alert(const String& title, const String& text);
// Opens an address with xdg-open (argument vector, no shell); false when
// it could not be started.
bool OpenURL(const std::string& url);
// Local date and time, C locale: "%d %b %Y" and "%H:%M:%S".
String CurrentDate();
String CurrentTime();
// The same two forms for a given broken-down local time.
String FormatDate(const std::tm& t);
String FormatTime(const std::tm& t);
void Print(const String& line);   // a line to standard output
// Gives the memory the program freed back to the system. The allocator
// keeps freed blocks that lie below used ones; after a load, or after
// textures were let go, those are whole pictures.
void ReturnFreedMemory();

// Tests can route alerts and browser openings to themselves.
using AlertHook = void (*)(const String& title, const String& text);
using OpenURLHook = bool (*)(const std::string& url);
void SetAlertHook(AlertHook hook);
void SetOpenURLHook(OpenURLHook hook);

}  // namespace platform
