#pragma once
// The profile file of the current player: ProfilePath + name + ".dat".
// The table's saved game inside it comes with table play; until then the
// file holds the tag 1, the saved-game flag and the end tag 2.
class QVPlayerManager;

// Writes the current profile's file; 1.
int SaveProfile();
// Reads the current profile's file into its saved-game record; 1 when it
// was read, 0 when there was none (a new one is written).
int LoadProfile();
// The player manager's hook after it deleted a profile file.
int CustomDeleteProfile(QVPlayerManager* manager);
