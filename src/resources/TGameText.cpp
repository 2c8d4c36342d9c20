/*
 * Turns a text file into a map from upper-cased key to value lines and answers lookups from it.
 * Create calls Read, which loads the bytes, ReadFromBytes decodes them and ReadFromText cuts the
 * lines into blocks. Lookups go through Find, on which FindString builds its joined text. Both
 * return references, so refilling the table ends those that point into its entries. The joined_
 * cache is not emptied with the table, so FindString checks it at each use.
 */
#include "resources/TGameText.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Stream.h"
#include "resources/FileHelpers.h"
#include "resources/Globals.h"
#include "resources/SectionFiles.h"
#include "resources/StringHelpers.h"
#include "resources/TextDecoding.h"

std::shared_ptr<TGameText> TGameText::Create(const String& fileName) {
    auto table = std::make_shared<TGameText>();
    table->Read(fileName);
    return table;
}

int TGameText::Read(const String& fileName) {
    clear();
    const String folder = Game ? Game->TextPath : String();
    std::unique_ptr<platform::Stream> stream = ccLoadFile(folder + fileName);
    // The table is already empty here, so a file that does not open leaves no entries, and the
    // result is still 0.
    if (!stream) return 0;
    stream->Seek(0);
    std::vector<uint8_t> bytes = stream->ReadBytes(static_cast<std::size_t>(stream->Size()));
    return ReadFromBytes(bytes, ccLowerDataPath(folder + fileName));
}

int TGameText::ReadFromBytes(const std::vector<uint8_t>& bytes, const String& file) {
    return ReadFromText(ccDecodeText(bytes), file);
}

int TGameText::ReadFromText(const String& text, const String& file) {
    clear();
    const std::vector<String> lines = ccSplitStringIntoLines(text);
    int i = 0;
    const int count = static_cast<int>(lines.size());
    while (i < count) {
        ccTestSectionHeader(u"TEXT", lines[static_cast<std::size_t>(i)], file);
        ++i;
        // Nothing else in the loop steps over the block's lines, so i has to come back pointing at
        // the next header.
        std::vector<String> block = ccLoadSectionArrayFromArray(lines, i);
        // A header with no key line under it (the last line, or another
        // header right after) adds nothing.
        if (block.empty()) continue;
        String key = ccUpper(block.front());
        // With the key line taken off, only values remain: "[TEXT]", "Play", "Jouer" gives PLAY
        // with the one line "Jouer".
        block.erase(block.begin());
        insert_or_assign(std::move(key), std::move(block));
    }
    return 0;
}

const std::vector<String>& TGameText::Find(std::u16string_view key) const {
    static const std::vector<String> none;
    auto found = find(ccUpperKey(key));
    return found == end() ? none : found->second;
}

namespace {

const String crlf = u"\r\n";

// Whether the text is the lines joined with CR LF, compared in place.
bool IsJoined(const String& text, const std::vector<String>& lines) {
    // Eats the text from the front: for lines A and B, "A", CR LF and "B" are removed in turn, and
    // anything left over means no match. A piece longer than the rest simply compares unequal.
    std::u16string_view rest = text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            if (rest.substr(0, crlf.size()) != crlf) return false;
            rest.remove_prefix(crlf.size());
        }
        if (rest.substr(0, lines[i].size()) != lines[i]) return false;
        rest.remove_prefix(lines[i].size());
    }
    return rest.empty();
}

}  // namespace

const String& TGameText::FindString(std::u16string_view key) const {
    static const String none;
    const std::vector<String>& lines = Find(key);
    if (lines.empty()) return none;
    if (lines.size() == 1) return lines.front();
    // A new key starts with an empty text, which cannot match two or more lines because their join
    // holds at least one CR LF, so the first request builds it. Adding other keys does not move
    // this string.
    String& text = joined_[ccUpperKey(key)];
    if (!IsJoined(text, lines)) {
        text.clear();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) text += crlf;
            text += lines[i];
        }
    }
    return text;
}

const String& ccGameText(std::u16string_view key) {
    static const String none;
    return GameText ? GameText->FindString(key) : none;
}
