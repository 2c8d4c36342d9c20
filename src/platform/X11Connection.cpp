#include "platform/X11Connection.h"

#include <X11/Xlib.h>
#include <fcntl.h>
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
    // A server that refuses the connection sends its reason, and libxcb
    // writes that straight to fd 2 for every try; asked again and again
    // while the game waits for the server, it would fill the player's
    // terminal. So fd 2 points at /dev/null while the connection is set up.
    // Only start-up asks, before the game has started a thread of its own;
    // the one other thread then, SDL's timer thread, waits for timers that
    // nobody has set yet and writes nothing, so nothing else is lost.
    const int kept = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nothing = kept < 0 ? -1 : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, STDERR_FILENO);
        ::close(nothing);
    }
    ::Display* display = XOpenDisplay(nullptr);
    if (kept >= 0) {
        ::dup2(kept, STDERR_FILENO);
        ::close(kept);
    }
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace platform
