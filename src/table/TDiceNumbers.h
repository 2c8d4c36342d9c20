#pragma once
// The numbers the table's dice show, read once at the start of a rule
// operation so that its counting loops run over plain integers. Every
// rule operation runs several times per tick and per frame, so this lives
// on the stack and allocates nothing.
#include <algorithm>

#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"

// Face value of the table's die at index; 0 for a missing die (between the
// table's Clear and Init every slot is empty).
inline int GetTableDieNumber(int index) {
    const auto& die = gameplay.dice[index];
    return die ? die->number : 0;
}

// The test every points operation starts with: the dice count only while
// die 0 lies on the table or is held. The other dice are not looked at, so
// once die 0 is held the new numbers of dice still rolling already count.
inline bool IsDieZeroOnTable() {
    const auto& die = gameplay.dice[0];
    return die && (die->state == TDie::stateOnTable || die->state == TDie::stateHeld);
}

// How many of dice 0 to lastDie (kept inside the table's six) show the
// number; held dice count only when countHeld is not 0.
inline int CountTableDice(int lastDie, int number, int countHeld) {
    const int last = lastDie < maxDice ? lastDie : maxDice - 1;
    int shown = 0;
    for (int i = 0; i <= last; ++i) {
        const auto& die = gameplay.dice[i];
        if (!die || die->number != number) continue;
        if (countHeld == 0 && die->state == TDie::stateHeld) continue;
        ++shown;
    }
    return shown;
}

struct TDiceNumbers {
    int number[maxDice] = {};
    int count = 0;
    // Dice per number 0 to 6 (0: a die not yet thrown). The per-number
    // counts keep the loops short and nearly free of data-dependent
    // branches; a number outside 0 to 6 only a damaged saved game could
    // give, and it then forms no pair and no kind.
    int shown[7] = {};

    // Reads dice 0 up to and including lastDie, kept inside the table's six.
    explicit TDiceNumbers(int lastDie) : count(std::clamp(lastDie + 1, 0, maxDice)) {
        for (int i = 0; i < count; ++i) {
            number[i] = GetTableDieNumber(i);
            if (number[i] >= 0 && number[i] <= 6) ++shown[number[i]];
        }
    }

    int CountShowing(int n) const { return n >= 0 && n <= 6 ? shown[n] : 0; }

    int Total() const {
        int total = 0;
        for (int i = 0; i < count; ++i) total += number[i];
        return total;
    }

    // The highest number from 6 down to 1 shown on at least x dice, or 0.
    int HighestShownAtLeast(int x) const {
        for (int n = 6; n >= 1; --n)
            if (shown[n] >= x) return n;
        return 0;
    }

    // The highest number other than excluded that two different dice show,
    // or 0 when there is none.
    int HighestPairOtherThan(int excluded) const {
        for (int n = 6; n >= 1; --n)
            if (n != excluded && shown[n] >= 2) return n;
        return 0;
    }

    // Whether two different dice show the same number other than excluded.
    bool HasPairOtherThan(int excluded) const {
        for (int n = 0; n <= 6; ++n)
            if (n != excluded && shown[n] >= 2) return true;
        return false;
    }
};
