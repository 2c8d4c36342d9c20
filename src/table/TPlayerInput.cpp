#include "table/TPlayerInput.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/QVMouse.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"

namespace {

int PointerX() { return zmouse ? zmouse->x : 0; }
int PointerY() { return zmouse ? zmouse->y : 0; }

}  // namespace

int TPlayerInput::Logic() {
    gameplay.playerMadeAThrow = 0;
    mouseAboveThrowButton = CheckIfMouseIsAboveThrowButton();
    mouseAboveADice = CheckIfMouseIsAboveADice();
    CheckMouseAboveScoreCard();
    if (zmouse && zmouse->LeftClick() == 1) CheckMouseClick();
    // Asked every tick, so a press while no throw is allowed is used up
    // rather than kept for later.
    if (KeyHit(throwKey) == 1 && gameplay.AllowThrow() == 1) gameplay.playerMadeAThrow = 1;
    return 0;
}

int TPlayerInput::CheckMouseAboveScoreCard() {
    mouseAboveScoreCard = 0;
    TScoreCard* card = gameplay.scorecard.get();
    if (!card) return 0;
    card->showScore = 0;
    card->showdescription = 0;
    const int height = gameplay.IsBrenno() ? TScoreCard::cardHeightBrenno : TScoreCard::cardHeightNormal;
    const int x = PointerX(), y = PointerY();
    if (x > card->posx && x < card->posx + TScoreCard::cardWidth && y > card->posy &&
        y < card->posy + height) {
        card->DoMouseAbove(x, y);
        mouseAboveScoreCard = 1;
    }
    return 0;
}

int TPlayerInput::CheckMouseClick() {
    if (mouseAboveThrowButton != 0) {
        // A click on the button never reaches what lies under it.
        if (gameplay.AllowThrow() == 1) gameplay.playerMadeAThrow = 1;
        return 0;
    }
    if (mouseAboveADice >= 0) {
        gameplay.holdingDice = mouseAboveADice;
        return 0;
    }
    // The card takes a click only once the dice have come to rest: while
    // they roll, or die 0 flies to or from its slot, every category reads
    // 0 and the click would enter 0 for nothing.
    const bool diceAtRest =
        gameplay.state == TGamePlay::stateWaitForPlayer && gameplay.IsDieInFlight() == 0;
    if (mouseAboveScoreCard != 0 && gameplay.hasThrownThisRound != 0 &&
        gameplay.bonusCounter == 0.0f && diceAtRest && gameplay.scorecard)
        gameplay.scorecard->PlayerClickedMouse(PointerX(), PointerY());
    return 0;
}

int TPlayerInput::CheckIfMouseIsAboveThrowButton() const {
    const auto button = imagesGameplay->Find(u"throw1");
    if (!button) return 0;
    const int half = button->w / 2;
    const int x = PointerX(), y = PointerY();
    return x > throwButtonX - half && x < throwButtonX + half && y > throwButtonY - half &&
                   y < throwButtonY + half
               ? 1
               : 0;
}

int TPlayerInput::CheckIfMouseIsAboveADice() const {
    // No die has a face before the first throw of the game.
    if (!gameplay.dice[0] || !gameplay.dice[0]->image) return -1;
    const float x = static_cast<float>(PointerX());
    const float y = static_cast<float>(PointerY());
    for (int i = 0; i < gameplay.NumDiceInPlay(); ++i) {
        const auto& die = gameplay.dice[i];
        if (!die || !die->image) continue;
        const float half = static_cast<float>(die->image->w / 2);
        if (x > die->x - half && x < die->x + half && y > die->y - half && y < die->y + half)
            return i;
    }
    return -1;
}
