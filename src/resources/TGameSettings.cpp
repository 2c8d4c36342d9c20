// The application object's framework settings file and its crash markers,
// read and written through the settings-file type.
#include <algorithm>
#include <vector>

#include "core/DataFolders.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "resources/StringHelpers.h"
#include "resources/TIniFile.h"

namespace {

enum class Kind { Text, Int };

struct SettingKey {
    const char16_t* name;
    Kind kind;
    int TGame::*number;
    String TGame::*text;
    // A hand-edited file may hold anything; values the game can only use in
    // a range are brought into it as they are read (min > max: no range).
    int min = 1;
    int max = 0;
};

// The order in which the keys stand in the file.
const SettingKey kSettingKeys[] = {
    {u"Version No", Kind::Text, nullptr, &TGame::VersionNumber},
    {u"Full Screen", Kind::Int, &TGame::FullScreen, nullptr, 0, 1},
    {u"Sound", Kind::Int, &TGame::Sound, nullptr, 0, 1},
    {u"Music", Kind::Int, &TGame::Music, nullptr, 0, 1},
    {u"Speech", Kind::Int, &TGame::Speech, nullptr, 0, 1},
    {u"Sound Volume", Kind::Int, &TGame::SoundVolume, nullptr, 0, 100},
    {u"Music Volume", Kind::Int, &TGame::MusicVolume, nullptr, 0, 100},
    {u"Speech Volume", Kind::Int, &TGame::SpeechVolume, nullptr, 0, 100},
    {u"Fade", Kind::Int, &TGame::Fade, nullptr, 0, 1},
    {u"Particles", Kind::Int, &TGame::Particles, nullptr, 0, 100},
    {u"Portal Splash", Kind::Int, &TGame::PortalSplash, nullptr},
    {u"Portal Splash2", Kind::Int, &TGame::PortalSplash2, nullptr},
    {u"Intro", Kind::Int, &TGame::IntroShow, nullptr},
    {u"VSync", Kind::Int, &TGame::VSync, nullptr, 0, 1},
    {u"Driver", Kind::Int, &TGame::Driver, nullptr},
    {u"Sound Driver", Kind::Text, nullptr, &TGame::SoundDriver},
    {u"Full Screen Process Priority", Kind::Int, &TGame::FullScreenProcess, nullptr},
    {u"Full Screen Thread Priority", Kind::Int, &TGame::FullScreenThread, nullptr},
    {u"Windowed Process Priority", Kind::Int, &TGame::WindowedProcess, nullptr},
    {u"Windowed Thread Priority", Kind::Int, &TGame::WindowedThread, nullptr},
    {u"Profile Name", Kind::Text, nullptr, &TGame::ProfileName},
    {u"Region", Kind::Int, &TGame::Region, nullptr},
    {u"Sub-Region", Kind::Int, &TGame::SubRegion, nullptr},
};

int ClampToKey(const SettingKey& key, int value) {
    return key.min <= key.max ? std::clamp(value, key.min, key.max) : value;
}

// An empty marker file, written whole or not at all.
void WriteMarker(const String& path) {
    platform::WriteFileAtomic(platform::ToUtf8(path), std::string());
    ccShareFileOSX(path);
}

}  // namespace

int TGame::IniFill() {
    Ini->Clear();
    for (const SettingKey& key : kSettingKeys) {
        if (key.text == &TGame::VersionNumber)
            Ini->Add(key.name, VERSION_NO);
        else if (key.kind == Kind::Text)
            Ini->Add(key.name, this->*key.text);
        else
            Ini->Add(key.name, platform::FromInt(this->*key.number));
    }
    return 0;
}

int TGame::IniExtract() {
    for (const TIniLine& line : Ini->Lines) {
        for (const SettingKey& key : kSettingKeys) {
            if (line.Name != ccUpper(key.name)) continue;
            if (key.kind == Kind::Text)
                this->*key.text = line.Value;
            else
                this->*key.number = ClampToKey(key, ccStringToInt(line.Value));
        }
    }
    return 0;
}

int TGame::IniUpdate(int mark) {
    IniFill();
    Ini->Save();
    if (mark != 0) WriteMarker(SubPath + iniChangedFileName);
    return 0;
}

int TGame::MakeGoodExit() {
    if (!Game) return 0;
    WriteMarker(Game->SubPath + goodExitFileName);
    return 0;
}

int TGame::CheckGoodExit() {
    // Without a home folder there is no data folder to look in.
    if (UseCorrectPath == 1 && ccGetMacProfileUserDataFolder().empty()) return 0;
    const String goodExit = SubPath + goodExitFileName;
    const String changed = SubPath + iniChangedFileName;
    const auto fileExists = [](const String& path) {
        return platform::FileType(platform::ToUtf8(path)) == platform::FILETYPE_FILE;
    };
    if (fileExists(goodExit)) {
        platform::DeleteFile(platform::ToUtf8(goodExit));
    } else if (fileExists(changed)) {
        // The last run changed its settings and then did not end cleanly, so
        // the settings are suspect: rebuild them from the defaults, keeping
        // only the player's profile name. The new file is made whole before
        // it replaces the old one, and nothing changes when the defaults
        // cannot be read.
        const String settings = IniFileName() + iniExtension;
        const String profile = ccReadIniLine(settings, u"profile name");
        std::vector<String> lines;
        if (ccReadByteLines(DataPrefix + u"data/default.ini", lines)) {
            const String key = u"PROFILE NAME";
            bool found = false;
            for (String& line : lines) {
                if (ccUpper(ccIniFirstString(line)) == key) {
                    line = key + u"=" + profile;
                    found = true;
                }
            }
            if (!found) lines.push_back(key + u"=" + profile);
            if (ccWriteByteLines(settings, lines)) {
                ccShareFileOSX(settings);
                platform::Alert(GAMENAME, u"Default ini file restored!");
            }
        }
    }
    platform::DeleteFile(platform::ToUtf8(changed));
    return 0;
}
