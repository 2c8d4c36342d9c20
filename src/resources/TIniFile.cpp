/*
 * Holds settings as ordered NAME=value entries, moves them between memory and disk, and offers
 * functions that read or change single lines of such files. Load lets ApplyLines overwrite the
 * values of entries already added and then ends in Save, which wraps WriteLines and turns its
 * failures into one TException. DebugInt is shared between those two and tells which step was
 * under way. TIniFile text is UTF-8, while ccReadByteLines and ccWriteByteLines take each byte as
 * a character; both ways of reading split lines with SplitSettingsLines.
 */
#include "resources/TIniFile.h"

#include "core/DataFolders.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"

namespace {

// Splits text at LF and NUL, dropping every CR; a last line without an end
// still counts, an end at the very end adds no empty line.
std::vector<String> SplitSettingsLines(const String& text) {
    std::vector<String> lines;
    String line;
    // Set by any character since the last line end, even a dropped CR, so "A=1", LF, "B=2" gives
    // two lines, while a final LF leaves nothing open.
    bool open = false;
    for (char16_t c : text) {
        if (c == u'\n' || c == 0) {
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            open = true;
            if (c != u'\r') line += c;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

String BytesToText(const std::vector<uint8_t>& bytes) {
    String text;
    text.reserve(bytes.size());
    for (uint8_t b : bytes) text += static_cast<char16_t>(b);
    return text;
}

// The reverse of BytesToText for codes up to 255; above that only the low byte stays, so U+0141
// becomes "A". UTF-8 text in a file read and rewritten bytewise keeps its bytes, as each one
// passes through as its own character.
std::string LowBytes(const String& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t c : text) bytes += static_cast<char>(c & 0xFF);
    return bytes;
}

}  // namespace

// The upper-casing matters to ApplyLines, which compares entry names exactly with upper-cased file
// names; an entry put into Lines in mixed case would never receive a value.
int TIniFile::Add(const String& name, const String& value) {
    Lines.push_back(TIniLine{ccUpper(name), value});
    return 0;
}

int TIniFile::Save() {
    // The path as it is on disk: the stream layer's text-encoding mark is
    // no part of the file's name.
    const String path = FileName + iniExtension;
    String reason;
    try {
        WriteLines(path, reason);
        return 0;
    } catch (const TFileWriteError& e) {
        reason = e.Reason();
    } catch (...) {
        // A file that could not be made was reported with its reason
        // before the report raised.
    }
    const String why = reason.empty() ? String() : u": " + reason;
    throw TException(u"(" + platform::FromInt(DebugInt) + u") Failed to save the file: " + path + why);
}

void TIniFile::WriteLines(const String& file, String& reason) {
    // Each number is set before its step, so that Save can report it: 5007 opening, 5008 writing
    // an entry, 5009 closing, 5010 sharing.
    DebugInt = 5007;
    int error = 0;
    auto stream = platform::FileStream::OpenWrite(platform::ToUtf8(file), &error);
    if (!stream) {
        reason = platform::ErrorText(error);
        ccRunTimeError(u"Failed to save file " + file + u": " + reason, 1);
        return;
    }
    for (const TIniLine& line : Lines) {
        DebugInt = 5008;
        std::string bytes = platform::ToUtf8(line.Name + u"=" + line.Value) + "\r\n";
        stream->WriteBytes(bytes.data(), bytes.size());
    }
    DebugInt = 5009;
    // The file is closed before ccShareFileOSX is given its path.
    stream->Close();
    DebugInt = 5010;
    ccShareFileOSX(file);
}

int TIniFile::Load() {
    std::vector<String> fileLines;
    // When the file cannot be read, the entries keep the values they were filled with and Save
    // still writes them out. An exception from Save passes on to the caller.
    if (ccReadSettingsLines(FileName + iniExtension, fileLines)) ApplyLines(fileLines);
    return Save();
}

int TIniFile::ApplyLines(const std::vector<String>& fileLines) {
    for (const String& fileLine : fileLines) {
        const String name = ccUpper(ccIniFirstString(fileLine));
        const String value = ccIniLastString(fileLine);
        for (TIniLine& entry : Lines)
            if (entry.Name == name) entry.Value = value;
    }
    return 0;
}

String vqUseUtf8() { return u"utf8::"; }

std::vector<String> ccSettingsLines(const std::vector<uint8_t>& bytes) {
    return SplitSettingsLines(
        platform::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

// On failure the caller's lines are left as they were, not emptied.
bool ccReadSettingsLines(const String& path, std::vector<String>& lines) {
    auto bytes = platform::ReadWholeFile(platform::ToUtf8(path));
    if (!bytes) return false;
    lines = ccSettingsLines(*bytes);
    return true;
}

bool ccReadByteLines(const String& path, std::vector<String>& lines) {
    auto bytes = platform::ReadWholeFile(platform::ToUtf8(path));
    if (!bytes) return false;
    lines = SplitSettingsLines(BytesToText(*bytes));
    return true;
}

bool ccWriteByteLines(const String& path, const std::vector<String>& lines) {
    std::string bytes;
    for (const String& line : lines) bytes += LowBytes(line) + "\r\n";
    return platform::WriteFileAtomic(platform::ToUtf8(path), bytes);
}

// Both single-line functions only read their source, so a settings file
// that may not be written is still found.
String ccReadIniLine(const String& path, const String& key) {
    std::vector<String> lines;
    if (!ccReadByteLines(path, lines)) return String();
    String wanted = ccUpper(key);
    // The first matching line wins here, whereas in ApplyLines the last one does. An empty result
    // may mean an unreadable file, an absent key or an empty value.
    for (const String& line : lines)
        if (ccUpper(ccIniFirstString(line)) == wanted) return ccIniLastString(line);
    return String();
}

int ccWriteIniLine(const String& source, const String& destination, const String& key,
                   const String& value) {
    std::vector<String> lines;
    if (!ccReadByteLines(source, lines)) return 0;
    String wanted = ccUpper(key);
    // Every match is replaced and its key comes out upper-cased: "sound=0" with key "Sound" and
    // value "1" becomes "SOUND=1". An absent key is not added; the lines are still written and the
    // result is 1. The source is read completely before writing, so both paths may be the same.
    for (String& line : lines)
        if (ccUpper(ccIniFirstString(line)) == wanted) line = wanted + u"=" + value;
    if (!ccWriteByteLines(destination, lines)) return 0;
    ccShareFileOSX(destination);
    return 1;
}

// Writes at the stream's current position and leaves opening and closing to the caller.
int ccWriteIniNumber(platform::Stream& stream, const String& key, int number) {
    stream.WriteLine(LowBytes(ccUpper(key) + u"=" + platform::FromInt(number)));
    return 0;
}

int ccWriteIniString(platform::Stream& stream, const String& key, const String& value) {
    stream.WriteLine(LowBytes(ccUpper(key) + u"=" + value));
    return 0;
}

// The readers here split lines with this pair, so a change to what counts as name or value reaches
// them all.
String ccIniFirstString(const String& line) { return ccFirstStringToSub(line, u"="); }
String ccIniLastString(const String& line) { return ccLastStringToSub(line, u"="); }
