// The least profile file until table play brings the saved game: the tag,
// the flag and the end tag.
#include <string>

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Files.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "screens/ProfileFile.h"
#include "screens/TSaveData.h"

namespace {
std::string FilePath() { return platform::ToUtf8(Game->ProfilePath + currentProfile->Name + u".dat"); }
}  // namespace

int SaveProfile() {
    if (!currentProfile || !currentProfile->savedata) return 1;
    // The flag is reduced to 0 or 1 so that one byte holds it: a flag of 5 is stored as 1, which
    // gives 1 0 0 0, 1 0 0 0, 2 0 0 0.
    std::string bytes = {1, 0, 0, 0, static_cast<char>(currentProfile->savedata->hasSavedProgress != 0), 0, 0, 0,
                         2, 0, 0, 0};
    platform::WriteFileAtomic(FilePath(), bytes);
    return 1;
}

int LoadProfile() {
    if (!currentProfile || !currentProfile->savedata) return 0;
    auto bytes = platform::ReadWholeFile(FilePath());
    if (!bytes) {
        currentProfile->Save();
        return 0;
    }
    // Eight bytes reach past the flag at offset 4, so the read below stays in range. A shorter
    // file or another first byte leaves the record as it was.
    if (bytes->size() < 8 || (*bytes)[0] != 1) return 0;
    currentProfile->savedata->hasSavedProgress = (*bytes)[4];
    return 1;
}

int CustomDeleteProfile(QVPlayerManager* manager) {
    (void)manager;
    return 0;
}
