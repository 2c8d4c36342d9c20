// The menu screens' own pictures: the game's logo over the title, the gold
// headings of the variant, options and high-score screens, and the maker's
// logo for the splash before the game starts.
#include <cmath>
#include <string>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"
#include "assetgen/WidgetArt.h"

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

// The screens pulse these with a glow that draws the whole picture again
// as added light, so the lettering's halo has room to die out well inside
// the picture. Drawn centred at y 50 or 60, it stays on the screen.
void SaveHeading(const AssetContext& context, const std::string& name, const std::string& text) {
    Canvas heading(500, 100);
    LetteringStyle style;
    style.glowAlpha = 0.5;
    style.glowRadius = 0.2;
    DrawLettering(heading, text, FitTextSize(heading.cr(), text, 58, 400), 250, 48, style);
    FeatherEdges(heading, 10);
    SaveGraphic(context, name, heading);
}

namespace {

// A gold rule that thins out towards its far end, with a diamond at the
// end nearer the word it flanks.
void Rule(Canvas& canvas, double x0, double x1, double y) {
    cairo_t* cr = canvas.cr();
    const double dir = x1 > x0 ? 1.0 : -1.0;
    cairo_move_to(cr, x0, y - 1.6);
    cairo_line_to(cr, x1, y - 0.3);
    cairo_line_to(cr, x1, y + 0.3);
    cairo_line_to(cr, x0, y + 1.6);
    cairo_close_path(cr);
    FillGold(cr, y - 2, y + 2);
    cairo_move_to(cr, x0 - dir * 7, y);
    cairo_line_to(cr, x0, y - 5);
    cairo_line_to(cr, x0 + dir * 7, y);
    cairo_line_to(cr, x0, y + 5);
    cairo_close_path(cr);
    FillGold(cr, y - 5, y + 5);
}

// "Zellomar" in large gold letters with "GOLD" set small between two rules
// under it, and three dice tumbling past the first letter.
void Logo(const AssetContext& context) {
    constexpr int w = 600, h = 200;
    Canvas canvas(w, h);
    LetteringStyle title;
    title.glowAlpha = 0.55;
    title.glowRadius = 0.18;
    title.outlineWidth = 0.07;
    // Set low in the picture: the player manager, centred on the screen,
    // reaches up to y 55 and hides the whole logo behind it.
    const double size = FitTextSize(canvas.cr(), "Zellomar", 120, 440);
    DrawLettering(canvas, "Zellomar", size, w / 2.0 + 24, 94, title);
    LetteringStyle gold;
    gold.glowAlpha = 0.35;
    gold.outlineWidth = 0.09;
    DrawLettering(canvas, "G O L D", 34, w / 2.0 + 24, 166, gold);
    Rule(canvas, w / 2.0 - 52, w / 2.0 - 190, 166);
    Rule(canvas, w / 2.0 + 100, w / 2.0 + 238, 166);
    LooseDie(canvas, 62, 72, 50, -0.42, 5);
    LooseDie(canvas, 40, 138, 42, 0.30, 3);
    LooseDie(canvas, 92, 160, 36, 0.85, 6);
    // The title pulses the logo with a glow of the whole picture.
    FeatherEdges(canvas, 12);
    SaveGraphic(context, "logo", canvas);
}

// The maker's emblem on the splash's black: a gold ring holding a die's
// five pips set as a "Q" with its tail, the name under it and a fine line
// between them.
void MakerLogo(const AssetContext& context) {
    using namespace palette;
    constexpr int w = 460, h = 300;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double cx = w / 2.0, cy = 100, r = 70;
    SoftShape(canvas, [&](cairo_t* c) { cairo_arc(c, cx, cy, r + 16, 0, 2 * kPi); cairo_fill(c); }, 0, 0, 24,
              kGold, 0.35);
    // The ring and the Q's tail.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    StrokeGold(cr, cy - r, cy + r, 13);
    cairo_move_to(cr, cx + r * 0.58, cy + r * 0.50);
    cairo_curve_to(cr, cx + r * 0.80, cy + r * 0.78, cx + r * 0.98, cy + r * 0.92, cx + r * 1.22, cy + r * 0.90);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeGold(cr, cy, cy + r * 1.1, 17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The ivory face inside with five pips.
    cairo_arc(cr, cx, cy, r - 12, 0, 2 * kPi);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 18, cy - 22, 6, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 0.98);
    cairo_pattern_add_color_stop_rgb(face, 1, kIvoryShade.r, kIvoryShade.g, kIvoryShade.b);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    const double pip = 9, d = 26;
    for (const auto& [px, py] : {std::pair{-d, -d}, std::pair{d, -d}, std::pair{0.0, 0.0}, std::pair{-d, d},
                                 std::pair{d, d}}) {
        cairo_arc(cr, cx + px, cy + py, pip, 0, 2 * kPi);
        SetRgb(cr, kInk);
        cairo_fill(cr);
    }
    LetteringStyle name;
    name.glowAlpha = 0.25;
    name.outlineWidth = 0.06;
    DrawLettering(canvas, "QUORVANEL", FitTextSize(cr, "QUORVANEL", 56, 400), cx, 222, name);
    cairo_move_to(cr, 70, 252.5);
    cairo_line_to(cr, w - 70, 252.5);
    StrokeGold(cr, 250, 255, 1.2);
    LetteringStyle games;
    games.gold = false;
    games.fill = kIvory;
    games.shadowAlpha = 0.4;
    games.outlineWidth = 0.04;
    DrawLettering(canvas, "G  A  M  E  S", 24, cx, 276, games);
    // Laid on the splash's black here, so that the picture is opaque and
    // its fades draw on the software renderer's fast path.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    SaveGraphic(context, "quorvanellogo", canvas);
}

void ScreenArt(AssetContext& context) {
    LoadArtFont(context.fontPath);
    Logo(context);
    SaveHeading(context, "playoptionsheader", "Choose a Game");
    SaveHeading(context, "optionsheader", "Options");
    SaveHeading(context, "highscoresheader", "High Scores");
    MakerLogo(context);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images-screens", assetgen::ScreenArt);
