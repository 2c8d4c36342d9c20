/*
 * Picks the next level's file by number and keeps the record of finished levels.
 * vqAddLevelAsCompleted reads the record afresh on each call through
 * vqCreateCompletedIniFileObject, changes it in memory and saves it; creating the object here does
 * not save.
 */
#include "resources/LevelRecords.h"

#include <vector>

#include "core/TextPadding.h"
#include "platform/Files.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"
#include "resources/TIniFile.h"

namespace {

String BareName(const String& path) {
    return platform::FromUtf8(platform::StripExt(platform::StripDir(platform::ToUtf8(path))));
}

}  // namespace

String vqGetNextLevelFileName(const String& current, const String& folder, const String& extension,
                              int levelCount, const String& first) {
    const int number = ccStringToInt(BareName(current));
    // With 50 levels, number 7 tries level 8, while 50 goes back to the first. A name that gives
    // no positive number, or a next file that does not exist, also leads to the first.
    if (number > 0 && number < levelCount) {
        const String candidate =
            folder + ccPadWithZeros(platform::FromInt(number + 1), 3) + u"." + extension;
        if (ccFileExists(candidate) != 0) return candidate;
    }
    return folder + first + u"." + extension;
}

std::shared_ptr<TIniFile> vqCreateCompletedIniFileObject(const String& file) {
    auto record = std::make_shared<TIniFile>();
    record->FileName = file;
    std::vector<String> lines;
    if (ccReadSettingsLines(file + u".ini", lines))
        for (const String& line : lines) record->Add(ccIniFirstString(line), ccIniLastString(line));
    return record;
}

int vqAddLevelAsCompleted(const String& file, const String& level, const String& value) {
    const String key = BareName(level);
    const String name = ccUpper(key);
    std::shared_ptr<TIniFile> record = vqCreateCompletedIniFileObject(file);
    std::vector<TIniLine>& lines = record->Lines;
    for (auto it = lines.begin(); it != lines.end();) {
        if (it->Name != name) {
            ++it;
            continue;
        }
        // The first value recorded for a level stands.
        if (it->Value != value) return 0;
        // Entries with the same value are taken out and one is added at the end, so repeats shrink
        // to a single line; erase returns the next valid iterator.
        it = lines.erase(it);
    }
    record->Add(key, value);
    record->Save();
    return 0;
}
