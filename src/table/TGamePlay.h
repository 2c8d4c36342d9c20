#pragma once
// The table: everything one game needs, owned in one object that lives for
// the whole program.
#include <array>
#include <memory>

#include "rules/TDie.h"
#include "rules/TPlayer.h"
#include "rules/TScoreCard.h"
#include "rules/TVeviduBrenno.h"
#include "rules/TVeviduNormal.h"

class TGamePlay {
public:
    static constexpr int modeNormal = 0;
    static constexpr int modeBrenno = 1;

    TGamePlay();
    ~TGamePlay();
    TGamePlay(const TGamePlay&) = delete;
    TGamePlay& operator=(const TGamePlay&) = delete;

    // 1 in the six-dice game, else 0.
    int IsBrenno() const;

    // modeNormal or modeBrenno; set before a game starts.
    int currentMode = modeNormal;
    // The seat whose turn it is, 0 to numPlayers - 1.
    int currentPlayer = 0;
    // Seats in play, 1 to 4.
    int numPlayers = 0;
    // The seat records; empty until the table first makes them.
    std::array<std::unique_ptr<TPlayer>, numSeats> players;
    // Joker scoring for the current throw: fixed values for the straights,
    // the full house and their six-dice kin.
    int jokerEnabled = 0;
    // The score card of the running game; none before the first game.
    std::unique_ptr<TScoreCard> scorecard;
    // Always six slots; the first numDice of them take part in a game.
    std::array<std::unique_ptr<TDie>, maxDice> dice;
    // Both rule sets live for the life of the program, whatever the variant.
    std::unique_ptr<TVeviduNormal> vevidu;
    std::unique_ptr<TVeviduBrenno> veviduBrenno;
};
