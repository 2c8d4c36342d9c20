/*
 * Decides whether a text can be a player name, and runs a folder's entries through that same test,
 * so a name listed from the folder also passes vqIsPlayerName.
 */
#include "resources/PlayerNames.h"

#include <string>

#include "core/OwnFiles.h"
#include "platform/Files.h"

const String& vqFileNameUnsafeChars() {
    static const String chars = u"\"|*\\/:;~?<>,+=%";
    return chars;
}

int vqIsPlayerName(const String& name) {
    if (name.empty() || name.size() > 10) return 0;
    if (name == u"." || name == u"..") return 0;
    if (name.find_first_not_of(u" \t") == String::npos) return 0;
    for (char16_t c : name) {
        const bool storable = (c >= 32 && c <= 126) || (c >= 160 && c <= 255);
        if (!storable || vqFileNameUnsafeChars().find(c) != String::npos) return 0;
    }
    return 1;
}

std::vector<String> vqListProfileNames(const String& folder) {
    std::vector<String> names;
    for (const std::string& entry : platform::ReadDir(platform::ToUtf8(folder))) {
        const std::size_t dot = entry.rfind('.');
        // The split is at the last dot, so "a.b.dat" gives "a.b". The compare starts at the dot
        // itself, so profileExtension has to carry it, and an entry without a dot is skipped.
        if (dot == std::string::npos || entry.compare(dot, std::string::npos, platform::ToUtf8(profileExtension)) != 0) continue;
        const String name = platform::FromUtf8(entry.substr(0, dot));
        if (vqIsPlayerName(name) == 1) names.push_back(name);
    }
    return names;
}

int vqCanListFolder(const String& folder) {
    return platform::FileType(platform::ToUtf8(folder)) == platform::FILETYPE_DIR ? 1 : 0;
}
