#pragma once
// The signals that ask the game to end: SIGTERM (a plain kill, a session
// ending), SIGINT (Control+C in a terminal) and SIGHUP (the terminal it
// was started from closed, a logout). Each becomes a close request, which
// the game answers as it answers its window's close button: it ends
// through its shut-down, with its settings and the good-exit marker
// written.
#include <signal.h>

namespace platform {

inline constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// From now on each of them is kept until the event pump takes it. A signal
// that whoever started the game told it to ignore (nohup, a service
// manager) stays ignored.
void CatchTerminationSignals();
// Whether one has come since the last call.
bool TakeTerminationSignal();

// From now on a write to a pipe that no one reads (standard output or
// error into a closed terminal's tee) fails with EPIPE instead of ending
// the game, which is then still there to answer the hangup that follows.
void IgnoreBrokenPipes();

}  // namespace platform
