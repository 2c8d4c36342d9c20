#pragma once
// The game's profile: its save and load only call the two hooks that the
// screens set to the writer and reader of the game's own profile file, and
// it carries the profile's saved-game record.
#include <functional>
#include <memory>

#include "resources/TProfile.h"

class TSaveData;

class QVProfile : public TProfile {
public:
    std::function<int()> SaveFunction;
    std::function<int()> LoadFunction;
    std::shared_ptr<TSaveData> savedata;

    // Init'ed with the name and given a fresh saved-game record; the
    // record's CreateUserFunction is not called.
    static std::shared_ptr<QVProfile> Create(const String& name);
    // Calls SaveFunction when set and the name is a player name; 0.
    int Save() override;
    // LoadFunction's result when set and the name is a player name, else 0.
    int Load() override;
};
