#pragma once
// What the two computer players share: the paced step that turns a level's
// wish into a throw request or a placement, the two clicks through which a
// computer seat acts on the table (on a die, on the score card) and the
// holds both variants use. The players are separate types, each with its
// own fields (the saved game stores them one after the other), so the step
// and the placement are written once as templates over the player.
//
// Nothing here allocates: the players decide several times per logic tick.
#include "graphics/TAnimation.h"
#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TPlayer.h"
#include "table/TScoreCard.h"

// The pause before every decision, so that a person can follow the play.
constexpr int computerIdleMilliseconds = 500;
// Every card click of a computer seat lands at this x, inside the score
// area of the card at its usual place.
constexpr int computerClickX = 200;
// GetYvalueForCategory's answer for an id that has no row on the card.
constexpr int computerNoRow = -1;

// Sends the die at index to the hold the way a click on it does. 1 only when
// the die really started its flight into a slot: a die that is not on the
// table, or a click that found no free slot, gives 0, so a decision never
// counts a hold that did not happen (and never waits for it).
int ccComputerHoldDie(int index);
// Clicks the score card at (x, y) the way a human click does; 1 only when
// that started a score entry.
int ccComputerClickScoreCard(int x, int y);

// Whether the current seat's card still has the category open.
bool ccComputerIsCategoryOpen(int category);

// Whether a die in play is held (landed in its slot) and shows number.
int ccComputerIsNumberHeld(int number);
// Every die in play that is on the table and shows number goes to the hold,
// in index order. 1 when at least one went.
int ccComputerHoldDiceWithNumber(int number);
// 1 when a die in play is held.
int ccComputerIsAnyDieHeld();
// For each held die in index order, holds the table dice of its number; the
// first number that sends dice ends it with 1. 0 when none sends anything.
int ccComputerHoldDiceMatchingHeld();
// With no die held: the number shown most among the dice in play (ties to
// the higher) is held from the table and written to focusOnCategory, its
// upper-section category; the answer is 0 all the same. With dice held it
// only adds table dice matching a held number (1 when any went).
int ccComputerHoldDiceWithMostOccurences(int& focusOnCategory);

// With dice held (and addToHeld 1) only table dice matching a held number
// are taken up. Otherwise, from 6 down to 1, the first number that the rule
// set counts at least twice among the dice not held is held from the table.
// 1 when dice went to the hold.
template <class TRules>
int ccComputerHoldDiceWithHighestNumbers(const TRules& rules, int addToHeld) {
    if (addToHeld == 1 && ccComputerIsAnyDieHeld()) return ccComputerHoldDiceMatchingHeld();
    for (int number = 6; number >= 1; --number)
        if (rules.GetNumDice(number, 0) >= 2 && ccComputerHoldDiceWithNumber(number)) return 1;
    return 0;
}

// Enters the player's score: in putPointsIn when that names a category, else
// where the rule set points. The placement counts as done (hasPlaced) only
// when the click really started the entry; otherwise the wish is dropped
// and the player decides afresh, so a stale or impossible placement (one
// left pending from an abandoned game, or one aimed before the seat has
// thrown) can never leave the seat silent for good.
template <class TAI, class TRules>
int ccComputerPlacePoints(TAI& ai, const TRules& rules) {
    const int category = ai.putPointsIn >= 1 ? ai.putPointsIn : rules.GetBestCategory();
    const int y = ai.GetYvalueForCategory(category);
    const int started = y != computerNoRow ? ccComputerClickScoreCard(computerClickX, y) : 0;
    ai.putPointsIn = 0;
    ai.placePoints = 0;
    ai.hasPlaced = started;
    return 0;
}

// The computer seat's step, once per logic tick of its turn: waits while the
// table is busy, pauses 500 ms each time the table becomes ready, then acts
// on every tick until the table is busy again or the score is placed.
template <class TAI>
int ccComputerPlayerStep(TAI& ai) {
    if (gameplay.IsGameReadyForComputer() == 0 || ai.hasPlaced == 1) {
        ai.wasAvailableLastFrame = 0;
        return 0;
    }
    TAnimation& idle = ai.idleCounter;
    if (ai.wasAvailableLastFrame == 0) {
        idle.Clear();
        idle.Init(computerIdleMilliseconds, 0, 0, 0, 0);
        idle.Start();
    }
    ai.wasAvailableLastFrame = 1;
    idle.Manage();
    if (idle.GetRatio() > 0.0f) return 0;

    if (ai.placePoints == 1) {
        ai.DoPlacePoints();
        return 0;
    }
    if (gameplay.hasThrownThisRound == 0) {
        gameplay.playerMadeAThrow = 1;
        return 0;
    }
    const int seat = gameplay.currentPlayer;
    const bool easy = seat >= 0 && seat < numSeats && gameplay.players[seat] &&
                      gameplay.players[seat]->aiDifficulty == 0;
    const int wantsThrow = easy ? ai.LogicEasy() : ai.LogicMedium();
    if (gameplay.cannotThrow == 1) {
        ai.placePoints = 1;
    } else if (wantsThrow == 1) {
        // At or past the turn's last throw a wish to throw becomes a
        // placement; asking the table for a throw it will not serve would
        // leave the seat asking for ever.
        if (gameplay.numThrows >= 3)
            ai.placePoints = 1;
        else
            gameplay.playerMadeAThrow = 1;
    }
    return 0;
}
