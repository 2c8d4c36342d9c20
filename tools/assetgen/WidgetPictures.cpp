// The widgets' pictures of the image folder: the name prompt's panel, the
// volume slider's bar and marker, and the loading display's bar and caption.
#include "assetgen/Art.h"
#include "assetgen/Pictures.h"
#include "assetgen/WidgetArt.h"

namespace assetgen {

namespace {

constexpr int kBarW = 420, kBarH = 30;

void Groove(cairo_t* cr, double x, double y, double w, double h) { RoundedRect(cr, x, y, w, h, h / 2); }

// The empty bar and the full one share their frame, so revealing the full
// one from the left reads as the bar filling up.
void LoadingBar(const AssetContext& context, bool full) {
    using namespace palette;
    Canvas canvas(kBarW, kBarH);
    cairo_t* cr = canvas.cr();
    const double x = 2, y = 2, w = kBarW - 4, h = kBarH - 4;
    Groove(cr, x, y, w, h);
    cairo_set_source_rgb(cr, 0.20, 0.12, 0.04);
    cairo_fill(cr);
    const double ix = x + 4, iy = y + 4, iw = w - 8, ih = h - 8;
    Groove(cr, ix, iy, iw, ih);
    if (full) {
        FillGold(cr, iy, iy + ih);
        cairo_save(cr);
        Groove(cr, ix, iy, iw, ih);
        cairo_clip(cr);
        // A gleam along the top and fine diagonal facets.
        cairo_rectangle(cr, ix, iy + 1, iw, ih * 0.35);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.35);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.0);
        for (double fx = ix - ih; fx < ix + iw; fx += 14) {
            cairo_move_to(cr, fx, iy + ih);
            cairo_line_to(cr, fx + ih, iy);
        }
        cairo_set_source_rgba(cr, 0.45, 0.27, 0.05, 0.25);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else {
        cairo_pattern_t* well = cairo_pattern_create_linear(0, iy, 0, iy + ih);
        cairo_pattern_add_color_stop_rgb(well, 0, 0.02, 0.05, 0.03);
        cairo_pattern_add_color_stop_rgb(well, 1, 0.07, 0.16, 0.10);
        cairo_set_source(cr, well);
        cairo_fill(cr);
        cairo_pattern_destroy(well);
    }
    Groove(cr, x + 1, y + 1, w - 2, h - 2);
    StrokeGold(cr, y, y + h, 2.0);
    SaveGraphic(context, full ? "loadingbar" : "loadingbarempty", canvas);
}

void LoadingCaption(const AssetContext& context) {
    Canvas canvas(420, 120);
    LetteringStyle style;
    style.glowAlpha = 0.55;
    style.glowRadius = 0.22;
    DrawLettering(canvas, "Loading", 64, 210, 54, style);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 110, 96, 200, 2);
    FillGold(cr, 96, 99);
    for (double dx : {100.0, 320.0}) {
        cairo_move_to(cr, dx, 97);
        cairo_line_to(cr, dx + 5, 92);
        cairo_line_to(cr, dx + 10, 97);
        cairo_line_to(cr, dx + 5, 102);
        cairo_close_path(cr);
        SetRgb(cr, palette::kGoldLight);
        cairo_fill(cr);
    }
    SaveGraphic(context, "loading", canvas);
}

// The slider's value runs 22 pixels inside either end of the bar; the
// groove spans that range with a little to spare.
void SliderBar(const AssetContext& context) {
    Canvas canvas(200, 24);
    cairo_t* cr = canvas.cr();
    const double gx = 14, gy = 8, gw = 172, gh = 8;
    SoftShape(canvas, [&](cairo_t* c) { Groove(c, gx, gy, gw, gh); cairo_fill(c); }, 0, 1, 1.5, Rgb{0, 0, 0}, 0.5);
    Groove(cr, gx, gy, gw, gh);
    cairo_pattern_t* well = cairo_pattern_create_linear(0, gy, 0, gy + gh);
    cairo_pattern_add_color_stop_rgb(well, 0, 0.03, 0.06, 0.04);
    cairo_pattern_add_color_stop_rgb(well, 1, 0.10, 0.20, 0.13);
    cairo_set_source(cr, well);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(well);
    StrokeGold(cr, gy, gy + gh, 1.5);
    // Stops at both ends of the value range.
    for (double sx : {22.0, 178.0}) {
        cairo_rectangle(cr, sx - 1, 4, 2, 16);
        SetRgb(cr, palette::kGoldLight, 0.8);
        cairo_fill(cr);
    }
    SaveGraphic(context, "slider", canvas);
}

void SliderMarker(const AssetContext& context) {
    Canvas canvas(16, 24);
    cairo_t* cr = canvas.cr();
    auto knob = [](cairo_t* c) { RoundedRect(c, 2, 1.5, 12, 21, 5); };
    SoftShape(canvas, [&](cairo_t* c) { knob(c); cairo_fill(c); }, 0.5, 1.2, 1.2, Rgb{0, 0, 0}, 0.6);
    knob(cr);
    FillGold(cr, 1.5, 22.5);
    knob(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgb(cr, 0.30, 0.17, 0.04);
    cairo_stroke(cr);
    for (double gy : {9.0, 12.0, 15.0}) {
        cairo_rectangle(cr, 5, gy, 6, 1);
        cairo_set_source_rgba(cr, 0.35, 0.20, 0.05, 0.7);
        cairo_fill(cr);
    }
    SaveGraphic(context, "marker", canvas);
}

void WidgetPictures(AssetContext& context) {
    LoadArtFont(context.fontPath);
    // The name prompt: caption at the top, the typed name in the black box
    // the game draws below it (90 px in from either side, from 50 to 84 px
    // down), set into a recess of the felt, and the buttons along the
    // bottom. 184 px high, opening over the player manager or the
    // opponents' list, its top edge falls between two of their rows, and
    // its bottom edge stays above the opponents' "Add Player".
    constexpr int promptW = 500, promptH = 184;
    Canvas prompt(promptW, promptH);
    DrawPanel(prompt, 0, 0, promptW, promptH, 16, PanelKind::Wood, 110);
    DrawWell(prompt, 83, 44, promptW - 166, 46, 7);
    TextPathCentred(prompt.cr(), "At most ten characters", 14, promptW / 2.0, 102);
    SetRgb(prompt.cr(), palette::kIvoryShade, 0.85);
    cairo_fill(prompt.cr());
    SaveGraphic(context, "entername", prompt);
    LoadingBar(context, false);
    LoadingBar(context, true);
    LoadingCaption(context);
    SliderBar(context);
    SliderMarker(context);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images-widgets", assetgen::WidgetPictures);
