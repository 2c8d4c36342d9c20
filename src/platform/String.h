#pragma once
// The game's one string type: one 16-bit code per character. Text becomes
// UTF-8 only where it crosses into the system (window title, file names,
// alerts) and 8-bit bytes only where a file format stores bytes.
#include <string>
#include <string_view>

using String = std::u16string;

namespace platform {

std::string ToUtf8(const String& text);
String FromUtf8(std::string_view bytes);
// One byte per character: codes above 255 are stored as '?'.
std::string ToLatin1(const String& text);
String FromLatin1(std::string_view bytes);
// Convenience for literals and numbers in tests and messages.
String FromAscii(const char* text);
String FromInt(long long value);

}  // namespace platform
