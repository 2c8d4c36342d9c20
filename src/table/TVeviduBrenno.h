#pragma once
// The six-dice rule set: the points every scoring category of the six-dice
// game would give for the dice on the table now, and the best open
// category of the current seat. Like its five-dice twin it keeps no game
// state; every answer is read afresh from the table.

class TVeviduBrenno {
public:
    // Dice of the table that show number; held dice count only when
    // countHeld is 1 (dice flying to or from a hold slot always count).
    int GetNumDice(int number, int countHeld) const;
    // Ones to Sixes: the total of the dice showing n; 0 for n outside 1 to 6.
    int GetPointsNumbers(int n) const;
    int GetPoints1Pair() const;
    int GetPoints2Pairs() const;
    int GetPoints3Pairs() const;
    // Three, Four and Five of a Kind: x times the highest number shown on
    // at least x dice.
    int GetPointsXOfAKind(int x) const;
    int GetPointsSmallStraight() const;
    int GetPointsLargeStraight() const;
    int GetPointsBrennoVevidu() const;
    int GetPointsFullStraight() const;
    int GetPointsCabin() const;
    int GetPointsHouse() const;
    int GetPointsTower() const;
    int GetPointsChance() const;
    // The category id the computer player scores in; 0 when none is open.
    int GetBestCategory() const;

    // Index of the last die that counts. The saved game stores it.
    int numDice = 5;

private:
    // Points of a straight whose numbers from lowest to highest must all be
    // shown.
    int StraightPoints(int lowest, int highest, int points) const;
};
