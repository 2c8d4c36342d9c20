// The tutorial pages (data/graphics/tutorial11 ... tutorial51): notes on a
// transparent 800 x 600 page laid over the table. The first three show
// during play, so they sit in the free corner under the score card and
// point at what they explain; the last two stop the game and stand in the
// middle, with room for the close button the table puts at y 412 and 345.
#include <string>
#include <vector>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"
#include "assetgen/WidgetArt.h"

namespace assetgen {

namespace {

enum class Pointer { None, Right, Up };

struct PageSpec {
    const char* file;
    const char* title;
    std::vector<const char*> paragraphs;
    double x, y, w, h;      // the note
    Pointer pointer;
    double tipX, tipY;      // where the pointer's tip lies
};

const PageSpec kPages[] = {
    {"tutorial11", "Your turn",
     {"Click Throw, or press T, to roll the dice. You have up to three throws in every turn."},
     14, 478, 452, 112, Pointer::Right, 482, 538},
    {"tutorial21", "Keep the good ones",
     {"Click a die to keep it: it moves up to the holding tray. Click it there to put it back, then throw "
      "the others again."},
     14, 478, 452, 112, Pointer::Up, 420, 440},
    {"tutorial31", "Score your dice",
     {"Point at an open row of the card to see what these dice would score there. Click the row to "
      "enter the points."},
     14, 478, 452, 112, Pointer::Up, 150, 440},
    {"tutorial41", "Brenno",
     {"Brenno is played with six dice and twenty rows on the card.",
      "Score 84 or more in the six upper rows for a bonus of 100 points.",
      "Throws you do not use in a turn are saved, so a later turn may have more than three."},
     150, 150, 500, 318, Pointer::None, 0, 0},
    {"tutorial51", "Well done!",
     {"Your points are on the card. Each row takes one score, so when the dice fit nowhere else a row "
      "may have to take a nought.",
      "The game ends when every row is filled; the highest total wins."},
     150, 96, 500, 304, Pointer::None, 0, 0},
};

void Pointing(Canvas& canvas, const PageSpec& page) {
    cairo_t* cr = canvas.cr();
    auto shape = [&](cairo_t* c) {
        if (page.pointer == Pointer::Right) {
            const double base = page.x + page.w - 2;
            cairo_move_to(c, base, page.tipY - 14);
            cairo_line_to(c, page.tipX, page.tipY);
            cairo_line_to(c, base, page.tipY + 14);
        } else {
            const double base = page.y + 2;
            cairo_move_to(c, page.tipX - 16, base);
            cairo_line_to(c, page.tipX, page.tipY);
            cairo_line_to(c, page.tipX + 16, base);
        }
        cairo_close_path(c);
    };
    SoftShape(canvas, [&](cairo_t* c) { shape(c); cairo_fill(c); }, 1.5, 2.5, 2.5, Rgb{0, 0, 0}, 0.5);
    shape(cr);
    cairo_set_source_rgba(cr, 0.22, 0.14, 0.03, 0.94);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeGold(cr, page.tipY - 20, page.tipY + 20, 2.0);
}

void Page(const AssetContext& context, const PageSpec& page, uint32_t seed) {
    using namespace palette;
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    if (page.pointer != Pointer::None) Pointing(canvas, page);
    SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, page.x, page.y, page.w, page.h, 16); cairo_fill(c); }, 0, 4,
              6, Rgb{0, 0, 0}, 0.6);
    // A note beside the play is glass; a page that stops the game is a
    // dialog board like the others.
    const bool large = page.pointer == Pointer::None;
    DrawPanel(canvas, page.x, page.y, page.w, page.h, 16, large ? PanelKind::Wood : PanelKind::GoldGlass, seed);

    const double titleSize = large ? 40 : 28;
    LetteringStyle style;
    style.glowAlpha = 0.35;
    style.glowRadius = 0.2;
    double top = page.y + (large ? 40 : 24);
    DrawLettering(canvas, page.title, titleSize, page.x + page.w / 2, top, style);
    top += titleSize * 0.62 + (large ? 16 : 8);

    const double size = large ? 19 : 17, lineGap = size * 1.3, inset = large ? 34 : 22;
    for (const char* paragraph : page.paragraphs) {
        for (const std::string& line : WrapText(cr, paragraph, size, page.w - 2 * inset)) {
            const double baseline = top + size * 0.8;
            TextPathAt(cr, line, size, page.x + inset + 0.8, baseline + 1.2);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
            cairo_fill(cr);
            TextPathAt(cr, line, size, page.x + inset, baseline);
            SetRgb(cr, kIvory);
            cairo_fill(cr);
            top += lineGap;
        }
        top += lineGap * 0.45;
    }
    SaveGraphic(context, page.file, canvas);
}

void TutorialPages(AssetContext& context) {
    LoadArtFont(context.fontPath);
    uint32_t seed = 701;
    for (const PageSpec& page : kPages) Page(context, page, seed++);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images-tutorials", assetgen::TutorialPages);
