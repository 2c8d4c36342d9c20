#pragma once
// The game's wording: gametext.txt of the text folder, read once, looked
// up by an English key phrase in any letter case. The file is a sequence
// of "[TEXT]" blocks: the header, a key line, then value lines up to the
// next line that starts with "[".
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/String.h"

class TGameText : public std::map<String, std::vector<String>> {
public:
    static std::shared_ptr<TGameText> Create(const String& fileName);

    // Empties the table and fills it from TextPath + fileName; a later
    // block wins over an earlier one with the same key.
    int Read(const String& fileName);
    // Fills the table from the bytes of a text file (a byte-order mark
    // selects UTF-8 or UTF-16, else one character per byte). A block
    // without its header ends the program, naming file when it is given.
    int ReadFromBytes(const std::vector<uint8_t>& bytes, const String& file = String());
    // Fills the table from the decoded text of such a file.
    int ReadFromText(const String& text, const String& file = String());

    // The value lines of the key; none when it is absent.
    const std::vector<String>& Find(std::u16string_view key) const;
    // The value lines joined with CR LF; empty when the key is absent.
    // Screens ask for their wording every frame, so this builds nothing
    // once a key has been asked for: a one-line entry is its stored line,
    // and the joined text of a longer one is kept. The text stays valid
    // while the table lives and its entry is left as it is.
    const String& FindString(std::u16string_view key) const;

private:
    // Joined texts of the entries of several lines, by upper-cased key,
    // made when first asked for and made again when the entry changed.
    mutable std::map<String, String> joined_;
};

// GameText->FindString(key), or the empty text before the table exists.
const String& ccGameText(std::u16string_view key);
