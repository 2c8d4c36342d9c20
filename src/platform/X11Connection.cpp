#include "platform/X11Connection.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace platform {

namespace {

// Xlib calls this on the thread whose request found the connection gone,
// and it must not return. The game writes its files on that same thread,
// each to a temporary file that is renamed over the old one, so no save is
// half done here and every file stands whole; nothing else needs to run.
int OnLostConnection(::Display*) {
    static const char message[] = "The connection to the X display was lost.\n";
    const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;
    ::_exit(1);
}

}  // namespace

void EndOnLostX11Connection() { XSetIOErrorHandler(OnLostConnection); }

bool X11ServerAnswers() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace platform
