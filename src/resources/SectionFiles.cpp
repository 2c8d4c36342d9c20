/*
 * Reads a section's lines from an array, moving the caller's index, or from a stream, handing the
 * line read too far back in nextLine. Both ways stop at a line starting with "[" and keep it out
 * of the block, so the caller tests and passes that header itself.
 */
#include "resources/SectionFiles.h"

#include "core/ErrorReport.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"

namespace {

bool IsHeaderLike(const String& line) { return !line.empty() && line[0] == u'['; }

String ReadLineText(platform::Stream& stream) {
    if (stream.Eof()) return String();
    return platform::FromLatin1(stream.ReadLine());
}

}  // namespace

int ccTestSectionHeader(const String& name, const String& line, const String& file) {
    const String header = u"[" + name + u"]";
    if (ccUpper(line) == header) return 0;
    // Which file is damaged is what the player needs to know to mend it.
    String message = header + u" header hot found";
    if (!file.empty()) message += u"\n" + file;
    ccRunTimeError(message, 1);
    return 0;
}

// An index already on a header gives an empty block and does not move, so the caller has to step
// over the header first. With {"[A]", "x", "[B]"}, index 1 gives "x" and becomes 2.
std::vector<String> ccLoadSectionArrayFromArray(const std::vector<String>& lines, int& index) {
    std::vector<String> block;
    if (index < 0) index = 0;
    const int count = static_cast<int>(lines.size());
    while (index < count && !IsHeaderLike(lines[static_cast<std::size_t>(index)])) {
        block.push_back(lines[static_cast<std::size_t>(index)]);
        ++index;
    }
    if (index > count) index = count;
    return block;
}

std::vector<String> ccLoadSectionArrayFromFile(platform::Stream& stream, String& nextLine) {
    std::vector<String> block;
    String line;
    while (!stream.Eof()) {
        line = ReadLineText(stream);
        if (IsHeaderLike(line)) break;
        if (stream.Eof()) {
            if (!line.empty()) block.push_back(line);
            break;
        }
        block.push_back(line);
    }
    // At the end of the stream this repeats the last line read, which may already be in the block;
    // only a leading "[" tells that another section follows.
    nextLine = line;
    return block;
}

String ccLoadSectionStringFromArray(const std::vector<String>& lines, int& index) {
    String line;
    if (index >= 0 && index < static_cast<int>(lines.size())) line = lines[static_cast<std::size_t>(index)];
    ++index;
    return line;
}

String ccLoadSectionStringFromFile(platform::Stream& stream, String& nextLine) {
    String line = ReadLineText(stream);
    nextLine = ReadLineText(stream);
    return line;
}
