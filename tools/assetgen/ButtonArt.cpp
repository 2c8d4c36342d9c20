// The menu buttons of every screen and dialog (data/menus): each picture
// "x" with its hover picture "xMO". Two finishes share one shape: gold for
// the choice a screen leads to, walnut with a gold rim for the others. The
// hover picture is lighter, with a warm halo and a bright rim; the game
// grows some buttons under the pointer, so the halo stays inside the
// picture.
#include <string>
#include <vector>

#include "assetgen/Art.h"
#include "assetgen/AssetModule.h"
#include "assetgen/WidgetArt.h"

namespace assetgen {

namespace {

constexpr double kMargin = kButtonMargin;

const ButtonSpec kButtons[] = {
    // Title screen.
    {"play", "Play", 250, 54, Finish::Gold},
    {"options", "Options", 250, 54, Finish::Gold},
    {"highscore", "High Scores", 250, 54, Finish::Gold},
    {"exit", "Exit", 250, 54, Finish::Gold},
    {"changeplayer", "Change Player", 200, 40, Finish::Walnut},
    // The table: menu button, pause menu, game-over and end-of-level menus.
    {"menu", "Menu", 72, 34, Finish::Walnut},
    {"resume", "Resume", 250, 46, Finish::Gold},
    {"restart", "Restart Game", 250, 46, Finish::Walnut},
    {"backgroundcycle", "Table: Changing", 250, 46, Finish::Walnut},
    {"background1", "Table: Emerald", 250, 46, Finish::Walnut},
    {"background2", "Table: Sapphire", 250, 46, Finish::Walnut},
    {"background3", "Table: Ruby", 250, 46, Finish::Walnut},
    {"background4", "Table: Walnut", 250, 46, Finish::Walnut},
    {"musicon", "Music: On", 250, 46, Finish::Walnut},
    {"musicoff", "Music: Off", 250, 46, Finish::Walnut},
    {"soundon", "Sound: On", 250, 46, Finish::Walnut},
    {"soundoff", "Sound: Off", 250, 46, Finish::Walnut},
    {"backtomenu", "Main Menu", 250, 46, Finish::Walnut},
    {"nextpuzzle", "Next Game", 250, 46, Finish::Gold},
    {"restartpuzzle", "Play Again", 250, 46, Finish::Walnut},
    {"playagain", "Play Again", 230, 36, Finish::Gold},
    {"selectopponents", "Choose Opponents", 230, 36, Finish::Walnut},
    {"exittomenu", "Main Menu", 230, 36, Finish::Walnut},
    // Dialogs and the player manager.
    {"ok", "OK", 120, 44, Finish::Gold},
    {"yes", "Yes", 120, 44, Finish::Gold},
    {"no", "No", 120, 44, Finish::Walnut},
    {"cancel", "Cancel", 120, 44, Finish::Walnut},
    {"create", "New Player", 150, 44, Finish::Walnut},
    {"delete", "Delete", 120, 44, Finish::Walnut},
    {"continue", "Continue", 160, 44, Finish::Gold},
    {"newgame", "New Game", 160, 44, Finish::Walnut},
    // Variant, opponents, options and high-score screens.
    {"backtiny", "Back", 120, 40, Finish::Walnut},
    // "addplayer" stands centred over the row of the other two as wide as
    // "cancelsmall", whose width the opponents screen places it by.
    {"oktiny", "OK", 130, 36, Finish::Gold},
    {"cancelsmall", "Cancel", 130, 36, Finish::Walnut},
    {"addplayer", "Add Player", 130, 36, Finish::Walnut},
    {"playtiny", "Play", 110, 36, Finish::Gold},
    {"oksmall", "OK", 130, 44, Finish::Gold},
    {"clear", "Clear", 130, 44, Finish::Walnut},
    {"yatzybutton", "Yatzy", 190, 44, Finish::Walnut},
    {"brennobutton", "Brenno", 190, 44, Finish::Walnut},
    // The tutorial pages.
    {"tutprev", "Back", 130, 40, Finish::Walnut, Mark::ArrowLeft},
    {"tutnext", "Next", 130, 40, Finish::Gold, Mark::ArrowRight},
    {"tutclose", "Got it!", 150, 40, Finish::Gold},
};

// The two large choices of the variant and opponents screens: a framed
// felt tile with a title, a line under it and dice at the left. The two
// stack without a gap from y 215 and grow by 1.15 under the pointer, with
// the description plate from y 400 below them: 84 px high, a grown tile
// keeps clear of its neighbour and of the plate.
struct TileSpec {
    const char* file;
    const char* title;
    const char* line;
    std::vector<int> dice;  // faces shown, left to right
};

const TileSpec kTiles[] = {
    {"modenormal", "Yatzy", "Five dice, thirteen rows", {5, 3, 6}},
    {"modebrenno", "Brenno", "Six dice, twenty rows", {6, 2, 4, 1}},
    {"opponent1", "Solitaire", "Play on your own", {1}},
    {"opponent2", "Opponents", "Friends or the computer", {4, 6}},
};

struct CheckSpec {
    const char* file;
    const char* caption;
};

const CheckSpec kChecks[] = {
    {"fullscreen", "Full Screen"},
    {"showtutorial", "Show Tutorials"},
    {"check", ""},  // the bare box that any check button may share
};

void Tile(const AssetContext& context, const TileSpec& spec, bool hover, uint32_t seed) {
    using namespace palette;
    constexpr int w = 340, h = 84;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double x = kMargin, y = kMargin - 1, pw = w - 2 * kMargin, ph = h - 2 * kMargin;
    if (hover) {
        SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, x, y, pw, ph, 16); cairo_fill(c); }, 0, 0, 4,
                  Rgb{1.0, 0.82, 0.40}, 0.85);
    }
    DrawPanel(canvas, x, y, pw, ph, 16, PanelKind::Wood, seed);
    if (hover) {
        // The felt lights up under the pointer.
        RoundedRect(cr, x + 12, y + 12, pw - 24, ph - 24, 8);
        cairo_set_source_rgba(cr, 1.0, 0.95, 0.75, 0.10);
        cairo_fill(cr);
        RoundedRect(cr, x + 0.75, y + 0.75, pw - 1.5, ph - 1.5, 15.5);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1.0, 0.96, 0.80, 0.9);
        cairo_stroke(cr);
    }
    // The dice fan out from the left edge of the felt, each a little turned.
    const double die = 30, step = spec.dice.size() > 2 ? 20 : 26;
    const double first = 26, top = y + (ph - die) / 2;
    for (std::size_t i = 0; i < spec.dice.size(); ++i) {
        const double dx = first + step * static_cast<double>(i);
        const double angle = (static_cast<double>(i) - (spec.dice.size() - 1) / 2.0) * 0.16;
        Canvas body(w, h);
        DrawDieBody(body, dx, top, die, spec.dice[i]);
        SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, dx + 1, top + 3, die, die, die * 0.19); cairo_fill(c); },
                  0, 0, 2.5, Rgb{0, 0, 0}, 0.5);
        cairo_save(cr);
        cairo_translate(cr, dx + die / 2, top + die / 2);
        cairo_rotate(cr, angle);
        cairo_translate(cr, -(dx + die / 2), -(top + die / 2));
        cairo_set_source_surface(cr, body.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    const double textLeft = first + step * static_cast<double>(spec.dice.size() - 1) + die + 22;
    const double textCentre = (textLeft + x + pw - 14) / 2;
    LetteringStyle style;
    style.glowAlpha = hover ? 0.45 : 0.0;
    style.glowRadius = 0.18;
    const double titleSize = FitTextSize(cr, spec.title, 32, x + pw - 14 - textLeft);
    DrawLettering(canvas, spec.title, titleSize, textCentre, y + ph * 0.40, style);
    const double lineSize = FitTextSize(cr, spec.line, 14, x + pw - 14 - textLeft);
    TextPathCentred(cr, spec.line, lineSize, textCentre, y + ph * 0.72 + 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    TextPathCentred(cr, spec.line, lineSize, textCentre, y + ph * 0.72);
    SetRgb(cr, hover ? kIvory : kIvoryShade);
    cairo_fill(cr);
    SaveMenu(context, std::string(spec.file) + (hover ? "mo" : ""), canvas);
}

// A walnut plate with a check box at the left; "...on" shows the tick. A
// check without a caption is a square plate with the box in its middle.
void Check(const AssetContext& context, const CheckSpec& spec, bool on, bool hover) {
    using namespace palette;
    const bool captioned = spec.caption[0] != '\0';
    const int h = 46, w = captioned ? 270 : h;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const Plate plate{kMargin, kMargin - 1, w - 2 * kMargin, h - 2 * kMargin};
    DrawButtonPlate(canvas, plate, Finish::Walnut, hover);
    const double box = plate.h - 14, by = plate.y + 7;
    const double bx = captioned ? plate.x + 10 : plate.x + (plate.w - box) / 2;
    RoundedRect(cr, bx, by, box, box, 4);
    cairo_pattern_t* well = cairo_pattern_create_linear(0, by, 0, by + box);
    cairo_pattern_add_color_stop_rgb(well, 0, 0.80, 0.76, 0.66);
    cairo_pattern_add_color_stop_rgb(well, 1, 0.98, 0.95, 0.86);
    cairo_set_source(cr, well);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(well);
    StrokeGold(cr, by, by + box, 1.6);
    if (on) {
        auto tick = [&](cairo_t* c) {
            cairo_move_to(c, bx + box * 0.20, by + box * 0.52);
            cairo_line_to(c, bx + box * 0.42, by + box * 0.76);
            cairo_line_to(c, bx + box * 0.84, by + box * 0.20);
        };
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        tick(cr);
        cairo_set_line_width(cr, box * 0.22);
        cairo_set_source_rgb(cr, 0.26, 0.14, 0.03);
        cairo_stroke(cr);
        tick(cr);
        cairo_set_line_width(cr, box * 0.12);
        cairo_set_source_rgb(cr, 0.10, 0.50, 0.24);
        cairo_stroke(cr);
    }
    if (captioned) {
        const double left = bx + box + 12, right = plate.x + plate.w - 12;
        const double size = FitTextSize(cr, spec.caption, plate.h * 0.55, right - left);
        DrawButtonCaption(canvas, spec.caption, size, (left + right) / 2, plate.y + plate.h / 2, Finish::Walnut,
                          hover);
    }
    SaveMenu(context, std::string(spec.file) + (on ? "on" : "") + (hover ? "mo" : ""), canvas);
}

void MenuButtons(AssetContext& context) {
    LoadArtFont(context.fontPath);
    for (const ButtonSpec& spec : kButtons) {
        SaveButton(context, spec, false);
        SaveButton(context, spec, true);
    }
    uint32_t seed = 601;
    for (const TileSpec& spec : kTiles) {
        Tile(context, spec, false, seed);
        Tile(context, spec, true, seed);
        ++seed;
    }
    for (const CheckSpec& spec : kChecks) {
        for (bool on : {false, true}) {
            Check(context, spec, on, false);
            Check(context, spec, on, true);
        }
    }
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("menus", assetgen::MenuButtons);
