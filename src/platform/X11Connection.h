#pragma once
// What the game does when its X server goes away while it runs.

namespace platform {

// From now on a lost connection to the X server (the server ended or was
// killed) ends the process at once with a failure status. Xlib's own
// handler would end it through exit, whose clean-up calls into the dead
// connection again and can hang there.
void EndOnLostX11Connection();

}  // namespace platform
