#pragma once
// The saved-game block of a profile file as a record of its own: the table
// as it stood at the start of the first seat's turn. The record is read
// whole and checked before anything of it reaches the table, so a damaged
// or hand-edited file can neither end the program nor leave the table
// unable to go on.
//
// Layout, every int and float 4 bytes little-endian: the table (68 bytes),
// four seats (18 bytes + the name's length each), the thrown flag and the
// card's place (12), the five-dice points (19 x 4 ints, category-major),
// the six-dice points (36 x 4), six dice (56 each), the rule sets' last die
// (8) and the two computer players (20 each).
#include <array>
#include <string>

#include "platform/String.h"
#include "table/TDie.h"
#include "table/TPlayer.h"
#include "table/TScoreCard.h"

namespace platform {
class Stream;
}
class TGamePlay;

struct TSavedSeat {
    int aiDifficulty = 1;
    int extraThrows = 0;
    int isHuman = 1;
    String name;
    int score = 0;
};

struct TSavedDie {
    float x = 0.0f, y = 0.0f;
    float goalx = 0.0f, goaly = 0.0f;
    float xspeed = 0.0f, yspeed = 0.0f;
    float distx = 0.0f, disty = 0.0f;
    float boardPositionX = 0.0f, boardPositionY = 0.0f;
    int number = 0;
    int state = TDie::stateNotInPlay;
    int index = 0;
    int currentHoldSpot = -1;
};

struct TSavedComputer {
    int placePoints = 0;
    int putPointsIn = 0;
    int hasPlaced = 0;
    int wasAvailableLastFrame = 0;
    int focusOnCategory = -1;
};

class TSavedGame {
public:
    // Bytes of the block with four empty names; each name character adds one.
    static constexpr int emptyBlockSize = 1408 + 4 * 2;
    // Every die is stored at this x, beyond the right edge: a continued
    // game's dice come in from there.
    static constexpr float storedDieX = 850.0f;

    // The table's values as the block stores them.
    static TSavedGame FromTable(const TGamePlay& table);
    int Write(platform::Stream& out) const;
    // Reads the block at the stream's position; a stream that ends first
    // throws "Error reading from stream". Nothing is checked here.
    int Read(platform::Stream& in);
    // Empty when the table can play the game on from these values; else
    // what is wrong with them, in a few words for the programmer.
    String Problem() const;
    // Puts the values into the table, which was cleared and set up for a
    // game first, and resets what the block does not carry (timers, the
    // card's entry and hover, the places, the bonus message). Returns 0.
    int ApplyTo(TGamePlay& table) const;

    // A seat name as the file stores it: one byte per character. A code
    // the line cannot carry (above 255, NUL, CR and LF) becomes "?".
    static std::string NameBytes(const String& name);

    // Section A: the table.
    int currentMode = 0;
    int state = 0;
    int numThrows = 0;
    float pleaseEnterX = 0.0f;
    float pleaseEnterSpeed = 0.0f;
    int playerMadeAThrow = 0;
    int numDice = 5;
    int holdingDice = -1;
    std::array<int, numHoldSlots> holdPosition{-1, -1, -1, -1, -1, -1};
    int currentPlayer = 0;
    int numPlayers = 0;
    int showSwitchUserMessage = 0;
    // Section B: all four seats, whatever numPlayers says.
    std::array<TSavedSeat, numSeats> seats;
    // Section C.
    int hasThrownThisRound = 0;
    int cardPosx = 0;
    int cardPosy = 0;
    // Sections D and E: both tables, whichever game is played.
    TScoreCard::TPointsNormal pointsNormal{};
    TScoreCard::TPointsBrenno pointsBrenno{};
    // Section F.
    std::array<TSavedDie, maxDice> dice;
    // Section G: the rule sets' index of their last die.
    int veviduNumDice = 4;
    int veviduBrennoNumDice = 5;
    // Section H.
    TSavedComputer computerNormal;
    TSavedComputer computerBrenno;
};
