// The general image bank's pictures: dialog panels, the pointer, the pause
// picture and the small captions and plates drawn over the screens.
#include <cmath>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"
#include "assetgen/WidgetArt.h"

namespace assetgen {

void SaveGraphic(const AssetContext& context, const std::string& name, Canvas& canvas) {
    context.Write("data/graphics/" + name + ".png", canvas.Png());
}

namespace {

void Panel(const AssetContext& context, const std::string& name, int w, int h, double radius, PanelKind kind,
           uint32_t seed) {
    Canvas canvas(w, h);
    DrawPanel(canvas, 0, 0, w, h, radius, kind, seed);
    SaveGraphic(context, name, canvas);
}

// An arrow with its tip on the image's top-left pixel, since the pointer's
// hot spot is the image's corner.
void Pointer(const AssetContext& context) {
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr();
    auto arrow = [](cairo_t* c) {
        cairo_move_to(c, 1.5, 1.5);
        cairo_line_to(c, 1.5, 22.5);
        cairo_line_to(c, 6.8, 17.6);
        cairo_line_to(c, 10.6, 26.4);
        cairo_line_to(c, 14.6, 24.7);
        cairo_line_to(c, 10.9, 16.1);
        cairo_line_to(c, 18.2, 16.1);
        cairo_close_path(c);
    };
    SoftShape(canvas, [&](cairo_t* c) { arrow(c); cairo_fill(c); }, 2.0, 2.5, 1.8, Rgb{0, 0, 0}, 0.5);
    arrow(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 14, 26);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.98, 0.90);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.96, 0.82, 0.46);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.16, 0.09, 0.03);
    cairo_stroke(cr);
    SaveGraphic(context, "pointer", canvas);
}

void Lettering(const AssetContext& context, const std::string& name, const std::string& text, int w, int h,
               double size, double glow) {
    Canvas canvas(w, h);
    LetteringStyle style;
    style.glowAlpha = glow;
    style.glowRadius = 0.22;
    DrawLettering(canvas, text, FitTextSize(canvas.cr(), text, size, w * 0.86), w / 2.0, h / 2.0, style);
    SaveGraphic(context, name, canvas);
}

// The panel under the game-over menu, centred at (400, 503): the three
// buttons stack from y 460 to 588, and the ranking's fourth row reaches
// down to y 437, so the panel shows only from y 448, the picture's top
// part left clear, and ends above the screen's bottom edge.
void EndLevelPanel(const AssetContext& context) {
    constexpr int w = 330, h = 190;
    constexpr double top = 40;
    Canvas canvas(w, h);
    SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, 2, top + 2, w - 4, h - top - 4, 16); cairo_fill(c); }, 0, 2, 3,
              Rgb{0, 0, 0}, 0.5);
    DrawPanel(canvas, 2, top, w - 4, h - top - 3, 16, PanelKind::Glass, 104);
    SaveGraphic(context, "endlevelback", canvas);
}

// The question whether to continue a saved game, over the title: the whole
// screen dimmed, with a tall board in the middle that covers the title's
// buttons. The title writes the question at y 240 and 265; the dialog puts
// its two buttons 20 px above the picture's bottom edge, at y 536.
void ContinueDialog(const AssetContext& context) {
    using namespace palette;
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    // The dialog's drop shadow darkens the veil again, 3 px down and to the
    // right; the first 3 px along the top and left are darkened here to match.
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 800, 3);
    cairo_rectangle(cr, 0, 3, 3, 597);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
    cairo_fill(cr);
    // The board starts below the logo, which stays whole, dimmed.
    const double x = 180, y = 204, w = 440, h = 392;
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    RoundedRect(cr, x, y, w, h, 18);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, x, y, w, h, 18); cairo_fill(c); }, 0, 5, 9, Rgb{0, 0, 0}, 0.6);
    DrawPanel(canvas, x, y, w, h, 18, PanelKind::Wood, 108, 14);
    // A turn left half way: three dice kept, two thrown.
    DrawWell(canvas, 226, 318, 348, 160, 12);
    const int faces[] = {5, 5, 5, 2, 6};
    const double angles[] = {0, 0, 0, -0.35, 0.28};
    for (int i = 0; i < 3; ++i) LooseDie(canvas, 280 + 62 * i, 360, 44, angles[i], faces[i]);
    LooseDie(canvas, 320, 432, 46, angles[3], faces[3]);
    LooseDie(canvas, 470, 438, 46, angles[4], faces[4]);
    cairo_rectangle(cr, 246, 392, 308, 1.5);
    FillGold(cr, 391, 394);
    SaveGraphic(context, "continuedialog", canvas);
}

// The player manager: its caption at the top, the buttons along the
// bottom and between them the list box, which the game insets 20 px from
// the sides and sizes to whole rows of 34 px: nine of them here, from
// y 85.5 to 391.5, ruled like a roster. Tall enough to hide the title's
// logo behind it, and sized so that the name prompt's top edge, opening
// over it, falls between two rows.
void ManagerPanel(const AssetContext& context) {
    constexpr int w = 600, h = 490;
    constexpr double boxTop = 85.5, row = 34;
    constexpr int rows = 9;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    DrawPanel(canvas, 0, 0, w, h, 18, PanelKind::Wood, 105, 10);
    DrawWell(canvas, 16, boxTop - 4, w - 32, row * rows + 8, 8);
    for (int i = 1; i < rows; ++i) {
        cairo_rectangle(cr, 40, boxTop + row * i - 0.5, w - 80, 1);
        SetRgb(cr, palette::kGoldLight, 0.16);
        cairo_fill(cr);
    }
    SaveGraphic(context, "manager", canvas);
}

// Darkens the table at game over, a little more towards the corners.
void DimScreen(const AssetContext& context) {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(400, 300, 80, 400, 300, 520);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.50);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.72);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    SaveGraphic(context, "dimscreen", canvas);
}

void GeneralImages(AssetContext& context) {
    LoadArtFont(context.fontPath);
    Panel(context, "blackback", 560, 380, 18, PanelKind::Glass, 101);
    Panel(context, "input", 440, 200, 16, PanelKind::Wood, 102);
    // Every question and message: wide enough for the quit question's note
    // under its caption.
    Panel(context, "inputlong", 640, 160, 16, PanelKind::Wood, 103);
    Pointer(context);
    Lettering(context, "paused", "Paused", 420, 170, 104, 0.75);
    EndLevelPanel(context);
    ManagerPanel(context);
    DimScreen(context);
    // Narrow enough to stand clear of the current-player panel at x 513.
    Panel(context, "computerplayingback", 204, 44, 12, PanelKind::Glass, 106);
    Panel(context, "usernameback", 160, 36, 10, PanelKind::Glass, 107);
    ContinueDialog(context);
    Panel(context, "textback", 620, 100, 14, PanelKind::Glass, 109);
    Lettering(context, "music", "Music", 160, 48, 34, 0.0);
    Lettering(context, "sound", "Sound", 160, 48, 34, 0.0);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images", assetgen::GeneralImages);
