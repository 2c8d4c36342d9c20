#pragma once
// Start-up steps whose services later issues build. Each is the least that
// lets the program start and the frame loop run; the later issues replace
// StartupPending.cpp.

// Creates the singletons of the later subsystems (table, screens, sound
// bank, loading display).
int CreatePendingSingletons();
// The maker's splash; blocks until it ends.
int ShowMakerSplash(int sound);
// Makes the load screen the current screen, started without a fade.
int ShowLoadScreen();
// Creates the table's state flags.
int CreateTableStates();
