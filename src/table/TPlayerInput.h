#pragma once
// The table input of a human seat: turns the pointer and the key T into a
// throw request, a die to hold or release, and a score-card click, and
// keeps the hover state of the throw button, the dice and the card.

class TPlayerInput {
public:
    // Centre of the throw button.
    static constexpr int throwButtonX = 552;
    static constexpr int throwButtonY = 538;
    // The key T throws as the button does.
    static constexpr int throwKey = 84;

    // One tick of input, while the current seat is human.
    int Logic();
    int CheckMouseAboveScoreCard();
    int CheckMouseClick();
    int CheckIfMouseIsAboveThrowButton() const;
    // The first die in play whose face square holds the pointer, or -1.
    int CheckIfMouseIsAboveADice() const;

    int mouseAboveThrowButton = 0;
    int mouseAboveADice = -1;
    int mouseAboveScoreCard = 0;
};
