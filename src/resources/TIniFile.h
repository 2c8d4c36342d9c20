#pragma once
// Settings files of NAME=value lines. A TIniFile never learns a key from
// its file: its user fills it with every known key first, then loads it,
// and the load writes the file back at once with exactly those keys.
#include <cstdint>
#include <vector>

#include "platform/String.h"

namespace platform {
class Stream;
}

class TIniLine {
public:
    String Name;   // upper-cased
    String Value;  // as given
};

class TIniFile {
public:
    virtual ~TIniFile() = default;

    // The file's path without ".ini".
    String FileName;
    std::vector<TIniLine> Lines;

    void Clear() { Lines.clear(); }
    int Count() const { return static_cast<int>(Lines.size()); }

    // Appends an entry (no duplicate check); the name is upper-cased.
    virtual int Add(const String& name, const String& value);
    // Writes every entry as NAME=value with CR LF, UTF-8 without a BOM.
    // Any failure is raised as "(" n ") Failed to save the file: " + path,
    // followed by ": " and the system's reason.
    virtual int Save();
    // Takes the values of the file's lines for the entries of the same
    // name (a later line wins), then saves.
    virtual int Load();

    // Each NAME=value line (the whole line as the name when it has no "=")
    // gives its value to every entry of the upper-cased name; a name no
    // entry has changes nothing.
    int ApplyLines(const std::vector<String>& fileLines);

protected:
    // Writes every entry as NAME=value with CR LF, UTF-8, to the file;
    // failures are raised as they come: "Failed to save file " + file + ": "
    // + the reason (also left in reason) when it cannot be made, the
    // stream's TFileWriteError when a write fails.
    void WriteLines(const String& file, String& reason);
};

// Stream prefix of the settings files' text encoding.
String vqUseUtf8();

// Single-line access to plain 8-bit settings files (one byte per
// character, LF or NUL ends a line, CR dropped, CR LF written).
String ccReadIniLine(const String& path, const String& key);
// Copies source to destination, every line named key becoming
// KEY=value; 1 when written, 0 when source could not be read or the
// destination not written.
int ccWriteIniLine(const String& source, const String& destination, const String& key,
                   const String& value);
int ccWriteIniNumber(platform::Stream& stream, const String& key, int number);
int ccWriteIniString(platform::Stream& stream, const String& key, const String& value);
String ccIniFirstString(const String& line);
String ccIniLastString(const String& line);

// The lines of settings text (UTF-8): LF and NUL end a line, every CR is
// dropped, a last line without an end still counts.
std::vector<String> ccSettingsLines(const std::vector<uint8_t>& bytes);
// The lines of a settings file; false when it cannot be read.
bool ccReadSettingsLines(const String& path, std::vector<String>& lines);

// Lines of an 8-bit file as ccReadIniLine sees them; false when the file
// cannot be read.
bool ccReadByteLines(const String& path, std::vector<String>& lines);
// Writes lines as 8-bit text with CR LF through a temporary file.
bool ccWriteByteLines(const String& path, const std::vector<String>& lines);
