// The pictures of the less common widgets: the save-file chooser's panel
// and buttons, the level browser's tiles, tick and page arrows, the wait
// overlay's caption, the tool-tip's plate and the fill slider's fill. They
// share the plates, gold and glass of the other widgets.
#include <cmath>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"
#include "assetgen/WidgetArt.h"

namespace assetgen {

namespace {

// A caption-less plate with an arrow turned to point along `angle`
// (radians, 0 to the right, counter-clockwise as seen on screen).
void ArrowButton(const AssetContext& context, const std::string& file, int w, int h, Finish finish,
                 double angle, bool hover) {
    Canvas canvas(w, h);
    const Plate plate{kButtonMargin, kButtonMargin - 1, w - 2 * kButtonMargin, h - 2 * kButtonMargin};
    DrawButtonPlate(canvas, plate, finish, hover);
    cairo_t* cr = canvas.cr();
    const double cx = plate.x + plate.w / 2, cy = plate.y + plate.h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -angle);
    cairo_translate(cr, -cx, -cy);
    DrawButtonArrow(canvas, cx, cy, std::min(plate.w, plate.h) * 0.5, 1, finish, hover);
    cairo_restore(cr);
    SaveMenu(context, file + (hover ? "mo" : ""), canvas);
}

// The level browser's tile: 161 x 101, the pointer area, with a dark well
// where the level's picture shows. The selected tile is warmer and has a
// bright gold rim, and stays the same size so the two swap in place.
void LevelTile(const AssetContext& context, bool selected) {
    constexpr int w = 161, h = 101;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    if (selected) {
        SoftShape(canvas, [](cairo_t* c) { RoundedRect(c, 4, 4, w - 8, h - 8, 12); cairo_fill(c); }, 0, 0, 3.5,
                  Rgb{1.0, 0.82, 0.40}, 0.9);
    }
    DrawPanel(canvas, 3, 3, w - 6, h - 6, 12, selected ? PanelKind::GoldGlass : PanelKind::Glass, 0);
    RoundedRect(cr, 3.75, 3.75, w - 7.5, h - 7.5, 11.25);
    if (selected) {
        StrokeGold(cr, 3, h - 3, 2.5);
    } else {
        cairo_set_line_width(cr, 1.2);
        SetRgb(cr, palette::kGoldDark, 0.9);
        cairo_stroke(cr);
    }
    SaveGraphic(context, selected ? "levelhighlight" : "levelback", canvas);
}

// A gold medallion with a green tick, for a completed level.
void CompletedTick(const AssetContext& context) {
    constexpr int size = 30;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    auto disc = [](cairo_t* c) { cairo_arc(c, 15, 14.5, 11.5, 0, 2 * M_PI); };
    SoftShape(canvas, [&](cairo_t* c) { disc(c); cairo_fill(c); }, 0.5, 1.5, 1.5, Rgb{0, 0, 0}, 0.6);
    disc(cr);
    FillGold(cr, 3, 26);
    disc(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgb(cr, 0.30, 0.17, 0.04);
    cairo_stroke(cr);
    auto tick = [](cairo_t* c) {
        cairo_move_to(c, 9.0, 15.0);
        cairo_line_to(c, 13.2, 19.4);
        cairo_line_to(c, 21.5, 9.8);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tick(cr);
    cairo_set_line_width(cr, 5.0);
    cairo_set_source_rgb(cr, 0.26, 0.14, 0.03);
    cairo_stroke(cr);
    tick(cr);
    cairo_set_line_width(cr, 2.8);
    cairo_set_source_rgb(cr, 0.16, 0.62, 0.30);
    cairo_stroke(cr);
    SaveGraphic(context, "check", canvas);
}

// Smoked glass with a fine gold rim and a soft shadow under it, inset from
// the canvas's edges to leave the shadow room.
void GlassPlate(Canvas& canvas, double inset, double radius, double shadowBlur, double shadowAlpha, double rim) {
    const double w = canvas.Width() - 2 * inset, h = canvas.Height() - 2 * inset;
    SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, inset, inset, w, h, radius); cairo_fill(c); }, 0.5,
              shadowBlur * 0.6, shadowBlur, Rgb{0, 0, 0}, shadowAlpha);
    DrawPanel(canvas, inset, inset, w, h, radius, PanelKind::Glass, 0);
    RoundedRect(canvas.cr(), inset + 0.75, inset + 0.75, w - 1.5, h - 1.5, radius - 0.75);
    StrokeGold(canvas.cr(), inset, inset + h, rim);
}

// The wait overlay's caption, on smoked glass so it reads over any screen.
void Generating(const AssetContext& context) {
    constexpr int w = 360;
    Canvas canvas(w, 110);
    GlassPlate(canvas, 8, 18, 5, 0.6, 1.5);
    LetteringStyle style;
    style.glowAlpha = 0.45;
    style.glowRadius = 0.2;
    DrawLettering(canvas, "Please wait", 40, w / 2.0, 46, style);
    // Three beads under the words.
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w / 2.0 - 18 + 18 * i, 80, 4, 0, 2 * M_PI);
        FillGold(cr, 76, 84);
    }
    SaveGraphic(context, "generating", canvas);
}

// The tool-tip's plate, with room for two or three short lines.
void ToolTip(const AssetContext& context) {
    Canvas canvas(230, 70);
    GlassPlate(canvas, 3, 9, 2, 0.55, 1.3);
    SaveGraphic(context, "tooltip", canvas);
}

// The fill of the fill slider: the groove of "slider" filled with gold,
// nothing around it, so that the part drawn shows the bar filling up.
void SliderFill(const AssetContext& context) {
    Canvas canvas(200, 24);
    cairo_t* cr = canvas.cr();
    const double gx = 15, gy = 9, gw = 170, gh = 6;
    RoundedRect(cr, gx, gy, gw, gh, gh / 2);
    FillGold(cr, gy, gy + gh);
    RoundedRect(cr, gx + 2, gy + 0.8, gw - 4, gh * 0.35, gh * 0.17);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.45);
    cairo_fill(cr);
    SaveGraphic(context, "sliderfill", canvas);
}

void WidgetExtras(AssetContext& context) {
    LoadArtFont(context.fontPath);
    // The save-file chooser: its panel, the button that loads, and the
    // arrows that scroll its list.
    Canvas chooser(440, 400);
    DrawPanel(chooser, 0, 0, 440, 400, 16, PanelKind::Wood, 120);
    SaveGraphic(context, "filechooser", chooser);
    for (bool hover : {false, true}) {
        SaveButton(context, ButtonSpec{"load", "Load", 120, 44, Finish::Gold}, hover);
        ArrowButton(context, "up", 44, 34, Finish::Walnut, M_PI / 2, hover);
        ArrowButton(context, "down", 44, 34, Finish::Walnut, -M_PI / 2, hover);
        ArrowButton(context, "arrowleft", 66, 54, Finish::Gold, M_PI, hover);
        ArrowButton(context, "arrowright", 66, 54, Finish::Gold, 0, hover);
    }
    LevelTile(context, false);
    LevelTile(context, true);
    CompletedTick(context);
    Generating(context);
    ToolTip(context);
    SliderFill(context);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images-widget-extras", assetgen::WidgetExtras);
