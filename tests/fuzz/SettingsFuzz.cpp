// The settings files: the bytes as the framework settings file, as
// config.ini, as the defaults a crashed run's settings are rebuilt from,
// and through the single-line functions.
#include <array>

#include "FuzzSupport.h"
#include "core/TGame.h"
#include "core/Globals.h"
#include "resources/ConfigIni.h"
#include "resources/TIniFile.h"

namespace {

// The game settings are globals; each input starts from their defaults so
// that no input depends on the one before it.
void ResetConfigGlobals() {
    ShowTimer = 1;
    CurrentBackground = 0;
    ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 1;
    FirstRun = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FreshGame();
    ResetConfigGlobals();
    const std::string root = fuzz::Scratch();
    const String folder = platform::FromUtf8(root);

    Game->Ini->FileName = Game->IniFileName();
    fuzz::WriteInput(platform::ToUtf8(Game->Ini->FileName) + ".ini", data, size);
    Game->IniFill();
    Game->Ini->Load();
    Game->IniExtract();
    fuzz::Check(Game->SoundVolume >= 0 && Game->SoundVolume <= 100 && Game->MusicVolume >= 0 &&
                    Game->MusicVolume <= 100 && Game->FullScreen >= 0 && Game->FullScreen <= 1,
                "a ranged setting outside its range");
    // The file is written back at once with exactly the known keys.
    fuzz::Check(Game->Ini->Count() == 23, "the settings lost or gained a key");

    ConfigIni = std::make_shared<TIniFile>();
    ConfigIni->FileName = folder + u"config";
    fuzz::WriteInput(root + "config.ini", data, size);
    ConfigIniFill();
    ConfigIni->Load();
    ConfigIniExtract();

    ccReadIniLine(folder + u"config.ini", u"Profile Name");
    ccWriteIniLine(folder + u"config.ini", folder + u"copy.ini", u"Background", u"2");

    // A run that changed its settings and did not end cleanly: the file is
    // rebuilt from the defaults, keeping the profile name.
    fuzz::WriteInput(root + "data/default.ini", data, size);
    fuzz::WriteInput(root + "inichanged.dat", nullptr, 0);
    Game->CheckGoodExit();
    return 0;
}
