// The score card on screen: the card picture, the highlight over the column
// of the seat whose turn it is, every seat's filled cells, the entry that
// fades in and the blue preview of the points the dice would give.
#include <algorithm>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TextDrawing.h"
#include "resources/StringHelpers.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"
#include "table/TVeviduBrenno.h"
#include "table/TVeviduNormal.h"

namespace {

// Filled cells are printed in a near black that reads softer on the paper
// than pure black.
constexpr int filledInk = 1;

struct CardPictures {
    const char16_t* card;
    const char16_t* highlight;
    const char16_t* highlightEdge;  // the last column, reaching the card's edge
};

constexpr CardPictures picturesNormal = {u"scorecard1", u"scorecardoverlay", u"scorecardoverlayedge"};
constexpr CardPictures picturesBrenno = {u"scorecardbrenno1", u"scorecardbrennooverlay",
                                         u"scorecardbrennooverlayedge"};

void DrawPicture(const TImageBank& bank, std::u16string_view name, int x, int y) {
    if (auto picture = bank.Find(name)) picture->Draw(static_cast<float>(x), static_cast<float>(y));
}

// A number centred on its column, its line top at y, without shadow.
void DrawNumber(int value, int x, int y) {
    vqDrawBitmapText(ccIntToString(value), static_cast<float>(x), static_cast<float>(y), BitMapFont20,
                     0, 0, 0, 1);
}

void DrawCard(const TScoreCard& card, const CardPictures& pictures) {
    DrawPicture(*imagesScorecard, pictures.card, card.posx, card.posy);
    // The seat number may come from a saved game: only a seat of the card
    // gets a highlight.
    const int seat = gameplay.currentPlayer;
    if (seat >= 0 && seat < numSeats) {
        DrawPicture(*imagesScorecard, seat == numSeats - 1 ? pictures.highlightEdge : pictures.highlight,
                    card.posx + TScoreCard::firstColumnLeft + TScoreCard::columnWidth * seat,
                    card.posy + TScoreCard::highlightTop);
    }
}

// The filled cells of every seat in play, then the entry that runs.
template <typename Table>
void DrawScores(const TScoreCard& card, const Table& cells, int brenno) {
    platform::Renderer& gfx = ccRenderer();
    gfx.SetColor(filledInk, filledInk, filledInk);
    for (int id = 0; id < static_cast<int>(cells.size()); ++id) {
        const int row = TScoreCard::CategoryToRow(id, brenno);
        if (row < 0) continue;
        for (int seat = 0; seat < TScoreCard::SeatsInPlay(); ++seat) {
            const int points = cells[id][seat];
            if (points >= 0) DrawNumber(points, card.ColumnCentre(seat), card.RowTop(row));
        }
    }
    gfx.SetColor(255, 255, 255);

    if (card.isEnteringScore != 1) return;
    const int row = TScoreCard::CategoryToRow(card.enterscoreNumber, brenno);
    const int seat = card.enterscorePlayer;
    if (row < 0 || seat < 0 || seat >= numSeats) return;
    const int x = card.ColumnCentre(seat);
    const TPlayer* current = gameplay.CurrentSeat();
    // A computer's entry is marked, so that a person sees where it went.
    if (current && current->isHuman == 0) {
        if (auto mark = imagesScorecard->Find(u"highlightcell"))
            mark->Draw(static_cast<float>(x), static_cast<float>(card.RowTop(row) + TScoreCard::cellMarkDrop));
    }
    // White at the click, darkening as the entry runs; the commit writes
    // the cell before it reaches black.
    const int grey = static_cast<int>(255.0f * card.enterscore.GetRatio());
    gfx.SetColor(grey, grey, grey);
    DrawNumber(card.enterscorePoints, x, card.RowTop(row));
    gfx.SetColor(255, 255, 255);
}

void DrawPreview(const TScoreCard& card, int brenno) {
    if (gameplay.hasThrownThisRound == 0) return;
    const int row = TScoreCard::CategoryToRow(card.showScore, brenno);
    if (row < 0) return;
    platform::Renderer& gfx = ccRenderer();
    gfx.SetColor(0, 0, 255);
    DrawNumber(card.GetPreviewPoints(card.showScore), card.ColumnCentre(gameplay.currentPlayer),
               card.RowTop(row));
    gfx.SetColor(255, 255, 255);
}

}  // namespace

int TScoreCard::CategoryToRow(int category, int brenno) {
    if (brenno != 0) {
        if (category >= categoryOnes && category <= categoryUpperSum) return category - 1;
        if (category >= categoryBrennoBonus && category <= categoryBrennoTotal) return category - 11;
        return -1;
    }
    if (category >= categoryOnes && category <= categoryTotal) return category - 1;
    return -1;
}

int TScoreCard::GetPreviewPoints(int category) const {
    if (gameplay.IsBrenno()) {
        if (!gameplay.veviduBrenno) return 0;
        const TVeviduBrenno& rules = *gameplay.veviduBrenno;
        switch (category) {
            case categoryBrennoOnePair: return rules.GetPoints1Pair();
            case categoryBrennoTwoPairs: return rules.GetPoints2Pairs();
            case categoryBrennoThreePairs: return rules.GetPoints3Pairs();
            case categoryBrennoThreeOfAKind: return rules.GetPointsXOfAKind(3);
            case categoryBrennoFourOfAKind: return rules.GetPointsXOfAKind(4);
            case categoryBrennoFiveOfAKind: return rules.GetPointsXOfAKind(5);
            case categoryBrennoSmallStraight: return rules.GetPointsSmallStraight();
            case categoryBrennoLargeStraight: return rules.GetPointsLargeStraight();
            case categoryBrennoFullStraight: return rules.GetPointsFullStraight();
            case categoryBrennoCabin: return rules.GetPointsCabin();
            case categoryBrennoHouse: return rules.GetPointsHouse();
            case categoryBrennoTower: return rules.GetPointsTower();
            case categoryBrennoChance: return rules.GetPointsChance();
            case categoryBrennoYatzy: return rules.GetPointsBrennoVevidu();
            default:
                return category >= categoryOnes && category <= categorySixes ? rules.GetPointsNumbers(category)
                                                                             : 0;
        }
    }
    if (!gameplay.vevidu) return 0;
    const TVeviduNormal& rules = *gameplay.vevidu;
    switch (category) {
        case categoryThreeOfAKind: return rules.GetPointsXOfAKind(3);
        case categoryFourOfAKind: return rules.GetPointsXOfAKind(4);
        case categoryFullHouse: return rules.GetPointsFullHouse();
        case categorySmallStraight: return rules.GetPointsStraight(4);
        case categoryLargeStraight: return rules.GetPointsStraight(5);
        case categoryChance: return rules.GetPointsChance();
        case categoryYatzy: return rules.GetPointsVevidu();
        default:
            return category >= categoryOnes && category <= categorySixes ? rules.GetPointsNumbers(category) : 0;
    }
}

int TScoreCard::DrawNormal() const {
    DrawCard(*this, picturesNormal);
    DrawScoresNormal();
    if (showScore > 0) DrawGetScoreNormal();
    return 0;
}

int TScoreCard::DrawBrenno() const {
    DrawCard(*this, picturesBrenno);
    DrawScoresBrenno();
    if (showScore > 0) DrawGetScoreBrenno();
    return 0;
}

int TScoreCard::DrawScoresNormal() const {
    DrawScores(*this, categoryPointsNormal, 0);
    return 0;
}

int TScoreCard::DrawScoresBrenno() const {
    DrawScores(*this, categoryPointsBrenno, 1);
    return 0;
}

int TScoreCard::DrawGetScoreNormal() const {
    DrawPreview(*this, 0);
    return 0;
}

int TScoreCard::DrawGetScoreBrenno() const {
    DrawPreview(*this, 1);
    return 0;
}
