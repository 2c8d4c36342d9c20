/*
 * Carries out a computer seat's clicks on the shared table and answers the questions both variants
 * ask about its dice. The scans run over the dice in play and treat a null slot as no die. Holds
 * go through ccComputerHoldDie, so the larger helpers count a die as sent once its flight has
 * begun. Nothing is kept between calls.
 */
#include "table/ComputerPlayerSteps.h"

namespace {

int DiceInPlay() { return gameplay.NumDiceInPlay(); }

const TDie* DieInPlay(int index) { return gameplay.dice[index].get(); }

}  // namespace

int ccComputerHoldDie(int index) {
    if (index < 0 || index >= DiceInPlay()) return 0;
    TDie* die = gameplay.dice[index].get();
    // The state is read again after the click, since the click itself returns nothing that is used
    // here.
    if (!die || die->state != TDie::stateOnTable) return 0;
    die->ClickedOn();
    return die->state == TDie::stateFlyToHeld ? 1 : 0;
}

int ccComputerClickScoreCard(int x, int y) {
    TScoreCard* card = gameplay.scorecard.get();
    if (!card) return 0;
    card->PlayerClickedMouse(x, y);
    return card->isEnteringScore == 1 ? 1 : 0;
}

// Needs an existing score card; unlike the click above, it does not test for null.
bool ccComputerIsCategoryOpen(int category) { return gameplay.scorecard->IsCategoryFilled(category) == 0; }

int ccComputerIsNumberHeld(int number) {
    for (int i = 0; i < DiceInPlay(); ++i) {
        const TDie* die = DieInPlay(i);
        if (die && die->state == TDie::stateHeld && die->number == number) return 1;
    }
    return 0;
}

int ccComputerHoldDiceWithNumber(int number) {
    int sent = 0;
    for (int i = 0; i < DiceInPlay(); ++i) {
        const TDie* die = DieInPlay(i);
        if (die && die->number == number && ccComputerHoldDie(i)) sent = 1;
    }
    return sent;
}

int ccComputerIsAnyDieHeld() {
    for (int i = 0; i < DiceInPlay(); ++i) {
        const TDie* die = DieInPlay(i);
        if (die && die->state == TDie::stateHeld) return 1;
    }
    return 0;
}

int ccComputerHoldDiceMatchingHeld() {
    // With 5 and 3 held and two more 3s on the table, the 5 sends nothing and the 3 then sends
    // both.
    for (int i = 0; i < DiceInPlay(); ++i) {
        const TDie* die = DieInPlay(i);
        if (die && die->state == TDie::stateHeld && ccComputerHoldDiceWithNumber(die->number))
            return 1;
    }
    return 0;
}

int ccComputerHoldDiceWithMostOccurences(int& focusOnCategory) {
    if (ccComputerIsAnyDieHeld()) return ccComputerHoldDiceMatchingHeld();
    int best = 6;
    int bestCount = -1;
    // For 2 2 5 5 1, the 6 is taken first with count 0, the 5 replaces it with 2, and the 2 only
    // ties, so best ends as 5.
    for (int number = 6; number >= 1; --number) {
        int count = 0;
        for (int i = 0; i < DiceInPlay(); ++i) {
            const TDie* die = DieInPlay(i);
            if (die && die->number == number) ++count;
        }
        // Counting down, a tie keeps the higher number found first.
        if (count > bestCount) {
            best = number;
            bestCount = count;
        }
    }
    focusOnCategory = best;
    ccComputerHoldDiceWithNumber(best);
    return 0;
}
