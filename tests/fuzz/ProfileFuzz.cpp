// The profile file: the bytes as a player's "<name>.dat" in the profiles
// folder, read by every reader of that file. A profile read and written
// again must read back the same.
#include <cstring>
#include <functional>

#include "FuzzSupport.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TProfile.h"
#include "screens/TSaveData.h"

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

// The hooks the screens give every new QVProfile right after Create: the
// game's own profile reader and writer, the saved game inside. While the
// game has none, a profile's Load reads nothing; once it has, they are set
// here (the reader run once with ShouldLoadProgress 0, once with 1).
void InstallGameProfileHooks(QVProfile&) {}

// The game's profile, made and loaded as the title screen makes it.
void ReadGameProfile(const String& name) {
    std::shared_ptr<QVProfile> profile = QVProfile::Create(name);
    InstallGameProfileHooks(*profile);
    currentProfile = profile;
    profile->Load();
    fuzz::Check(profile->savedata != nullptr, "a profile without its saved-game record");
    currentProfile = nullptr;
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
