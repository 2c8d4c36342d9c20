// The table object: construction, the set-up of a game and the small
// queries the dice, the card and the seats ask.
#include "table/TGamePlay.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "graphics/TGameImage.h"
#include "resources/ConfigIni.h"
#include "table/Globals.h"
#include "table/TState.h"
#include "widgets/TMenu.h"

namespace {

// The game-over menu's column starts here, on its panel.
constexpr float gameOverMenuTop = 460.0f;

}  // namespace

TGamePlay::TGamePlay()
    : pleaseEnterX(static_cast<float>(ScreenWidth + 100)),
      playerinput(std::make_unique<TPlayerInput>()),
      vevidu(std::make_unique<TVeviduNormal>()),
      veviduBrenno(std::make_unique<TVeviduBrenno>()),
      computerAInormal(TComputerAINormal::Create()),
      computerAIBrenno(TComputerAIBrenno::Create()) {}

TGamePlay::~TGamePlay() = default;

int TGamePlay::Clear() {
    scorecard.reset();
    playerMadeAThrow = 0;
    numThrows = 0;
    for (auto& die : dice) die.reset();
    pleaseEnterX = static_cast<float>(ScreenWidth + 100);
    pleaseEnterSpeed = 0.0f;
    holdPosition.fill(-1);
    holdingDice = -1;
    numPlayers = 0;
    currentPlayer = 0;
    state = stateStartShowUsers;
    showSwitchUserMessage = 0;
    switchedUserCounter.Clear();
    generalCounter.Clear();
    currentMode = modeNormal;
    // The seats are made once; names, human flags and computer levels
    // carry over to every later game.
    if (!players[0]) {
        for (auto& player : players) player = std::make_unique<TPlayer>();
    }
    p1 = p2 = p3 = p4 = 0;
    return 0;
}

int TGamePlay::Init() {
    InitBackground();
    numDice = currentMode != modeNormal ? 6 : 5;
    pleaseEnterX = static_cast<float>(ScreenWidth + 100);
    pleaseEnterSpeed = 0.0f;
    playerMadeAThrow = 0;
    currentPlayer = 0;
    numThrows = 0;
    holdingDice = -1;
    showSwitchUserMessage = 0;
    states.stateFinished = 0;
    generalCounter.Clear();

    scorecard = std::make_unique<TScoreCard>();
    scorecard->Clear();
    for (auto& player : players)
        if (player) player->score = 0;
    scorecard->posx = 5;
    scorecard->posy = currentMode == modeBrenno ? 8 : 42;

    for (auto& die : dice) die = std::make_unique<TDie>();
    holdPosition.fill(-1);

    // Play again (also Enter and Space), choose opponents, back to the title.
    GameOverMenu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    GameOverMenu->AddNew(u"playagain", u"playagainMO", String(), 0, 0, 1)->OKButton = 1;
    GameOverMenu->AddNew(u"selectopponents", u"selectopponentsMO", String(), 0, 0, 1);
    GameOverMenu->AddNew(u"exittomenu", u"exittomenuMO", String(), 0, 0, 1);
    GameOverMenu->Centre();
    GameOverMenu->SetY(gameOverMenuTop);

    // The first of the opening's three stages.
    generalCounter.Clear();
    generalCounter.Init(1000, 0, 0, 0, 0);
    generalCounter.Start();
    InitTutorials();

    state = stateStartShowUsers;
    bonusCounter = 0.0f;
    bonusMessageStage = 0;
    states.disableButtons = 0;
    // The first turn starts as clean as one after a turn switch, whatever
    // the last game's last turn left.
    hasThrownThisRound = 0;
    waitWithSwitch = 0;
    jokerEnabled = 0;
    cannotThrow = 0;
    AIwaitCounter.Clear();
    // Nothing a computer player decided in an abandoned game carries over.
    computerAInormal->ResetForNewGame();
    computerAIBrenno->ResetForNewGame();
    throwGlow = QVGlow::Create(0.3f, 0.3f, 0.0f, 360.0f, 0);
    for (int seat = 0; seat < std::clamp(numPlayers, 0, numSeats); ++seat)
        if (players[seat]) players[seat]->extraThrows = 0;
    // Building the table took time that must not come back as a burst of
    // catch-up ticks.
    if (Game && Game->FixedRateLogic) Game->FixedRateLogic->Init();
    return 0;
}

int TGamePlay::AllowThrow() const {
    // The dice count too: a throw started while a die flies to or from its
    // slot would send that die to a new spot, where it would end up held
    // on the table or with its slot shared.
    // Before the turn's first throw the count is 0 (see StartThrow).
    const bool throwsLeft = numThrows < maxThrows || hasThrownThisRound == 0;
    return state == stateWaitForPlayer && throwsLeft && scorecard &&
                   scorecard->isEnteringScore == 0 && cannotThrow == 0 && IsDieInFlight() == 0
               ? 1
               : 0;
}

int TGamePlay::GetFreeHoldPosition() const {
    for (int slot = 0; slot < numHoldSlots; ++slot)
        if (holdPosition[slot] == -1) return slot;
    return -1;
}

int TGamePlay::IsBrenno() const { return currentMode == modeBrenno ? 1 : 0; }

int TGamePlay::IsGameReadyForComputer() const {
    if (scorecard && scorecard->isEnteringScore != 0) return 0;
    if (IsDieInFlight() != 0) return 0;
    return ShowTutorial5 == 0 ? 1 : 0;
}

int TGamePlay::GetNumHeldDice() const {
    int held = 0;
    for (int i = 0; i < NumDiceInPlay(); ++i) {
        const auto& die = dice[i];
        if (die && (die->state == TDie::stateHeld || die->state == TDie::stateFlyToHeld)) ++held;
    }
    return held;
}

int TGamePlay::NumDiceInPlay() const { return std::clamp(numDice, 0, maxDice); }

int TGamePlay::IsDieInFlight() const {
    for (int i = 0; i < NumDiceInPlay(); ++i) {
        const auto& die = dice[i];
        if (die && (die->state == TDie::stateInThrow || die->state == TDie::stateFlyToHeld))
            return 1;
    }
    return 0;
}

TPlayer* TGamePlay::CurrentSeat() const {
    if (currentPlayer < 0 || currentPlayer >= numSeats) return nullptr;
    return players[currentPlayer].get();
}
