#include "resources/QVProfile.h"

#include "resources/PlayerNames.h"
#include "resources/TSaveData.h"

std::shared_ptr<QVProfile> QVProfile::Create(const String& name) {
    auto profile = std::make_shared<QVProfile>();
    profile->TProfile::Init(name);
    profile->savedata = TSaveData::Create();
    return profile;
}

// A name that is no player name never becomes a file: a profile made
// before a player was chosen has an empty one.
int QVProfile::Save() {
    if (SaveFunction && vqIsPlayerName(Name) == 1) SaveFunction();
    return 0;
}

int QVProfile::Load() { return LoadFunction && vqIsPlayerName(Name) == 1 ? LoadFunction() : 0; }
