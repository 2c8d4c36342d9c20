// The tutorial pages of a game. The tutorial overlay comes with the
// widgets; until then no page is made or shown.
#include "table/TGamePlay.h"

int TGamePlay::InitTutorials() { return 0; }

int TGamePlay::ShowTutorialPage(int page) {
    (void)page;
    return 0;
}

int TGamePlay::LogicTutorial() { return 0; }

int TGamePlay::DrawTutorial() const { return 0; }
