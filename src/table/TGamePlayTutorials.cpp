// The tutorial pages of a game, shown the first time a player meets what
// they explain: the throw, the hold, the entry of a score, the six-dice game
// and the end of the first turn. The first three are notes beside the play
// that go away by themselves; the last two stop the game until closed.
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/StringHelpers.h"
#include "resources/TSaveData.h"
#include "table/TGamePlay.h"
#include "widgets/QVTutorial.h"
#include "widgets/TMenu.h"

namespace {

constexpr int numTutorials = 5;
// Where the close button of the two pages that stop the game stands.
constexpr float closeTop4 = 412.0f;
constexpr float closeTop5 = 345.0f;

// Whether the page is still to be shown: its flag in the settings, as the
// current profile's saved-game record answers it.
bool TutorialEnabled(int page) {
    if (currentProfile && currentProfile->savedata) return currentProfile->savedata->IsTutorialEnabled(page) != 0;
    return TSaveData().IsTutorialEnabled(page) != 0;
}

}  // namespace

std::shared_ptr<QVTutorial>& TGamePlay::Tutorial(int page) {
    static std::shared_ptr<QVTutorial> none;
    switch (page) {
        case 1: return tutorial1;
        case 2: return tutorial2;
        case 3: return tutorial3;
        case 4: return tutorial4;
        case 5: return tutorial5;
        default: return none;
    }
}

const std::shared_ptr<QVTutorial>& TGamePlay::Tutorial(int page) const {
    return const_cast<TGamePlay*>(this)->Tutorial(page);
}

int TGamePlay::InitTutorials() {
    bool any = false;
    for (int page = 1; page <= numTutorials; ++page) any = any || TutorialEnabled(page);
    for (int page = 1; page <= numTutorials; ++page) {
        std::shared_ptr<QVTutorial>& tutorial = Tutorial(page);
        tutorial = nullptr;
        if (!any) continue;
        tutorial = std::make_shared<QVTutorial>();
        tutorial->isActive = 0;
        if (!TutorialEnabled(page)) continue;
        tutorial->Init(0, 1, u"tutorial" + ccIntToString(page), String());
        // Every page is a whole screen laid over the table.
        tutorial->posx = 0;
        tutorial->posy = 0;
        if (page <= 3) {
            // These carry no buttons; the game itself ends them.
            tutorial->menu = nullptr;
        } else if (tutorial->menu) {
            if (const auto close = tutorial->menu->FindButton(u"tutclose")) close->y = page == 4 ? closeTop4 : closeTop5;
        }
    }
    return 0;
}

int TGamePlay::ShowTutorialPage(int page) {
    const std::shared_ptr<QVTutorial>& tutorial = Tutorial(page);
    if (!tutorial) return 0;
    tutorial->showThisTutorial = 1;
    tutorial->Logic();
    return 0;
}

int TGamePlay::LogicTutorial() {
    // A page that was never set up counts as closed.
    auto closed = [this](int page) { return !Tutorial(page) || Tutorial(page)->isActive == 0; };
    if (ShowTutorial4 != 0 && IsBrenno() != 0) {
        ShowTutorialPage(4);
        if (closed(4)) {
            ShowTutorial4 = 0;
            ConfigIniUpdate();
        }
        return 1;
    }
    if (ShowTutorial1 != 0) {
        ShowTutorialPage(1);
        return 0;
    }
    if (ShowTutorial5 != 0 && ShowTutorial2 == 0 && ShowTutorial3 == 0) {
        ShowTutorialPage(5);
        if (!closed(5)) return 1;
        // The first turn is over: no more notes, and the dice leave.
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial5 = 0;
        ConfigIniUpdate();
        for (int i = 0; i < NumDiceInPlay(); ++i)
            if (dice[i]) dice[i]->StartFlyOffScreen();
        return 1;
    }
    return 0;
}

int TGamePlay::DrawTutorial() const {
    for (int page = 1; page <= numTutorials; ++page) {
        if (!TutorialEnabled(page)) continue;
        const std::shared_ptr<QVTutorial>& tutorial = Tutorial(page);
        if (tutorial && tutorial->showThisTutorial == 1) tutorial->Draw();
    }
    return 0;
}
