#pragma once
// The record of completed levels for games made of level files: a
// settings file of one NAME=value line per level.
#include <memory>

#include "platform/String.h"

class TIniFile;

// Every line of file + ".ini" (UTF-8) as an entry in file order, repeated
// names included: the upper-cased text before the first "=" and the text
// after it. The file is then saved, which creates a missing one; a missing
// file gives an object without entries.
std::unique_ptr<TIniFile> vqCreateCompletedIniFileObject(const String& file);
