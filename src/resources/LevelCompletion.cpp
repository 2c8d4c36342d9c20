/*
 * Loads a level record into a new TIniFile owned by the caller and saves it at once; FileName is
 * set without the ".ini" used for reading.
 */
#include "resources/LevelCompletion.h"

#include <vector>

#include "resources/StringHelpers.h"
#include "resources/TIniFile.h"

std::unique_ptr<TIniFile> vqCreateCompletedIniFileObject(const String& file) {
    auto ini = std::make_unique<TIniFile>();
    ini->FileName = file;
    std::vector<String> lines;
    if (ccReadSettingsLines(file + u".ini", lines)) {
        for (const String& line : lines) ini->Add(ccIniFirstString(line), ccIniLastString(line));
    }
    ini->Save();
    return ini;
}
