#pragma once
// Where the program keeps its files: the per-user data home, the
// application's own path, and the permission helper the file writers call.
#include "platform/String.h"

// The per-user data home ($XDG_DATA_HOME, else ~/.local/share) without a
// final "/"; "" when no home folder can be found.
String ccGetMacProfileUserDataFolder();
// The machine-wide data folder. This game keeps no shared folder, so the
// answer is always "" (not present).
String ccGetSharedUserDataFolder();
// The running executable's path cut before its first ".app", a trailing
// "debug" word dropped, ".app" appended.
String ccAppFileNonDebug();
// The same rule on a given executable path.
String ccAppFileNonDebugFrom(const String& executablePath);
// A folder path with "." and ".." parts and links resolved, closed with "/",
// so that messages and the error log name files plainly; the path as given
// when the folder does not exist.
String ccResolvedFolder(const String& path);
// The path closed with "/", unless it already ends in "/" or "\\".
String ccAddSlash(const String& path);
// Leaves the permission bits alone; returns 0.
int ccShareFileOSX(const String& path);
int ccGiveDirectoryFullAccess();
// 1 when the path is a folder that can be listed.
int ccFolderListable(const String& path);
