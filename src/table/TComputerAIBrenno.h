#pragma once
// The computer player of the six-dice game. Like its five-dice twin it
// serves every computer seat of its variant, keeps no per-seat data and
// acts only through the throw request, clicks on dice and a click on the
// score card.
//
// Levels: aiDifficulty 0 runs LogicEasy (the portraits labelled "Normal"),
// 1 runs LogicMedium (labelled "Hard").
#include <memory>

#include "graphics/TAnimation.h"

class TComputerAIBrenno {
public:
    TComputerAIBrenno() = default;
    TComputerAIBrenno(const TComputerAIBrenno&) = delete;
    TComputerAIBrenno& operator=(const TComputerAIBrenno&) = delete;

    static std::unique_ptr<TComputerAIBrenno> Create();

    // The paced step, once per logic tick of a computer seat's turn.
    int Logic();
    // The levels' decisions after the seat's first throw: 1 = throw the
    // dice not held; 0 = carried out (a placement decided or dice held).
    int LogicEasy();
    int LogicMedium();
    // Holds towards focusOnCategory; 1 when more dice are held than before.
    int HoldDiceInFocusCategory();
    // One die of each value not yet held. Always 0: the caller measures.
    int HoldFullStraight();
    // Three of one value and two of another, when nothing is held yet.
    // Always 0: the caller measures.
    int HoldCabin();
    // 1 when a held die shows the value.
    int IsNumberALreadyHeld(int number) const;
    int HoldDiceWithMostOccurences();
    // Enters the score by a click on the card.
    int DoPlacePoints();
    // Screen y of the category's row, where the click lands; computerNoRow
    // for an id without a scoring row.
    int GetYvalueForCategory(int category) const;
    // The weaker level's place-at-once test; 1 when it decided a placement.
    int CheckIfGotCategoriesBelowTheLine();
    // The stronger level's place-at-once test, which chases Full Straight
    // from a showing straight while a throw is left; 1 when it decided a
    // placement.
    int FirstMediumCheck();
    int HoldDiceWithHighestNumbers(int addToHeld);
    int HoldDiceWithNumber(int number);

    // A new game starts with nothing pending: a placement decided just
    // before a game was abandoned must not be entered in the next one.
    int ResetForNewGame();

    // 1: enter a score on the next acting tick.
    int placePoints = 0;
    // The category a place-at-once test chose; below 1 the rule set chooses.
    int putPointsIn = 0;
    // 1: this turn's score is being entered; silent until the turn switch.
    int hasPlaced = 0;
    // 1: the table was ready for the computer on the previous tick.
    int wasAvailableLastFrame = 1;
    // The pause before each decision.
    TAnimation idleCounter;
    // The category the stronger level works towards this turn; -1 none yet.
    int focusOnCategory = -1;
};
