// The two score cards, their column highlights and the cell marker. The
// printed rows follow the card's fixed geometry: 22-pixel rows whose text
// starts at y = 3 + 22 * row, seat columns 32 wide from x = 159.
#include <string>
#include <vector>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"

namespace assetgen {

namespace {

// Paints the two printed score cards from lists of rows, and the translucent overlays that mark a
// column or a cell on them. One routine draws both cards: a row's place in its list sets its
// position and, in the upper section, the die face beside it, while its kind picks the tint and
// weight. The overlays repeat the row and column measures as plain numbers, so a change of
// geometry must be made there too.
constexpr int kCardW = 292;
constexpr double kNameColumnEnd = 158;
// Four columns of 32 from 159 end at 287, which leaves a strip of 5 pixels before the card's right
// edge at 292.
constexpr double kFirstColumn = 159;
constexpr double kColumnW = 32;

enum class RowKind { Header, Upper, Sum, Blank, Lower };

struct Row {
    RowKind kind;
    std::string label;
    std::string hint;   // small print at the right of the name column
};

// A row's bottom is the next row's top: with 19 rows, RowTop(19) = 421 is where the last one ends.
double RowTop(int row) { return 3 + 22.0 * row; }

// Works in layers: paper, header band, row tints and text, ruling, frame. Entry 0 of rows is a
// placeholder whose contents go unread, since the header shows the title. The height must be at
// least RowTop(rows.size()), which is not checked here.
void DrawRows(Canvas& canvas, const std::vector<Row>& rows, int height, const std::string& title) {
    using namespace palette;
    cairo_t* cr = canvas.cr();
    // A fill, clip or stroke uses up the path, and the outline is needed several times. The 1
    // pixel inset leaves room for the outer half of the 2 pixel frame.
    auto card = [&](cairo_t* c) { RoundedRect(c, 1, 1, kCardW - 2, height - 2, 10); };
    Canvas paper(kCardW, height);
    PaintPaper(paper, 401 + static_cast<uint32_t>(rows.size()));
    card(cr);
    PaintClipped(canvas, paper);

    cairo_save(cr);
    card(cr);
    cairo_clip(cr);
    // Header band in felt green with the variant's name.
    Canvas felt(kCardW, height);
    PaintFelt(felt, kFeltDark, 402, 0.0);
    cairo_rectangle(cr, 0, 0, kCardW, RowTop(1));
    PaintClipped(canvas, felt);
    LetteringStyle style;
    style.shadowAlpha = 0.4;
    style.outlineWidth = 0.06;
    DrawLettering(canvas, title, 19, kNameColumnEnd / 2, RowTop(0) + 11.5, style);
    for (int seat = 0; seat < 4; ++seat) {
        TextPathCentred(cr, std::to_string(seat + 1), 13, kFirstColumn + kColumnW * seat + kColumnW / 2,
                        RowTop(0) + 12);
        SetRgb(cr, kGoldLight, 0.8);
        cairo_fill(cr);
    }

    for (std::size_t i = 1; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        const Row& row = rows[i];
        const double top = RowTop(r);
        if (row.kind == RowKind::Sum) {
            cairo_rectangle(cr, 0, top, kCardW, 22);
            SetRgb(cr, kGold, 0.22);
            cairo_fill(cr);
        } else if (row.kind == RowKind::Blank) {
            cairo_rectangle(cr, 0, top, kCardW, 22);
            SetRgb(cr, kFeltDark, 0.12);
            cairo_fill(cr);
            cairo_pattern_t* gold = GoldGradient(top + 10, top + 12);
            cairo_rectangle(cr, 14, top + 10.5, kCardW - 28, 1.2);
            cairo_set_source(cr, gold);
            cairo_fill(cr);
            cairo_pattern_destroy(gold);
        } else if (r % 2 == 0) {
            cairo_rectangle(cr, 0, top, kCardW, 22);
            SetRgb(cr, kInk, 0.045);
            cairo_fill(cr);
        }
        if (row.kind != RowKind::Blank) {
            double x = 10;
            if (row.kind == RowKind::Upper) {
                // The row index doubles as the die's face, which holds because Ones to Sixes are
                // entries 1 to 6. A row put in before them would shift the faces.
                DrawDieBody(canvas, 8, top + 4, 14, r);
                x = 29;
            }
            TextPathAt(cr, row.label, 15.5, x, top + 16.5);
            SetRgb(cr, kInk);
            if (row.kind == RowKind::Sum) {
                // Sums stand out in a heavier stroke.
                cairo_set_line_width(cr, 0.7);
                cairo_stroke_preserve(cr);
            }
            cairo_fill(cr);
            if (!row.hint.empty()) {
                // Aligns the ink, not the text's origin, to x = 152: with a width of 40 and a left
                // offset of 1, the text starts at 111 and its ink covers 112 to 152.
                const TextInk ink = MeasureText(cr, row.hint, 11.5);
                TextPathAt(cr, row.hint, 11.5, kNameColumnEnd - 6 - ink.width - ink.left, top + 15.5);
                SetRgb(cr, kInk, 0.6);
                cairo_fill(cr);
            }
        }
    }

    // Ruling.
    cairo_set_line_width(cr, 1);
    // Runs one past the last index to rule the bottom of the last row. The added half pixel
    // centres the 1 pixel pen on a pixel row; otherwise the line would blur across two.
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        const double y = RowTop(static_cast<int>(i)) + 0.5;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kCardW, y);
    }
    SetRgb(cr, kInk, 0.22);
    cairo_stroke(cr);
    // Starts at 1 because the heavier rule at the end of the name column already bounds the first
    // seat. The lines fall at 191.5, 223.5 and 255.5.
    for (int seat = 1; seat < 4; ++seat) {
        const double x = kFirstColumn + kColumnW * seat + 0.5;
        cairo_move_to(cr, x, RowTop(1));
        cairo_line_to(cr, x, height);
    }
    // Three-digit totals nearly fill a column: a firmer rule keeps
    // neighbouring seats' numbers apart.
    SetRgb(cr, kInk, 0.34);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, kNameColumnEnd, 0);
    cairo_line_to(cr, kNameColumnEnd, height);
    SetRgb(cr, kInk, 0.55);
    cairo_stroke(cr);
    // The clip follows the same outline as the frame, so it must be lifted first or the outer half
    // of the dark stroke would be lost.
    cairo_restore(cr);

    // Frame: a dark edge with a gold line just inside it.
    card(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.28, 0.18, 0.09);
    cairo_stroke(cr);
    cairo_pattern_t* gold = GoldGradient(0, height);
    RoundedRect(cr, 3.5, 3.5, kCardW - 7, height - 7, 8);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source(cr, gold);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

// The order is the layout: 19 entries, with the lower section from row 10. The bonus limit of 63
// equals three of each face, 3 * 21.
std::vector<Row> FiveDiceRows() {
    return {
        {RowKind::Header, "", ""},
        {RowKind::Upper, "Ones", ""}, {RowKind::Upper, "Twos", ""}, {RowKind::Upper, "Threes", ""},
        {RowKind::Upper, "Fours", ""}, {RowKind::Upper, "Fives", ""}, {RowKind::Upper, "Sixes", ""},
        {RowKind::Sum, "Sum", ""}, {RowKind::Sum, "Bonus", "35 at 63"}, {RowKind::Blank, "", ""},
        {RowKind::Lower, "Three of a Kind", ""}, {RowKind::Lower, "Four of a Kind", ""},
        {RowKind::Lower, "Full House", "25"}, {RowKind::Lower, "Small Straight", "30"},
        {RowKind::Lower, "Large Straight", "40"}, {RowKind::Lower, "Chance", ""},
        {RowKind::Lower, "Yatzy", "50"}, {RowKind::Sum, "Sum", ""}, {RowKind::Sum, "Total", ""},
    };
}

// 26 entries, with the same first ten kinds as the other card. The bonus limit of 84 equals four
// of each face, 4 * 21.
std::vector<Row> SixDiceRows() {
    return {
        {RowKind::Header, "", ""},
        {RowKind::Upper, "Ones", ""}, {RowKind::Upper, "Twos", ""}, {RowKind::Upper, "Threes", ""},
        {RowKind::Upper, "Fours", ""}, {RowKind::Upper, "Fives", ""}, {RowKind::Upper, "Sixes", ""},
        {RowKind::Sum, "Sum", ""}, {RowKind::Sum, "Bonus", "100 at 84"}, {RowKind::Blank, "", ""},
        {RowKind::Lower, "One Pair", ""}, {RowKind::Lower, "Two Pairs", ""},
        {RowKind::Lower, "Three Pairs", ""}, {RowKind::Lower, "Three of a Kind", ""},
        {RowKind::Lower, "Four of a Kind", ""}, {RowKind::Lower, "Five of a Kind", ""},
        {RowKind::Lower, "Small Straight", "15"}, {RowKind::Lower, "Large Straight", "20"},
        {RowKind::Lower, "Full Straight", "21"}, {RowKind::Lower, "Cabin", "25"},
        {RowKind::Lower, "House", "33"}, {RowKind::Lower, "Tower", "34"},
        {RowKind::Lower, "Chance", ""}, {RowKind::Lower, "Brenno Yatzy", "100"},
        {RowKind::Sum, "Sum", ""}, {RowKind::Sum, "Total", ""},
    };
}

// The highlight lies over the column of the seat whose turn it is; the edge
// version also covers the strip between the last column and the card's edge.
void ColumnHighlight(const AssetContext& context, const std::string& name, int height, bool edge) {
    using namespace palette;
    // The last column starts at 159 + 3 * 32 = 255, and 292 - 255 = 37 takes the edge version to
    // the card's border.
    const int w = edge ? 37 : 32;
    Canvas canvas(w, height);
    cairo_t* cr = canvas.cr();
    const double bw = edge ? 33 : 30;
    RoundedRect(cr, 1, 1, bw, height - 2, 5);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, bw, 0);
    cairo_pattern_add_color_stop_rgba(fill, 0, kGold.r, kGold.g, kGold.b, 0.30);
    cairo_pattern_add_color_stop_rgba(fill, 0.5, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0.20);
    cairo_pattern_add_color_stop_rgba(fill, 1, kGold.r, kGold.g, kGold.b, 0.30);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, kGoldDark, 0.85);
    cairo_stroke(cr);
    SaveGraphic(context, name, canvas);
}

// The marker is drawn by its centre 14 pixels below the top of its row, 3
// below the row's middle: a canvas 28 high puts its top on the row's top,
// and the box is painted in the upper 22 pixels, inside the row.
void HighlightCell(const AssetContext& context) {
    using namespace palette;
    Canvas canvas(32, 28);
    cairo_t* cr = canvas.cr();
    SoftShape(canvas, [](cairo_t* c) { RoundedRect(c, 3, 3, 26, 16, 4); cairo_fill(c); }, 0, 0, 2, kGold, 0.9);
    // With half the pen's width the box ends at 2.5 + 17 + 0.6 = 20.1, within the 22 pixel row.
    RoundedRect(cr, 2.5, 2.5, 27, 17, 4);
    SetRgb(cr, kGoldLight, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, kGoldDark, 0.9);
    cairo_stroke(cr);
    SaveGraphic(context, "highlightcell", canvas);
}

void ScoreCardImages(AssetContext& context) {
    LoadArtFont(context.fontPath);
    const std::vector<Row> five = FiveDiceRows();
    const std::vector<Row> six = SixDiceRows();
    // The rows end at 421 and 575, so these heights leave 7 and 5 pixels at the bottom for the
    // frame. An added row needs 22 more here, and the column overlays follow, being 10 shorter
    // than their card.
    const int fiveH = 428, sixH = 580;
    Canvas card5(kCardW, fiveH);
    DrawRows(card5, five, fiveH, "Yatzy");
    SaveGraphic(context, "scorecard1", card5);
    Canvas card6(kCardW, sixH);
    DrawRows(card6, six, sixH, "Brenno");
    SaveGraphic(context, "scorecardbrenno1", card6);
    ColumnHighlight(context, "scorecardoverlay", fiveH - 10, false);
    ColumnHighlight(context, "scorecardoverlayedge", fiveH - 10, true);
    ColumnHighlight(context, "scorecardbrennooverlay", sixH - 10, false);
    ColumnHighlight(context, "scorecardbrennooverlayedge", sixH - 10, true);
    HighlightCell(context);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images-scorecard", assetgen::ScoreCardImages);
