#pragma once
// One seat at the table. The table keeps four of them for the life of the
// program, so a later game reuses the names, human flags and computer
// levels the set-up screens wrote.
#include "platform/String.h"

// Seats the table holds, whatever the number in play.
constexpr int numSeats = 4;

struct TPlayer {
    // Shown on the table and the score card.
    String name;
    // Copy of the seat's card total, written by every recalculation.
    int score = 0;
    // 1: played with the mouse; 0: a computer seat.
    int isHuman = 1;
    // Computer seats only: 1 the stronger level, 0 the weaker.
    int aiDifficulty = 1;
    // Six-dice game only: throws saved from the seat's earlier turns.
    int extraThrows = 0;
};
