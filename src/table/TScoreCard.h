#pragma once
// The score card of the running game: the points of every seat in every
// category of both variants, the sums, bonus and totals, the hover state
// the card shows, and the timed entry of a score. A cell holds -1 while
// open and 0 or more once filled; only the table of the variant being
// played is ever filled.
#include <array>

#include "graphics/TAnimation.h"
#include "platform/String.h"
#include "table/Categories.h"
#include "table/TPlayer.h"

class TScoreCard {
public:
    using TPointsNormal = std::array<std::array<int, numSeats>, numCategoriesNormal>;
    using TPointsBrenno = std::array<std::array<int, numSeats>, numCategoriesBrenno>;

    // The card's geometry, in pixels from (posx, posy). Every bound is
    // exclusive: a position exactly on one lies outside.
    static constexpr int lineHeight = 22;         // pitch of the rows
    static constexpr int firstRowTop = 25;
    static constexpr int rowsBottomNormal = 427;
    static constexpr int rowsBottomBrenno = 610;
    static constexpr int nameColumnRight = 157;   // category names from posx
    static constexpr int scoreAreaRight = 290;    // seat columns from nameColumnRight
    // The whole card as the pointer sees it.
    static constexpr int cardWidth = 292;
    static constexpr int cardHeightNormal = 430;
    static constexpr int cardHeightBrenno = 584;
    // Length of a score entry, from the click to the written cell.
    static constexpr int entryLength = 700;  // ms

    // Opens every cell, then marks the sum, bonus and total cells of the
    // seats in play filled (0) so that nothing offers them.
    void Clear();
    // 1 when the current seat's cell of the category, in the table of the
    // variant being played, is filled; else 0.
    int IsCategoryFilled(int category) const;
    // The seats from first to fourth place: highest score first, equal
    // scores in seat order; places beyond the seats in play hold seat 0.
    void GetIndexOfPositions(int& first, int& second, int& third, int& fourth) const;
    // Once per logic tick: runs the score entry and, when it ends, writes
    // the cell and hands the turn on (or ends the game).
    int LogicNormal();
    int LogicBrenno();
    static int FixSum(int value) { return value >= 0 ? value : 0; }
    // The seats whose columns count, kept inside the card's four whatever
    // the table says.
    static int SeatsInPlay();
    // Sums, bonus and total of every seat in play; each seat's score
    // becomes its total.
    int ReCalculateNormal();
    int ReCalculateBrenno();
    // 1 when every scoring cell of the seat is filled.
    int IsBoardFilledOut(int seat) const;
    // The same for a seat of the given point tables.
    static int IsBoardFilledOut(const TPointsNormal& normal, const TPointsBrenno& brenno, int isBrenno, int seat);
    int IsUpperSectionComplete() const;

    // Hover and click, at screen positions.
    int CheckMouseAboveCategtory();
    int CheckMouseAboveScore(int x, int y);
    int DoMouseAbove(int x, int y);
    int PlayerClickedMouse(int x, int y);
    int FillInScoreNormal(int category);
    int FillInScoreBrenno(int category);

    // The row (0 from the top) under the screen y, or -1 outside the rows
    // of the variant being played.
    int RowAt(int y) const;
    // The category a row stands for: the five-dice card shows ids 1 to 18
    // from the top, the six-dice card ids 1 to 7 and then 18 to 35. Rows
    // past the card's ids give what the arithmetic gives; callers filter.
    static int RowToCategory(int row, int brenno);
    // Whether the screen x lies in the category-name column or in the
    // seats' score area.
    bool InNameColumn(int x) const { return x > posx && x < posx + nameColumnRight; }
    bool InScoreArea(int x) const {
        return x > posx + nameColumnRight && x < posx + scoreAreaRight;
    }

    // Drawing, once per frame. The card of the variant with the current
    // seat's column highlighted, every seat's filled cells, the entry
    // fading in and the blue preview of the cell under the pointer; then
    // the overlays that follow the pointer: the description of the
    // category named under it and the name of the seat whose total it is
    // over. They only read the card, the table and the pointer, and leave
    // the drawing colour white.
    int DrawNormal() const;
    int DrawBrenno() const;
    int DrawScoresNormal() const;
    int DrawScoresBrenno() const;
    int DrawGetScoreNormal() const;
    int DrawGetScoreBrenno() const;
    int DrawTooltips() const;
    int DrawDescription() const;
    // The points the dice on the table would give in the category of the
    // variant being played: what a click on its cell would enter. 0 for an
    // id that takes no score.
    int GetPreviewPoints(int category) const;
    // The row (0 is the first under the header) where the category stands
    // on the card of the variant, the inverse of RowToCategory; -1 for an
    // id the card has no row for.
    static int CategoryToRow(int category, int brenno);
    // Screen y of the top of a row, where its text starts.
    int RowTop(int row) const { return posy + firstRowTop + lineHeight * row; }
    // Screen x of the centre of a seat's column.
    int ColumnCentre(int seat) const { return posx + txtmodx + columnWidth * seat; }
    // Game-text key of the category's description; empty for a row
    // without one. One table serves both variants.
    static String DescriptionKey(int category);
    // The seat whose total the screen position is over (and whose name the
    // card then shows), or -1. Only with two seats or more.
    int NameTooltipSeat(int x, int y) const;

    // Drawing geometry, from (posx, posy) like the rows above.
    static constexpr int columnWidth = 32;
    static constexpr int firstColumnLeft = 159;  // left edge of seat 0's highlight
    static constexpr int highlightTop = 5;
    // The marker of a computer's entry sits this far below the row's top.
    static constexpr int cellMarkDrop = 14;
    // The band of the total row in which the seats' names show.
    static constexpr int nameBandTopNormal = 395;
    static constexpr int nameBandTopBrenno = 550;
    static constexpr int nameBandHeight = 25;

    int posx = 100;
    int posy = 20;
    // From posx to the first seat's score column.
    int txtmodx = 175;
    // Category whose description the pointer asks for; 0 for none.
    int showdescription = 0;
    // Open category of the current seat under the pointer: the preview
    // shown and the cell a click fills; 0 for none.
    int showScore = 0;
    // Indexed [category id][seat].
    TPointsNormal categoryPointsNormal{};
    TPointsBrenno categoryPointsBrenno{};
    TAnimation enterscore;
    int isEnteringScore = 0;
    int enterscoreNumber = 0;
    int enterscorePlayer = 0;
    int enterscorePoints = 0;

private:
    // The commit of both variants; cells is the table being played.
    template <typename Table>
    int LogicEntry(Table& cells, int (TScoreCard::*recalculate)());
};
