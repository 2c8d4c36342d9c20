#pragma once
// One die on the table: the face it shows and where it is in its motions.

// The table always holds this many dice, whatever the variant.
constexpr int maxDice = 6;

class TDie {
public:
    static constexpr int stateNotInPlay = 0;
    static constexpr int stateInThrow = 1;
    static constexpr int stateOnTable = 2;
    // Flying into a hold slot or back out of it.
    static constexpr int stateFlyToHeld = 3;
    static constexpr int stateHeld = 4;
    static constexpr int stateFlyOffScreen = 5;

    // Face value 1 to 6; 0 before the first throw. A throw sets it when it
    // starts, so a die still rolling already shows its new number.
    int number = 0;
    int state = stateNotInPlay;
};
