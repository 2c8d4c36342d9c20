#pragma once
// One die on the table: the face it shows, where it lies, the hold slot it
// takes, and the straight-line flights that move it: thrown in from the
// right, into a hold slot and back, and off the screen when a turn ends.
#include <memory>

#include "graphics/TAnimation.h"

class TGameImage;

// The table always holds this many dice, whatever the variant.
constexpr int maxDice = 6;
// Hold slots above the table, filled from the left.
constexpr int numHoldSlots = 6;
// Spots a die can lie on. A throw draws its landing spots from the first
// eight; a die coming back from a hold slot may land on any of the ten.
constexpr int numTableSpots = 10;
constexpr int tableSpotX[numTableSpots] = {382, 511, 611, 718, 435, 552, 692, 433, 537, 657};
constexpr int tableSpotY[numTableSpots] = {243, 236, 253, 245, 303, 315, 326, 407, 409, 404};

class TDie {
public:
    static constexpr int stateNotInPlay = 0;
    static constexpr int stateInThrow = 1;
    static constexpr int stateOnTable = 2;
    // Flying into a hold slot or back out of it.
    static constexpr int stateFlyToHeld = 3;
    static constexpr int stateHeld = 4;
    static constexpr int stateFlyOffScreen = 5;

    // Every throw starts here, just beyond the right edge.
    static constexpr float startx = 820.0f;
    static constexpr float starty = 300.0f;
    static constexpr int throwLength = 300;   // ms
    static constexpr int holdLength = 150;    // ms, either way
    static constexpr int flyOffLength = 300;  // ms
    static constexpr float holdSlotX0 = 363.0f;
    static constexpr float holdSlotPitch = 74.0f;
    static constexpr float holdSlotY = 154.0f;

    // Starts a throw to (goalx, goaly), which the table set, with a new
    // random face. A held die, or one flying to or from its slot, keeps
    // everything.
    int InitThrow(int dieIndex);
    // One tick of the current flight; nothing while the die is at rest.
    int Logic();
    int LogicThrow();
    int LogicFlyToHeld();
    int LogicFlyOffScreen();
    // Sends the die off the right edge, whatever it was doing.
    int StartFlyOffScreen();
    int Draw() const;
    // A die on the table flies into the first free hold slot; a held die
    // flies back to the table; in any other state nothing happens.
    int ClickedOn();
    int InitFlyToHeld();
    int InitFlyFromHeld();
    // A free table spot for the die to come back to: its own spot while no
    // die at rest lies exactly there, else a random free one, which then
    // becomes its own.
    int GetValidBoardPosition(int& bx, int& by);

    static float HoldSlotX(int slot) { return holdSlotX0 + holdSlotPitch * static_cast<float>(slot); }

    float x = 0.0f, y = 0.0f;
    // Goal of the current or last flight.
    float goalx = 0.0f, goaly = 0.0f;
    // Never used by any motion; the saved game carries them.
    float xspeed = 0.0f, yspeed = 0.0f;
    // Start minus goal of the current flight.
    float distx = 0.0f, disty = 0.0f;
    // The die's own table spot: where it lay when it last went to a hold
    // slot, or the spot chosen for its return.
    float boardPositionX = 0.0f, boardPositionY = 0.0f;
    TAnimation moveProgress;
    // Face value 1 to 6; 0 before the first throw. A throw sets it when it
    // starts, so a die still rolling already shows its new number.
    int number = 0;
    // The face of number; none before the first throw.
    std::shared_ptr<TGameImage> image;
    int state = stateNotInPlay;
    // The die's place in the table's array, given with each throw.
    int index = 0;
    // The hold slot last taken; -1 before the first.
    int currentHoldSpot = -1;

private:
    // Straight line from the current position to the goal over ms.
    void StartFlight(float toX, float toY, int milliseconds);
    // Moves along the flight; true once the flight has ended, one tick
    // after its timer ran out, with the die exactly on its goal.
    bool StepFlight();
    // Gives the die's hold slot back, unless another die has it now.
    void FreeHoldSlot();
};
