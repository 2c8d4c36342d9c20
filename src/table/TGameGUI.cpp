#include "table/TGameGUI.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "graphics/Globals.h"
#include "graphics/TParticleList.h"
#include "screens/Globals.h"
#include "table/Globals.h"
#include "table/TState.h"
#include "table/TableSound.h"

int TGameGUI::DoNotProcessLogic() const { return 0; }

int TGameGUI::InitFinishState() {
    states.StartFinished();
    // The table fills it with bursts while the finished flag holds.
    VictoryParticles = TParticleList::Create();
    vqPlayTableSound(u"applause");
    return 0;
}

int TGameGUI::BackToMenu() { return LeaveFor(TitleScreen); }

int TGameGUI::BackToSelectOpponent() { return LeaveFor(OpponentScreen); }

int TGameGUI::LeaveFor(const std::shared_ptr<TScreen>& destination) {
    if (!destination || !Game || !Game->GameFade) return 0;
    // A fade already running keeps going; only where it leads changes.
    Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
    Game->DestinationTScreen = destination;
    return 0;
}
