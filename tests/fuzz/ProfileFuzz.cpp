// The profile file: the bytes as a player's "<name>.dat" in the profiles
// folder, read by every reader of that file. A profile read and written
// again must read back the same.
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TProfile.h"
#include "resources/TSaveData.h"
#include "screens/NameEntry.h"
#include "screens/ProfileFile.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"

namespace {

bool SameRecord(const TProfile& a, const TProfile& b) {
    return a.CurrentLevel == b.CurrentLevel && a.LockedLevel == b.LockedLevel && a.Score == b.Score &&
           a.Lives == b.Lives && a.Kills == b.Kills &&
           std::memcmp(&a.TimeTaken, &b.TimeTaken, sizeof a.TimeTaken) == 0 && a.Difficulty == b.Difficulty &&
           a.TipsFlag == b.TipsFlag && a.InstructionsFlag == b.InstructionsFlag && a.HintsShown == b.HintsShown;
}

void ReadFrameworkProfile(const String& name) {
    std::shared_ptr<TProfile> profile = TProfile::Create(name);
    if (profile->Load() != 1) return;
    profile->Save();
    std::shared_ptr<TProfile> again = TProfile::Create(name);
    again->Load();
    fuzz::Check(SameRecord(*profile, *again), "the profile read back differs from the profile written");
}

// The game's profile, made as the title makes it (with the game's own
// profile reader and writer, the saved game inside) and loaded twice: as
// the title loads it, and as a continued game loads it into the table. A
// saved game the table took is written out again; that file must be sound
// and come back byte for byte through another load and save.
void ReadGameProfile(const String& name) {
    const std::string path = fuzz::Scratch() + platform::ToUtf8(name) + ".dat";
    const std::optional<std::vector<uint8_t>> input = platform::ReadWholeFile(path);
    for (int continued : {0, 1}) {
        if (input) fuzz::Check(platform::WriteFileAtomic(path, *input), "the input could not be written back");
        ShouldLoadProgress = continued;
        // A continued game is read into a table set up as the table screen
        // sets it up.
        if (continued == 1) {
            gameplay.Clear();
            gameplay.Init();
        }
        std::shared_ptr<QVProfile> profile = vqMakeProfile(name);
        currentProfile = profile;
        const int loaded = profile->Load();
        fuzz::Check(profile->savedata != nullptr, "a profile without its saved-game record");
        if (continued == 1 && loaded == 1 && profile->savedata->hasSavedProgress != 0) {
            profile->Save();
            const std::optional<std::vector<uint8_t>> written = platform::ReadWholeFile(path);
            fuzz::Check(written.has_value(), "the saved profile cannot be read");
            platform::MemoryStream stream(*written);
            TProfileFile file;
            fuzz::Check(vqReadProfileFile(stream, file).empty(), "the table's own saved game reads back as damaged");
            profile->Load();
            profile->Save();
            fuzz::Check(platform::ReadWholeFile(path) == written, "a saved game changes when loaded and saved again");
        }
        currentProfile = nullptr;
    }
    ShouldLoadProgress = 0;
}

struct ProfileReader {
    const char* what;
    std::function<void(const String&)> read;
};

const ProfileReader readers[] = {
    {"framework profile", ReadFrameworkProfile},
    {"game profile", ReadGameProfile},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FreshGame();
    for (const ProfileReader& reader : readers) {
        fuzz::WriteInput(fuzz::Scratch() + "Anna.dat", data, size);
        fuzz::Reported([&] { reader.read(u"Anna"); });
    }
    return 0;
}
