#pragma once
// The desktop's own dialog programs, for a message that SDL's box could not
// show (an X server without the core fonts it draws with, no SDL video).
#include <string>

namespace platform {

// Shows the message with the first of zenity, kdialog and xmessage that is
// present and shows it, waiting until the player closes it. false when there
// is no display to show it on, none of them could, or a termination request
// ended the one that showed it (under a TerminationWatch): the caller then
// has only standard error left.
bool ShowWithDialogTool(const std::string& title, const std::string& text);

}  // namespace platform
