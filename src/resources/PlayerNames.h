#pragma once
// Player names are the names of their profile files (the profiles folder +
// name + ".dat"), so every name the game reads back (the remembered player
// of the settings file, the profiles folder's entries) must keep to the
// rules the name prompt types by: otherwise a hand-edited setting or a
// stray file could make the game create, read or delete a file through a
// name that is no player at all.
#include <vector>

#include "platform/String.h"

// The characters no player name may hold, in the order the name prompt
// bans them (TTextInput::FileNameUnsafeChars).
const String& vqFileNameUnsafeChars();

// 1 when the name is one the name prompt can give: 1 to 10 characters, not
// only blanks, only characters a one-byte name keeps (32 to 126 and 160 to
// 255), none of " | * \ / : ; ~ ? < > , + = %, and neither "." nor "..".
int vqIsPlayerName(const String& name);

// The players of the profiles folder in listing order: every entry whose
// extension is exactly "dat" (letter case counts) and whose name without
// it is a player name. The high-score files ("hsdat") are no players.
std::vector<String> vqListProfileNames(const String& folder);

// 1 when the folder exists and can be listed.
int vqCanListFolder(const String& folder);
