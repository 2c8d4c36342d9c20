/*
 * Ties the setting globals to named lines of one TIniFile through a single table, which both
 * directions walk. Filling rebuilds the lines from the globals, extracting copies lines back into
 * them, and updating fills and then saves.
 */
#include "resources/ConfigIni.h"

#include "resources/StringHelpers.h"
#include "resources/TIniFile.h"

std::shared_ptr<TIniFile> ConfigIni;

int ShowTimer = 1;
int CurrentBackground = 0;
int ShowTutorial1 = 1;
int ShowTutorial2 = 1;
int ShowTutorial3 = 1;
int ShowTutorial4 = 1;
int ShowTutorial5 = 1;
int FirstRun = 1;

namespace {

struct ConfigKey {
    const char16_t* name;
    int* value;
};

// File order of config.ini.
const ConfigKey kConfigKeys[] = {
    {u"ShowTimer", &ShowTimer},         {u"Background", &CurrentBackground},
    {u"ShowTutorial1", &ShowTutorial1}, {u"ShowTutorial2", &ShowTutorial2},
    {u"ShowTutorial3", &ShowTutorial3}, {u"ShowTutorial4", &ShowTutorial4},
    {u"ShowTutorial5", &ShowTutorial5}, {u"FirstRun", &FirstRun},
};

}  // namespace

int ConfigIniFill() {
    if (!ConfigIni) ConfigIni = std::make_shared<TIniFile>();
    ConfigIni->Clear();
    for (const ConfigKey& key : kConfigKeys) ConfigIni->Add(key.name, platform::FromInt(*key.value));
    return 0;
}

int ConfigIniExtract() {
    if (!ConfigIni) return 0;
    for (const TIniLine& line : ConfigIni->Lines) {
        for (const ConfigKey& key : kConfigKeys) {
            // Stored names are matched against the upper-cased key. A line with an unknown name is
            // passed over, a setting without a line keeps its present value, and of repeated names
            // the last wins.
            if (line.Name == ccUpper(key.name)) *key.value = ccStringToInt(line.Value);
        }
    }
    return 0;
}

int ConfigIniUpdate() {
    ConfigIniFill();
    ConfigIni->Save();
    return 0;
}
