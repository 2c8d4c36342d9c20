#pragma once
// Section files: blocks that open with a "[NAME]" header line, followed by
// lines up to the next line that starts with "[". The game-text table is
// built on these.
#include <vector>

#include "platform/String.h"

namespace platform {
class Stream;
}

// Unless the upper-cased line equals "[" + name + "]", ends the program
// with "[" + name + "] header hot found", and the file's path on the next
// line when one is given. Callers pass the name in capitals.
int ccTestSectionHeader(const String& name, const String& line, const String& file = String());
// The lines from index up to, not including, the first line that starts
// with "[" (or the end); index is left on that line, or at the end.
std::vector<String> ccLoadSectionArrayFromArray(const std::vector<String>& lines, int& index);
// Reads lines (one byte per character) up to a line that starts with "["
// or the end of the stream; that line goes to nextLine. At the end of the
// stream the last line read is kept unless it is empty or a header.
std::vector<String> ccLoadSectionArrayFromFile(platform::Stream& stream, String& nextLine);
// The line at index, or the empty text outside the array; index goes up by
// one either way.
String ccLoadSectionStringFromArray(const std::vector<String>& lines, int& index);
// Reads one line and returns it, and reads the line after it into nextLine.
String ccLoadSectionStringFromFile(platform::Stream& stream, String& nextLine);
