#pragma once
// Helpers for games made of numbered level files ("001.lvl", "002.lvl",
// ...): the file of the next level, and a settings file of completed
// levels, one NAME=value line per level.
#include <memory>

#include "platform/String.h"

class TIniFile;

// folder + the number after the current file's (three digits at least) +
// "." + extension, when the current number lies in 1 .. count - 1 and
// that file exists; otherwise folder + first + "." + extension.
String vqGetNextLevelFileName(const String& current, const String& folder, const String& extension,
                              int levelCount, const String& first);
// A settings object named `file` holding every line of file + ".ini" as an
// entry, repeated names included. Reading never writes the file, so a
// read-only or missing record is simply read (a missing one as empty).
std::shared_ptr<TIniFile> vqCreateCompletedIniFileObject(const String& file);
// Records the level (without folder and extension) with the value at the
// end of the file. A level already recorded with another value keeps it
// and the file is left alone; one recorded with the same value moves to
// the end. Returns 0.
int vqAddLevelAsCompleted(const String& file, const String& level, const String& value);
