#include "resources/QVProfile.h"

#include "screens/TSaveData.h"

std::shared_ptr<QVProfile> QVProfile::Create(const String& name) {
    auto profile = std::make_shared<QVProfile>();
    profile->TProfile::Init(name);
    profile->savedata = TSaveData::Create();
    return profile;
}

int QVProfile::Save() {
    if (SaveFunction) SaveFunction();
    return 0;
}

int QVProfile::Load() { return LoadFunction ? LoadFunction() : 0; }
