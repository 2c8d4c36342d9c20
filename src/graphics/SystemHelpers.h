#pragma once
// Queries and window calls that other desktop systems answer and this one
// does not (each does nothing and says so), the list of display modes on
// standard output, and single-key helpers over the key tables.
#include "platform/String.h"

int ccEnableMaximize(int enable);
String ccGetDirectXVersion();
// Reads no environment variable here: the empty text.
String ccGetEnvVar(const String& name);
String ccGetLinuxSharedUserDataFolder();
String ccGetSpecialFolder(int folder);
int ccVWait();
// One line a display mode: "<i> Width: <w> Height: <h> Depth: <d> Hertz: <hz>".
int ccPrintGraphicsModes();

// 1 when some key's hit counter holds exactly one hit, else 0.
int AnyKeyPressed();
// Clears one key's hit counter and held flag; keys outside 0..255 are ignored.
int FlushKey(int key);
