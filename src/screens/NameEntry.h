#pragma once
// Giving a player a name and making that player current. The name is also
// the profile file's name (the profiles folder + name + ".dat"), so the
// prompt refuses the characters a file name cannot hold and a name whose
// file exists already.
#include <memory>

#include "platform/String.h"

class QVProfile;
class TDialogTextInput;

// The name prompt on the "entername" panel, not started: at most ten
// characters, accents allowed, OK alone (withCancel 0) or OK and Cancel
// 50 px apart, the name check below with the game's error box.
std::shared_ptr<TDialogTextInput> EnterNamePrompt(int withCancel);
// The prompt's check of a typed name: -1 with the refusal text when a
// profile of that name exists or the name cannot be a player's, else 1
// with an empty message. Blank names are left to the prompt's own rule.
int CheckPlayerName(const String& name, String& message);
// Makes the named player current: a new profile whose file is read, or
// written when there is none, and the name remembered in the settings.
int CreateProfile(const String& name);
// A profile of that name with the game's profile file as its save and load.
std::shared_ptr<QVProfile> vqMakeProfile(const String& name);
