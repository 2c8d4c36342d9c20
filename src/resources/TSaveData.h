#pragma once
// The saved-game record of one profile: whether the profile's file holds a
// game in progress, and whether a tutorial page is still to be shown.
#include <memory>

// Nothing creates one; the record's reference to it stays null.
class TProgressSave {};

class TSaveData {
public:
    std::shared_ptr<TProgressSave> saveProgress;
    int hasSavedProgress = 0;

    static std::shared_ptr<TSaveData> Create();
    int DoesProgressSaveExist() const { return hasSavedProgress; }
    // The show flag of tutorial page 1 to 5; 1 for any other number.
    int IsTutorialEnabled(int page) const;
};
