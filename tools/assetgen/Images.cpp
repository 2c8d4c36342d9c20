// The general image bank's pictures: dialog panels, the pointer, the pause
// picture and the small captions and plates drawn over the screens.
#include <cmath>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"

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

// The panel under the game-over menu, centred at (400, 503): a heading
// above the three buttons that stack from y 460.
void EndLevelPanel(const AssetContext& context) {
    constexpr int w = 330, h = 200;
    Canvas canvas(w, h);
    DrawPanel(canvas, 0, 0, w, h, 18, PanelKind::Glass, 104);
    LetteringStyle style;
    style.glowAlpha = 0.3;
    style.glowRadius = 0.2;
    DrawLettering(canvas, "Game Over", 30, w / 2.0, 30, style);
    SaveGraphic(context, "endlevelback", canvas);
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
    Panel(context, "inputlong", 600, 160, 16, PanelKind::Wood, 103);
    Pointer(context);
    Lettering(context, "paused", "Paused", 420, 170, 104, 0.75);
    EndLevelPanel(context);
    // Wide enough for its row of four buttons with the gaps between them.
    Panel(context, "manager", 600, 380, 18, PanelKind::Wood, 105);
    DimScreen(context);
    // Narrow enough to stand clear of the current-player panel at x 513.
    Panel(context, "computerplayingback", 204, 44, 12, PanelKind::Glass, 106);
    Panel(context, "usernameback", 160, 36, 10, PanelKind::Glass, 107);
    Panel(context, "continuedialog", 460, 200, 16, PanelKind::Wood, 108);
    Panel(context, "textback", 620, 100, 14, PanelKind::Glass, 109);
    Lettering(context, "music", "Music", 160, 48, 34, 0.0);
    Lettering(context, "sound", "Sound", 160, 48, 34, 0.0);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images", assetgen::GeneralImages);
