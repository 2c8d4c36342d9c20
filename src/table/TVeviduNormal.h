#pragma once
// The five-dice rule set: the points every scoring category would give for
// the dice on the table now, and the best open category of the current
// seat. It keeps no game state; every answer is read afresh from the
// table's dice, its joker flag and the score card.

class TVeviduNormal {
public:
    // Dice of the table that show number; held dice count only when
    // countHeld is 1 (dice flying to or from a hold slot always count).
    int GetNumDice(int number, int countHeld) const;
    // Ones to Sixes: the total of the dice showing n; 0 for n outside 1 to 6.
    int GetPointsNumbers(int n) const;
    // Three (x 3) and Four (x 4) of a Kind: the total of all dice.
    int GetPointsXOfAKind(int x) const;
    // Small (length 4, 30 points) and Large (length 5, 40 points) Straight.
    int GetPointsStraight(int length) const;
    int GetPointsFullHouse() const;
    int GetPointsVevidu() const;
    int GetPointsChance() const;
    // The category id the computer player scores in; 0 when none is open.
    int GetBestCategory() const;

    // Index of the last die that counts. The saved game stores it.
    int numDice = 4;
};
