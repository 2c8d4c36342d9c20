// The score card's input side: which row the pointer is over, the preview
// of an open cell, and the start of a timed score entry on a click.

#include "core/Globals.h"
#include "core/QVMouse.h"
#include "resources/ConfigIni.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"
#include "table/TVeviduBrenno.h"
#include "table/TVeviduNormal.h"
#include "table/TableSound.h"

namespace {

// What a human seat's entry is praised with.
enum class Praise { none, great, yatzy };

// Both FillInScore methods end here while the clicking seat is still gameplay.currentPlayer, which
// is the seat tested below. Without praise it returns early and leaves bonusfile and bonusCounter
// as they were. yatzyPicture is the only part that differs between the variants.
void StartPraise(Praise praise, const String& yatzyPicture) {
    if (praise == Praise::none) return;
    const int seat = gameplay.currentPlayer;
    // The range test must come first, because seat indexes players in the same condition.
    if (seat < 0 || seat >= numSeats || !gameplay.players[seat]) return;
    // Computer seats are never praised.
    if (gameplay.players[seat]->isHuman == 0) return;
    gameplay.bonusfile = praise == Praise::yatzy ? yatzyPicture : String(u"bonusgreat");
    gameplay.bonusCounter = TGamePlay::BonusMessageStage1Time;
}

}  // namespace

// With posy at 20 the rows start below y 45: 46 to 66 give row 0, and 67 gives (67 - 45) / 22 = 1.
// The exclusive upper bound also keeps the division away from negative values, which would round
// towards zero and pass for row 0.
int TScoreCard::RowAt(int y) const {
    const int bottom = gameplay.IsBrenno() ? rowsBottomBrenno : rowsBottomNormal;
    if (!(y > posy + firstRowTop && y < posy + bottom)) return -1;
    return (y - (posy + firstRowTop)) / lineHeight;
}

int TScoreCard::RowToCategory(int row, int brenno) {
    if (brenno != 0) return row < 6 ? row + 1 : row + 11;
    return row + 1;
}

// Works from zmouse, not from passed coordinates. showdescription is cleared first, so every early
// return leaves no description showing.
int TScoreCard::CheckMouseAboveCategtory() {
    showdescription = 0;
    if (!zmouse || !InNameColumn(zmouse->x)) return 0;
    const int row = RowAt(zmouse->y);
    if (row < 0) return 0;
    const int brenno = gameplay.IsBrenno();
    int id = RowToCategory(row, brenno);
    // The five-dice rows reach past the last category: the lowest pointer position gives row 18,
    // so id 19. Six-dice ids pass unfiltered, and DescriptionKey returns an empty key for those it
    // does not list.
    if (brenno == 0 && id > categoryYatzy) id = categoryNone;
    showdescription = id;
    return 0;
}

int TScoreCard::CheckMouseAboveScore(int x, int y) {
    if (gameplay.hasThrownThisRound == 0) return 0;
    // Cleared before the position tests, so a pointer that leaves the columns or the rows drops
    // the preview.
    showScore = 0;
    if (!InScoreArea(x)) return 0;
    const int row = RowAt(y);
    if (row < 0) return 0;
    const int brenno = gameplay.IsBrenno();
    int id = RowToCategory(row, brenno);
    // Only scoring rows take points: not the sums, the bonus, the blank
    // row or anything below the last category.
    if (brenno == 0) {
        if ((id >= categoryUpperSum && id <= categoryBlank) || id > categoryYatzy) id = categoryNone;
    } else {
        if ((id >= categoryUpperSum && id <= categoryBrennoBlank) || id > categoryBrennoYatzy)
            id = categoryNone;
    }
    // A filled cell is never offered, so a click on it starts no entry and cannot overwrite its
    // points.
    if (id != categoryNone && IsCategoryFilled(id) == 1) id = categoryNone;
    showScore = id;
    return 0;
}

// While an entry runs, hovering changes neither the description nor the preview.
int TScoreCard::DoMouseAbove(int x, int y) {
    if (isEnteringScore != 0) return 0;
    CheckMouseAboveCategtory();
    CheckMouseAboveScore(x, y);
    return 0;
}

// Repeats the hover test at the click's own position, then records seat, category and points and
// starts the timer. No cell is written here; the points wait in the enterscore fields until the
// entry ends.
int TScoreCard::PlayerClickedMouse(int x, int y) {
    CheckMouseAboveScore(x, y);
    // A second click during a running entry must not restart the timer or replace the recorded
    // points.
    if (showScore <= 0 || isEnteringScore != 0) return 0;
    isEnteringScore = 1;
    enterscore.Clear();
    enterscore.Init(entryLength, 0, 0, 0, 0);
    enterscore.Start();
    enterscorePlayer = gameplay.currentPlayer;
    if (gameplay.currentMode == TGamePlay::modeNormal)
        FillInScoreNormal(showScore);
    else
        FillInScoreBrenno(showScore);
    // Cleared only after the fill call that takes it as argument; otherwise the blue preview would
    // be drawn over the entry fading in.
    showScore = 0;
    ShowTutorial3 = 0;
    ShowTutorial2 = 0;
    vqPlayTableSound(u"placed");
    return 0;
}

// Uses the same rule calls as GetPreviewPoints, so the entry matches the preview; change both
// together. An id out of range returns before anything is recorded, and gameplay.vevidu must exist
// by then.
int TScoreCard::FillInScoreNormal(int category) {
    if (category < categoryOnes || category > categoryYatzy) return 0;
    const TVeviduNormal& rules = *gameplay.vevidu;
    int points = 0;
    Praise praise = Praise::none;
    auto praiseIf = [&](bool good) { praise = good ? Praise::great : Praise::none; };
    switch (category) {
        case categoryThreeOfAKind:
            points = rules.GetPointsXOfAKind(3);
            praiseIf(points >= 25);
            break;
        case categoryFourOfAKind:
            points = rules.GetPointsXOfAKind(4);
            praiseIf(points >= 28);
            break;
        case categoryFullHouse: points = rules.GetPointsFullHouse(); break;
        case categorySmallStraight: points = rules.GetPointsStraight(4); break;
        case categoryLargeStraight: points = rules.GetPointsStraight(5); break;
        case categoryChance:
            points = rules.GetPointsChance();
            praiseIf(points == 30);
            break;
        case categoryYatzy:
            points = rules.GetPointsVevidu();
            if (points > 0) praise = Praise::yatzy;
            break;
        default:
            if (category <= categorySixes) {
                points = rules.GetPointsNumbers(category);
                // Praised when all five dice show the face: in Fours that is 5 * 4 = 20.
                praiseIf(points == 5 * category);
            }
            break;
    }
    StartPraise(praise, u"bonusyatzy");
    enterscoreNumber = category;
    enterscorePoints = points;
    return 0;
}

// The range also spans ids that take no score on this card. They fall to the default case and
// would be recorded with 0 points, so CheckMouseAboveScore filters them out beforehand.
int TScoreCard::FillInScoreBrenno(int category) {
    if (category < categoryOnes || category > categoryBrennoYatzy) return 0;
    const TVeviduBrenno& rules = *gameplay.veviduBrenno;
    int points = 0;
    // The six-dice praises are exact values: the joker's fixed values may
    // lie above them and earn nothing.
    int praisedAt = -1;
    Praise praise = Praise::none;
    switch (category) {
        // The praised sums are those of high dice: 12 is two sixes, 22 adds two fives less the
        // excess of nothing else (6 + 6 + 5 + 5), and 30 for three pairs adds two fours to sixes
        // and fives.
        case categoryBrennoOnePair: points = rules.GetPoints1Pair(); praisedAt = 12; break;
        case categoryBrennoTwoPairs: points = rules.GetPoints2Pairs(); praisedAt = 22; break;
        case categoryBrennoThreePairs: points = rules.GetPoints3Pairs(); praisedAt = 30; break;
        case categoryBrennoThreeOfAKind: points = rules.GetPointsXOfAKind(3); praisedAt = 18; break;
        case categoryBrennoFourOfAKind: points = rules.GetPointsXOfAKind(4); praisedAt = 24; break;
        case categoryBrennoFiveOfAKind: points = rules.GetPointsXOfAKind(5); praisedAt = 30; break;
        case categoryBrennoSmallStraight: points = rules.GetPointsSmallStraight(); break;
        case categoryBrennoLargeStraight: points = rules.GetPointsLargeStraight(); break;
        case categoryBrennoFullStraight:
            points = rules.GetPointsFullStraight();
            if (points > 0) praise = Praise::great;
            break;
        case categoryBrennoCabin: points = rules.GetPointsCabin(); break;
        case categoryBrennoHouse: points = rules.GetPointsHouse(); break;
        case categoryBrennoTower: points = rules.GetPointsTower(); break;
        case categoryBrennoChance: points = rules.GetPointsChance(); praisedAt = 36; break;
        case categoryBrennoYatzy:
            points = rules.GetPointsBrennoVevidu();
            if (points > 0) praise = Praise::yatzy;
            break;
        default:
            if (category <= categorySixes) {
                points = rules.GetPointsNumbers(category);
                praisedAt = 6 * category;
            }
            break;
    }
    // Full straight and yatzy set praise themselves and leave praisedAt at -1, so this test does
    // not touch them.
    if (praisedAt >= 0 && points == praisedAt) praise = Praise::great;
    StartPraise(praise, u"bonusbrennoyatzy");
    enterscoreNumber = category;
    enterscorePoints = points;
    return 0;
}
