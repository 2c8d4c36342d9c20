#pragma once
// The game's player manager. It works on the game's own current profile
// (currentProfile) instead of the framework's, selects it whenever the list
// is filled, and handles its child dialogs' results itself: a created
// player becomes current and is selected, and the dialog stays open for the
// player to accept; a confirmed delete removes the profile file and tells
// the hook.
#include "screens/TPlayerManager.h"

class QVPlayerManager : public TPlayerManager {
public:
    using DeleteHook = int (*)(QVPlayerManager* manager);

    DeleteHook CustomDeleteFunction = nullptr;  // after a profile file was deleted

    // As the framework's, with the buttons' own pictures; the last
    // argument is not used.
    static std::shared_ptr<QVPlayerManager> Create(const String& caption, std::shared_ptr<platform::Image> background,
                                                   int width, int px, int py, int limit, const String& unused);

    int FillList() override;
    int Manage() override;

protected:
    TProfile* CurrentPlayer() const override;
};
