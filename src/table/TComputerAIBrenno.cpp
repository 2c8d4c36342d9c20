/*
 * Decides for a computer seat of the six-dice game when to throw, which dice to hold and where to
 * score. Logic hands the object to the shared step, which calls back into one of the two levels
 * and later into DoPlacePoints. Each level first tries a table of rows and scores a made
 * combination at once; failing that, the easy level holds high matching numbers, while the medium
 * level settles on a focus category and holds towards it. The decision travels through the return
 * value and through placePoints, putPointsIn and focusOnCategory.
 */
#include "table/TComputerAIBrenno.h"

#include <iterator>

#include "table/Categories.h"
#include "table/ComputerPlayerSteps.h"
#include "table/TVeviduBrenno.h"

namespace {

// Dereferenced without a test, so the rule set must exist before a decision is asked for.
const TVeviduBrenno& BrennoRules() { return *gameplay.veviduBrenno; }

// One row of a place-at-once test: a category, the rule that scores it,
// and whether a showing straight is first chased into a full one.
struct TPlaceRow {
    int category;
    int (TVeviduBrenno::*points)() const;
    bool chasesFullStraight;
};

// The order is the priority: when a throw scores in several open rows, the first one listed wins.
// No row chases here, so the easy level places a straight as soon as it shows.
constexpr TPlaceRow easyRows[] = {
    {categoryBrennoYatzy, &TVeviduBrenno::GetPointsBrennoVevidu, false},
    {categoryBrennoTower, &TVeviduBrenno::GetPointsTower, false},
    {categoryBrennoFullStraight, &TVeviduBrenno::GetPointsFullStraight, false},
    {categoryBrennoHouse, &TVeviduBrenno::GetPointsHouse, false},
    {categoryBrennoCabin, &TVeviduBrenno::GetPointsCabin, false},
    {categoryBrennoLargeStraight, &TVeviduBrenno::GetPointsLargeStraight, false},
    {categoryBrennoSmallStraight, &TVeviduBrenno::GetPointsSmallStraight, false},
};

// Full Straight has to stay above the two chasing rows, so that a finished one is placed before
// either of them can end the test. Compared with the easy table, House and Cabin rank above it and
// Three Pairs is added.
constexpr TPlaceRow mediumRows[] = {
    {categoryBrennoYatzy, &TVeviduBrenno::GetPointsBrennoVevidu, false},
    {categoryBrennoTower, &TVeviduBrenno::GetPointsTower, false},
    {categoryBrennoHouse, &TVeviduBrenno::GetPointsHouse, false},
    {categoryBrennoCabin, &TVeviduBrenno::GetPointsCabin, false},
    {categoryBrennoFullStraight, &TVeviduBrenno::GetPointsFullStraight, false},
    {categoryBrennoThreePairs, &TVeviduBrenno::GetPoints3Pairs, false},
    {categoryBrennoLargeStraight, &TVeviduBrenno::GetPointsLargeStraight, true},
    {categoryBrennoSmallStraight, &TVeviduBrenno::GetPointsSmallStraight, true},
};

}  // namespace

std::unique_ptr<TComputerAIBrenno> TComputerAIBrenno::Create() {
    return std::make_unique<TComputerAIBrenno>();
}

int TComputerAIBrenno::Logic() { return ccComputerPlayerStep(*this); }

int TComputerAIBrenno::LogicEasy() {
    // The shared step asks for the first throw itself, so this matters only for a call from
    // elsewhere.
    if (gameplay.hasThrownThisRound == 0) return 1;
    if (CheckIfGotCategoriesBelowTheLine()) {
        placePoints = 1;
        return 0;
    }
    // Sending dice answers 0, which keeps the step from asking for a throw in the same tick. A
    // later decision that finds nothing more to hold falls through to 1.
    if (HoldDiceWithHighestNumbers(1)) return 0;
    return 1;
}

int TComputerAIBrenno::LogicMedium() {
    if (FirstMediumCheck()) {
        placePoints = 1;
        return 0;
    }
    // A focus once chosen is kept through later throws; the rule set is asked again only when the
    // field is back at -1.
    if (focusOnCategory == -1) focusOnCategory = BrennoRules().GetBestCategory();
    return HoldDiceInFocusCategory() ? 0 : 1;
}

int TComputerAIBrenno::HoldDiceInFocusCategory() {
    // The count is compared before and after because HoldFullStraight and HoldCabin return 0 even
    // when they have sent dice.
    const int before = gameplay.GetNumHeldDice();
    switch (focusOnCategory) {
        case categoryOnes:
        case categoryTwos:
        case categoryThrees:
        case categoryFours:
        case categoryFives:
        case categorySixes:
            // The ids of the upper section equal the die numbers, so focus 4 (Fours) holds the
            // dice showing 4.
            HoldDiceWithNumber(focusOnCategory);
            break;
        case categoryBrennoOnePair:
        case categoryBrennoTwoPairs:
        case categoryBrennoThreePairs:
        case categoryBrennoThreeOfAKind:
        case categoryBrennoFourOfAKind:
        case categoryBrennoFiveOfAKind:
        case categoryBrennoHouse:
        case categoryBrennoTower:
        case categoryBrennoChance:
            HoldDiceWithHighestNumbers(1);
            break;
        case categoryBrennoSmallStraight:
        case categoryBrennoLargeStraight:
        case categoryBrennoFullStraight:
            HoldFullStraight();
            break;
        case categoryBrennoCabin:
            HoldCabin();
            break;
        case categoryBrennoYatzy:
            HoldDiceWithMostOccurences();
            break;
        // An id without a case holds nothing, so LogicMedium answers with a wish to throw.
        default:
            break;
    }
    return gameplay.GetNumHeldDice() > before ? 1 : 0;
}

int TComputerAIBrenno::HoldFullStraight() {
    // Takes the first table die of each value missing from the hold. With 2 2 3 4 5 5 on the table
    // it sends one 2, the 3, the 4 and one 5; the spare 2 and 5 stay behind for the next throw.
    for (int value = 1; value <= 6; ++value) {
        if (IsNumberALreadyHeld(value)) continue;
        for (int i = 0; i < gameplay.NumDiceInPlay(); ++i) {
            const TDie* die = gameplay.dice[i].get();
            if (die && die->state == TDie::stateOnTable && die->number == value) {
                ccComputerHoldDie(i);
                break;
            }
        }
    }
    return 0;
}

int TComputerAIBrenno::HoldCabin() {
    if (gameplay.GetNumHeldDice() != 0) return 0;
    int pairValue = 0;
    int tripleValue = 0;
    for (int value = 6; value >= 1 && (pairValue == 0 || tripleValue == 0); --value) {
        int count = 0;
        for (int i = 0; i < gameplay.NumDiceInPlay(); ++i) {
            const TDie* die = gameplay.dice[i].get();
            if (die && die->number == value) ++count;
        }
        // Exactly two dice make the pair and three or more the triple, so a value is never used as
        // both.
        if (count == 2)
            pairValue = value;
        else if (count >= 3)
            tripleValue = value;
    }
    if (pairValue == 0 || tripleValue == 0) return 0;
    int pairsSent = 0;
    int triplesSent = 0;
    for (int i = 0; i < gameplay.NumDiceInPlay(); ++i) {
        const TDie* die = gameplay.dice[i].get();
        if (!die) continue;
        // The limits leave surplus dice on the table: 5 5 5 5 2 2 sends three 5s and both 2s, and
        // the fourth 5 stays free to be thrown.
        if (die->number == pairValue && pairsSent < 2) {
            ccComputerHoldDie(i);
            ++pairsSent;
        } else if (die->number == tripleValue && triplesSent < 3) {
            ccComputerHoldDie(i);
            ++triplesSent;
        }
    }
    return 0;
}

int TComputerAIBrenno::IsNumberALreadyHeld(int number) const { return ccComputerIsNumberHeld(number); }

// With no die held, this moves the focus from Yatzy to the number it picked, so later decisions
// take the upper-section case of HoldDiceInFocusCategory.
int TComputerAIBrenno::HoldDiceWithMostOccurences() {
    return ccComputerHoldDiceWithMostOccurences(focusOnCategory);
}

int TComputerAIBrenno::DoPlacePoints() { return ccComputerPlacePoints(*this, BrennoRules()); }

int TComputerAIBrenno::GetYvalueForCategory(int category) const {
    if (!gameplay.scorecard) return computerNoRow;
    // Rows start 25 pixels below the card and are 22 high; the click lands
    // 15 pixels into the row. The lower section follows the upper sum, the
    // bonus and a blank row, so id 20 sits on the tenth row.
    const int posy = gameplay.scorecard->posy;
    // With posy 100, Sixes (6) gives 100 + 40 + 110 = 250 and One Pair (20) gives 100 + 40 + 198 =
    // 338. The sum, bonus and blank rows fall through to computerNoRow, and the placement is then
    // dropped without a click.
    if (category >= categoryOnes && category <= categorySixes) return posy + 40 + 22 * (category - 1);
    if (category >= categoryBrennoOnePair && category <= categoryBrennoYatzy)
        return posy + 40 + 22 * (category - 11);
    return computerNoRow;
}

namespace {

// Walks the rows of a place-at-once test: the first open row whose points
// are above 0 decides. A chasing row turns the focus to Full Straight and
// stops the test while a throw is left and Full Straight is open.
int RunPlaceRows(const TPlaceRow* rows, int count, int& placePoints, int& putPointsIn,
                 int& focusOnCategory) {
    const TVeviduBrenno& rules = BrennoRules();
    for (int r = 0; r < count; ++r) {
        const TPlaceRow& row = rows[r];
        if (!ccComputerIsCategoryOpen(row.category) || (rules.*row.points)() <= 0) continue;
        // Returning 0 leaves placePoints alone, so LogicMedium goes on in the same tick and holds
        // towards the new focus. Once numThrows reaches 3, or when Full Straight is filled, the
        // straight is placed as it stands.
        if (row.chasesFullStraight && gameplay.numThrows < 3 &&
            ccComputerIsCategoryOpen(categoryBrennoFullStraight)) {
            focusOnCategory = categoryBrennoFullStraight;
            return 0;
        }
        placePoints = 1;
        putPointsIn = row.category;
        return 1;
    }
    return 0;
}

}  // namespace

int TComputerAIBrenno::CheckIfGotCategoriesBelowTheLine() {
    // The fields go in by reference, so the walk writes this player's wish directly. The focus
    // stays untouched here, as no easy row chases.
    return RunPlaceRows(easyRows, static_cast<int>(std::size(easyRows)), placePoints, putPointsIn,
                        focusOnCategory);
}

int TComputerAIBrenno::FirstMediumCheck() {
    return RunPlaceRows(mediumRows, static_cast<int>(std::size(mediumRows)), placePoints,
                        putPointsIn, focusOnCategory);
}

int TComputerAIBrenno::HoldDiceWithHighestNumbers(int addToHeld) {
    return ccComputerHoldDiceWithHighestNumbers(BrennoRules(), addToHeld);
}

int TComputerAIBrenno::HoldDiceWithNumber(int number) { return ccComputerHoldDiceWithNumber(number); }

int TComputerAIBrenno::ResetForNewGame() {
    placePoints = 0;
    putPointsIn = 0;
    hasPlaced = 0;
    // At 0 the shared step starts a fresh pause on the first ready tick, which also sets up the
    // idle counter cleared below.
    wasAvailableLastFrame = 0;
    focusOnCategory = -1;
    idleCounter.Clear();
    return 0;
}
