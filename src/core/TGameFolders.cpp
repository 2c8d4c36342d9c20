// Data folders and paths of the application object.
#include "core/DataFolders.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Files.h"

int TGame::SetDefaultPaths() {
    // Resolved once here, so that every path built on it, and every message
    // naming one, reads .../Resources/data/... rather than .../bin/../.
    if (DataInAppBundle == 1)
        DataPrefix = ccResolvedFolder(platform::FromUtf8(platform::ExecutableDir()) + u"/../Resources/");
    SetImagePath(DataPrefix + u"data/graphics");
    SetSoundPath(DataPrefix + u"data/sound");
    SetMusicPath(DataPrefix + u"data/music");
    SetSpeechPath(DataPrefix + u"data/speech");
    SetMenuPath(DataPrefix + u"data/menus");
    if (UseCorrectPath == 1)
        SetProfilePath(u"profiles");
    else
        SetProfilePath(DataPrefix + u"data/profiles");
    SetTextPath(DataPrefix + u"data/text");
    SetLevelsPath(DataPrefix + u"data/levels");
    return 0;
}

int TGame::SetSubPath(const String& path, int perUser) {
    SubPath = path.empty() ? String() : ccAddSlash(path);
    if (UseCorrectPath == 1) {
        const String relative = SubPath;
        const String userBase = ccAddSlash(ccGetMacProfileUserDataFolder());
        if (perUser != 0) {
            SubPath = userBase + relative;
        } else {
            // A shared folder is taken only when the game's folder already
            // exists there; with none on this platform the per-user one is used.
            const String shared = ccGetSharedUserDataFolder();
            SubPath = shared.empty() ? String() : ccAddSlash(shared) + relative;
            if (shared.empty() || ccFolderListable(SubPath) == 0) SubPath = userBase + ccAddSlash(path);
        }
        ApplySubPath();
    }
    // With no home folder there is no place for the log either.
    ccErrorPath = UseCorrectPath == 1 && ccGetMacProfileUserDataFolder().empty() ? String() : SubPath;
    return 0;
}

int TGame::SetSubPathWrapper(const String& path, int perUser) {
    SetDefaultPaths();
    return SetSubPath(path, perUser);
}

int TGame::ApplySubPath() { return SetProfilePath(SubPath + ProfilePath); }

int TGame::SetImagePath(const String& path) { ImagePath = ccAddSlash(path); return 0; }
int TGame::SetSoundPath(const String& path) { SoundPath = ccAddSlash(path); return 0; }
int TGame::SetMusicPath(const String& path) { MusicPath = ccAddSlash(path); return 0; }
int TGame::SetSpeechPath(const String& path) { SpeechPath = ccAddSlash(path); return 0; }
int TGame::SetMenuPath(const String& path) { MenuPath = ccAddSlash(path); return 0; }
int TGame::SetProfilePath(const String& path) { ProfilePath = ccAddSlash(path); return 0; }
int TGame::SetTextPath(const String& path) { TextPath = ccAddSlash(path); return 0; }
int TGame::SetLevelsPath(const String& path) { LevelsPath = ccAddSlash(path); return 0; }

String TGame::IniFileName() const {
    const std::string app = platform::ToUtf8(ccAppFileNonDebug());
    if (UseCorrectPath == 1) return SubPath + platform::FromUtf8(platform::StripExt(platform::StripDir(app)));
    return platform::FromUtf8(platform::StripExt(app));
}
