#pragma once
// The game's X server: whether it answers, and what the game does when it
// goes away while the game runs.

namespace platform {

// From now on a lost connection to the X server (the server ended or was
// killed) ends the process at once with a failure status. Xlib's own
// handler would end it through exit, whose clean-up calls into the dead
// connection again and can hang there.
void EndOnLostX11Connection();

// Whether the X server that DISPLAY names takes a connection now. Nothing
// reaches standard error meanwhile, not even the server's reason for a
// refusal; so it is for start-up only, while no thread of the game's own
// may write there.
bool X11ServerAnswers();

}  // namespace platform
