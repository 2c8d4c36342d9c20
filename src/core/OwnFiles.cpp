/*
 * Clears away the temporaries of interrupted saves while sparing files the game does not
 * recognise. ccRemoveLeftoverTemporaries sweeps the data folder and then the profiles folder, with
 * a name test for each. The profile test builds the endings of kept copies with ccDamagedCopyName,
 * so numbering and recognition stay in step.
 */
#include "core/OwnFiles.h"

#include <string>

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Files.h"

namespace {

const String damagedExtension = u".damaged";

// Leaves text untouched on a mismatch; the length test comes first because the unsigned
// subtraction would wrap on a shorter text.
bool CutEnd(String& text, const String& end) {
    if (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0) return false;
    text.resize(text.size() - end.size());
    return true;
}

// Cuts a copy's ".damaged" or ".damaged-<n>" (n from 2 to the last number
// a copy takes, written as ccDamagedCopyName writes it) from the end.
bool CutDamagedMark(String& name) {
    const std::size_t mark = name.rfind(damagedExtension);
    if (mark == String::npos) return false;
    const String rest = name.substr(mark + damagedExtension.size());
    for (int number = 1; number <= maxDamagedCopies; ++number) {
        // For "p1.dat.damaged-2" rest is "-2", which number 2 matches. "-1", "-02" and "-100"
        // match no number, so such names keep their ending.
        if (rest == ccDamagedCopyName(String(), number).substr(damagedExtension.size())) {
            name.resize(mark);
            return true;
        }
    }
    return false;
}

}  // namespace

String ccDamagedCopyName(const String& profileFileName, int number) {
    String name = profileFileName + damagedExtension;
    if (number > 1) name += u"-" + platform::FromUtf8(std::to_string(number));
    return name;
}

namespace {

bool IsDataFolderFile(const String& name, const String& settingsStem) {
    for (const String& own : {errorLogFileName, logFileName, goodExitFileName, iniChangedFileName,
                              settingsStem + iniExtension, configFileStem + iniExtension})
        if (name == own) return true;
    return false;
}

bool IsProfilesFolderFile(const String& name, const std::function<bool(const String&)>& isPlayerName) {
    for (const String& list : {highScoreNormalList, highScoreBrennoList})
        if (name == list + highScoreExtension) return true;
    String stem = name;
    // The result is ignored since a plain profile has no mark: "p1.dat.damaged-2" and "p1.dat"
    // both reach isPlayerName as "p1".
    CutDamagedMark(stem);
    return CutEnd(stem, profileExtension) && isPlayerName(stem);
}

}  // namespace

int ccRemoveLeftoverTemporaries(const std::function<bool(const String&)>& isPlayerName) {
    // Both folders come from the application object, so before it exists nothing is removed.
    if (!Game) return 0;
    const String settingsStem = platform::FromUtf8(platform::StripDir(platform::ToUtf8(Game->IniFileName())));
    int removed = platform::RemoveLeftoverTemporaries(platform::ToUtf8(Game->SubPath), [&](const std::string& name) {
        return IsDataFolderFile(platform::FromUtf8(name), settingsStem);
    });
    removed += platform::RemoveLeftoverTemporaries(platform::ToUtf8(Game->ProfilePath), [&](const std::string& name) {
        return IsProfilesFolderFile(platform::FromUtf8(name), isPlayerName);
    });
    return removed;
}
