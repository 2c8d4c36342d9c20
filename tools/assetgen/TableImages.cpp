// The table's pictures: the dice tray, the throw button, the dice, the
// panels and prompts of a turn and the praise banners.
#include <cmath>
#include <string>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The tray is drawn centred on (549, 286); its hold wells must sit under the
// hold slots at x = 363 + 74 * slot, y = 154.
constexpr int kTrayW = 498, kTrayH = 372;
// The picture's corner lies at (300, 100) on the screen. Subtracting it turns screen positions
// into picture positions, so the first hold slot at (363, 154) is at (63, 54) here.
constexpr double kTrayLeft = 549 - kTrayW / 2.0, kTrayTop = 286 - kTrayH / 2.0;

// Paints from the bottom up: shadow, wood, felt, the pressed name, the hold strip with its wells,
// then the inner shadow and gold inlay that cover the felt's edge. The number of wells changes
// only the strip's width and the loop; the tray's size and the slot spacing stay the same.
void Tray(const AssetContext& context, const std::string& name, int wells) {
    using namespace palette;
    Canvas canvas(kTrayW, kTrayH);
    cairo_t* cr = canvas.cr();
    const double frame = 15, radius = 26;

    SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, 4, 4, kTrayW - 8, kTrayH - 8, radius); cairo_fill(c); },
              0, 3, 4, Rgb{0, 0, 0}, 0.55);
    Canvas wood(kTrayW, kTrayH);
    PaintWood(wood, 301);
    RoundedRect(cr, 4, 2, kTrayW - 8, kTrayH - 8, radius);
    PaintClipped(canvas, wood);
    // Light at the top, clear in the middle and dark at the bottom, so the rim looks raised and
    // lit from above.
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 2, 0, kTrayH - 6);
    cairo_pattern_add_color_stop_rgba(bevel, 0, 1, 0.9, 0.7, 0.5);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(bevel, 1, 0, 0, 0, 0.5);
    // Inset by half the line's width of 3, which keeps the whole stroke on the wood.
    RoundedRect(cr, 5.5, 3.5, kTrayW - 11, kTrayH - 11, radius - 1.5);
    cairo_set_line_width(cr, 3);
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);

    // With a frame of 15 the felt starts at (19, 17) and measures 460 by 334.
    const double ix = 4 + frame, iy = 2 + frame, iw = kTrayW - 8 - 2 * frame, ih = kTrayH - 8 - 2 * frame;
    Canvas felt(kTrayW, kTrayH);
    PaintFelt(felt, Rgb255(24, 98, 56), 302, 0.35);
    RoundedRect(cr, ix, iy, iw, ih, radius - 10);
    PaintClipped(canvas, felt);

    // A faint name pressed into the felt, where the dice come to rest.
    cairo_save(cr);
    // The path has to be laid again, as filling or clipping uses it up.
    RoundedRect(cr, ix, iy, iw, ih, radius - 10);
    cairo_clip(cr);
    TextPathCentred(cr, "Zellomar Gold", 52, kTrayW / 2.0, 232);
    cairo_set_source_rgba(cr, 0, 0.05, 0.02, 0.2);
    cairo_fill(cr);
    // The pale copy 1.5 lower catches light on the letters' bottom edge, which makes the dark ones
    // look sunk.
    TextPathCentred(cr, "Zellomar Gold", 52, kTrayW / 2.0, 233.5);
    cairo_set_source_rgba(cr, 0.7, 1, 0.8, 0.05);
    cairo_fill(cr);
    // Drops the felt clip so that it doesn't cut what is drawn next.
    cairo_restore(cr);

    // The hold strip along the top, with a well under each hold slot.
    const double stripTop = 154 - kTrayTop - 40, stripBottom = 154 - kTrayTop + 40;
    // The strip reaches 40 past the centres of the first and last slot: from 23 to 473 with six
    // wells, to 399 with five.
    const double stripLeft = 363 - kTrayLeft - 40, stripRight = 363 + 74 * (wells - 1) - kTrayLeft + 40;
    RoundedRect(cr, stripLeft, stripTop, stripRight - stripLeft, stripBottom - stripTop, 14);
    cairo_set_source_rgba(cr, 0, 0.06, 0.03, 0.28);
    cairo_fill(cr);
    for (int slot = 0; slot < wells; ++slot) {
        const double cx = 363 + 74 * slot - kTrayLeft, cy = 154 - kTrayTop;
        // Lays only the path, so the same outline can serve the fill, the clip and the stroke.
        // Each of those uses the path up, which is why it is called before every one.
        auto well = [&](cairo_t* c) { RoundedRect(c, cx - 33, cy - 33, 66, 66, 12); };
        well(cr);
        cairo_set_source_rgba(cr, 0, 0.04, 0.02, 0.30);
        cairo_fill(cr);
        cairo_save(cr);
        well(cr);
        cairo_clip(cr);
        // An inner shadow: the even-odd rule fills the whole picture except a well-shaped hole,
        // and the softened edge of that fill spills into the well. The clip keeps the rest off the
        // felt. The hole sits 3 lower than the well, so the shadow is deepest along the top edge.
        SoftShape(canvas, [&](cairo_t* c) {
            cairo_rectangle(c, 0, 0, kTrayW, kTrayH);
            RoundedRect(c, cx - 33, cy - 33 + 3, 66, 66, 12);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(c);
        }, 0, 0, 3, Rgb{0, 0, 0}, 0.55);
        cairo_restore(cr);
        well(cr);
        cairo_set_line_width(cr, 1.2);
        SetRgb(cr, kGoldLight, 0.35);
        cairo_stroke(cr);
    }
    // Gold rule between the hold strip and the rolling area.
    cairo_pattern_t* gold = GoldGradient(stripBottom + 6, stripBottom + 9);
    cairo_rectangle(cr, ix + 24, stripBottom + 7, iw - 48, 1.6);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);

    cairo_save(cr);
    RoundedRect(cr, ix, iy, iw, ih, radius - 10);
    cairo_clip(cr);
    // The same inner shadow for the whole felt. It comes after the strip and the wells so that the
    // frame seems to cast it over them too.
    SoftShape(canvas, [&](cairo_t* c) {
        cairo_rectangle(c, 0, 0, kTrayW, kTrayH);
        RoundedRect(c, ix, iy + 2, iw, ih, radius - 10);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(c);
    }, 0, 0, 7, Rgb{0, 0, 0}, 0.75);
    cairo_restore(cr);
    cairo_pattern_t* inlay = GoldGradient(iy, iy + ih);
    // The line runs 1.5 outside the felt's edge, and its corner radius is larger by the same 1.5,
    // so the two outlines stay parallel.
    RoundedRect(cr, ix - 1.5, iy - 1.5, iw + 3, ih + 3, radius - 8.5);
    cairo_set_line_width(cr, 2.6);
    cairo_set_source(cr, inlay);
    cairo_stroke(cr);
    cairo_pattern_destroy(inlay);
    SaveGraphic(context, name, canvas);
}

enum class ButtonLook { Normal, Hover, Disabled };

void ThrowButton(const AssetContext& context, const std::string& name, ButtonLook look) {
    Canvas canvas(136, 64);
    cairo_t* cr = canvas.cr();
    const double x = 5, y = 4, w = 126, h = 54;
    // A radius of half the height makes the ends full half circles.
    auto pill = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, h / 2); };
    SoftShape(canvas, [&](cairo_t* c) { pill(c); cairo_fill(c); }, 0, 2.5, 2.5, Rgb{0, 0, 0}, 0.5);
    pill(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    if (look == ButtonLook::Disabled) {
        cairo_pattern_add_color_stop_rgb(body, 0, 0.62, 0.60, 0.55);
        cairo_pattern_add_color_stop_rgb(body, 0.5, 0.45, 0.43, 0.39);
        cairo_pattern_add_color_stop_rgb(body, 1, 0.34, 0.32, 0.29);
    } else {
        // Hover lightens the same gold by up to 0.10 a channel. The highest sum is 0.90 + 0.10, so
        // no colour value goes past 1.
        const double lift = look == ButtonLook::Hover ? 0.10 : 0.0;
        cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.94 + lift * 0.5, 0.66 + lift);
        // The two middle stops lie only 0.04 apart, so the colour drops almost at once halfway
        // down and looks like a polished edge.
        cairo_pattern_add_color_stop_rgb(body, 0.48, 0.90 + lift, 0.70 + lift, 0.25 + lift);
        cairo_pattern_add_color_stop_rgb(body, 0.52, 0.80 + lift, 0.56 + lift, 0.16 + lift);
        cairo_pattern_add_color_stop_rgb(body, 1, 0.93 + lift * 0.5, 0.74 + lift, 0.34 + lift);
    }
    cairo_set_source(cr, body);
    // Keeps the pill's path alive for the outline stroked below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_line_width(cr, 2.0);
    cairo_set_source_rgb(cr, 0.30, 0.18, 0.05);
    if (look == ButtonLook::Disabled) cairo_set_source_rgb(cr, 0.22, 0.21, 0.19);
    cairo_stroke(cr);
    // A paler band over the upper 42 percent of the button, inset by 3, serves as the gloss.
    RoundedRect(cr, x + 3, y + 3, w - 6, h * 0.42, h * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, look == ButtonLook::Hover ? 0.38 : 0.25);
    cairo_fill(cr);

    // Engraved caption: light edge below, dark letters.
    const double size = 30;
    TextPathCentred(cr, "Throw", size, 68, y + h / 2 + 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, look == ButtonLook::Disabled ? 0.18 : 0.45);
    cairo_fill(cr);
    TextPathCentred(cr, "Throw", size, 68, y + h / 2);
    if (look == ButtonLook::Disabled) {
        cairo_set_source_rgba(cr, 0.20, 0.19, 0.17, 0.75);
    } else {
        cairo_set_source_rgb(cr, 0.28, 0.14, 0.03);
    }
    cairo_fill(cr);
    if (look == ButtonLook::Hover) {
        // A bright ring says the button will take the click.
        RoundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, h / 2 + 1.5);
        // The ring runs 1.5 outside the pill and is 2 wide, so its outer edge reaches 2.5 beyond
        // it. The margins of at least 4 hold that.
        cairo_set_line_width(cr, 2.0);
        cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.9);
        cairo_stroke(cr);
    }
    SaveGraphic(context, name, canvas);
}

// A gold arrow pointing left at the score card: "enter your points there".
void PleaseEnter(const AssetContext& context) {
    Canvas canvas(214, 84);
    cairo_t* cr = canvas.cr();
    // The outline mirrors itself about y 42, where the tip lies: the head spans 8 to 76 and the
    // shaft 18 to 66. It is shared by the shadow and the arrow so that they match.
    auto arrow = [](cairo_t* c) {
        cairo_move_to(c, 4, 42);
        cairo_line_to(c, 36, 8);
        cairo_line_to(c, 36, 18);
        cairo_line_to(c, 198, 18);
        cairo_curve_to(c, 206, 18, 210, 22, 210, 30);
        cairo_line_to(c, 210, 54);
        cairo_curve_to(c, 210, 62, 206, 66, 198, 66);
        cairo_line_to(c, 36, 66);
        cairo_line_to(c, 36, 76);
        cairo_close_path(c);
    };
    SoftShape(canvas, [&](cairo_t* c) { arrow(c); cairo_fill(c); }, 1.5, 3, 3, Rgb{0, 0, 0}, 0.55);
    arrow(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 8, 0, 76);
    cairo_pattern_add_color_stop_rgba(fill, 0, 0.46, 0.30, 0.07, 0.94);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.22, 0.13, 0.03, 0.94);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // The gold runs over 8 to 76, the arrow's full height, so the rim shows the whole gradient.
    cairo_pattern_t* rim = GoldGradient(8, 76);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    LetteringStyle style;
    style.gold = false;
    style.fill = palette::kIvory;
    style.outlineWidth = 0.05;
    style.shadowAlpha = 0.5;
    // The lines are centred on x 124, about the middle of the shaft between 36 and 210, and lie
    // evenly above and below its centre line.
    DrawLettering(canvas, "Please enter", 21, 124, 32, style);
    DrawLettering(canvas, "your score", 21, 124, 53, style);
    SaveGraphic(context, "pleaseenter", canvas);
}

void Plate(const AssetContext& context, const std::string& name, int w, int h, double radius, PanelKind kind,
           uint32_t seed) {
    Canvas canvas(w, h);
    DrawPanel(canvas, 0, 0, w, h, radius, kind, seed);
    SaveGraphic(context, name, canvas);
}

void Die(const AssetContext& context, int face) {
    Canvas canvas(64, 64);
    // The 56 wide body leaves 4 at each side, 3 above and 5 below; the larger margin is on the
    // side where the shadow falls.
    const double body = 56, x = 4, y = 3;
    SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, x, y, body, body, body * 0.19); cairo_fill(c); },
              1.5, 2.5, 2.2, Rgb{0, 0, 0}, 0.6);
    DrawDieBody(canvas, x, y, body, face);
    SaveGraphic(context, "die" + std::to_string(face), canvas);
}

// Gold rays behind the praise, fading out towards the picture's edge.
void Rays(Canvas& canvas, double cx, double cy, double length) {
    cairo_t* cr = canvas.cr();
    Canvas rays(canvas.Width(), canvas.Height());
    cairo_t* rc = rays.cr();
    const int count = 18;
    for (int i = 0; i < count; ++i) {
        // Eighteen rays start 20 degrees apart and each is 9 degrees wide before flattening, which
        // leaves gaps slightly wider than the rays. The factor 0.55 on the height below squashes
        // the circle to suit a wide picture.
        const double a0 = 2 * kPi * i / count, a1 = a0 + kPi / count * 0.9;
        cairo_move_to(rc, cx, cy);
        cairo_line_to(rc, cx + length * std::cos(a0), cy + length * std::sin(a0) * 0.55);
        cairo_line_to(rc, cx + length * std::cos(a1), cy + length * std::sin(a1) * 0.55);
        cairo_close_path(rc);
    }
    cairo_set_source_rgb(rc, 1.0, 0.86, 0.45);
    cairo_fill(rc);
    // From here on, painting only scales what the layer already holds by the source's alpha, so
    // the black in the fade's stops never shows. The rays need a canvas of their own for this, or
    // the picture below them would be faded as well.
    cairo_set_operator(rc, CAIRO_OPERATOR_DEST_IN);
    // An elliptic fade, twice as wide as high, that dies out inside the picture.
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, length * 0.8);
    cairo_matrix_t m;
    // The matrix takes picture points to pattern points: first the centre moves to the origin,
    // then heights double, so the fade ends at half the distance vertically. With a length of 300
    // the radius is 240 and the alpha reaches zero at 0.82 of it: 197 to each side and 98 up and
    // down, just inside a banner of 500 by 200.
    cairo_matrix_init_scale(&m, 1, 2);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(fade, &m);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 0.5, 0, 0, 0, 0.30);
    cairo_pattern_add_color_stop_rgba(fade, 0.82, 0, 0, 0, 0.0);
    cairo_set_source(rc, fade);
    cairo_paint(rc);
    cairo_pattern_destroy(fade);
    Blur(rays, 1.5);
    cairo_set_source_surface(cr, rays.Surface(), 0, 0);
    cairo_paint(cr);
}

void Banner(const AssetContext& context, const std::string& name, const std::string& line1,
            const std::string& line2) {
    Canvas canvas(500, 200);
    // The rays go first so that the lettering lies on top of them.
    Rays(canvas, 250, 100, 300);
    LetteringStyle style;
    style.glowAlpha = 0.8;
    style.glowRadius = 0.18;
    cairo_t* cr = canvas.cr();
    // An empty second line gives the first the full height, centred at y 100 and sized from 96.
    // Otherwise it moves up to y 74, sized from 74, to make room for the second at y 150.
    if (line2.empty()) {
        DrawLettering(canvas, line1, FitTextSize(cr, line1, 96, 440), 250, 100, style);
    } else {
        DrawLettering(canvas, line1, FitTextSize(cr, line1, 74, 440), 250, 74, style);
        // A copy keeps the glow settings and swaps only the gold for ivory, which sets the points
        // apart from the praise.
        LetteringStyle bright = style;
        bright.gold = false;
        bright.fill = palette::kIvory;
        DrawLettering(canvas, line2, 62, 250, 150, bright);
    }
    SaveGraphic(context, name, canvas);
}

void TableImages(AssetContext& context) {
    // The font is loaded before the pictures, as the tray, the buttons and the banners all draw
    // text.
    LoadArtFont(context.fontPath);
    // The two trays differ only in name and in the number of wells, six or five.
    Tray(context, "table", 6);
    Tray(context, "table2", 5);
    ThrowButton(context, "throw1", ButtonLook::Normal);
    ThrowButton(context, "throw2", ButtonLook::Hover);
    ThrowButton(context, "throw3", ButtonLook::Disabled);
    PleaseEnter(context);
    Plate(context, "currplayerback", 280, 50, 12, PanelKind::Glass, 310);
    // Drawn here directly because it has neither rays nor a second line; (220, 85) is the middle
    // of the picture.
    Canvas letsgo(440, 170);
    LetteringStyle go;
    go.glowAlpha = 0.85;
    DrawLettering(letsgo, "Let's go!", 100, 220, 85, go);
    SaveGraphic(context, "letsgo", letsgo);
    Plate(context, "nextplayerback", 640, 90, 20, PanelKind::Glass, 311);
    // The card draws this plate at (22, -16) from the pointer and centres a
    // description's lines on x 188, about 20 below the pointer: the plate's
    // middle falls on the same point.
    Plate(context, "descriptionback", 332, 72, 12, PanelKind::Glass, 312);
    Plate(context, "namebackground", 380, 64, 16, PanelKind::Glass, 313);
    Plate(context, "namebackground1st", 380, 64, 16, PanelKind::GoldGlass, 314);
    // The face number becomes part of the name, giving die1 to die6.
    for (int face = 1; face <= 6; ++face) Die(context, face);
    Banner(context, "bonusgreat", "Great!", "");
    Banner(context, "bonusyatzy", "Yatzy!", "");
    Banner(context, "bonusbrennoyatzy", "Brenno Yatzy!", "");
    Banner(context, "bonusyatzybonus", "Yatzy Bonus!", "+100");
    Banner(context, "bonusbrennoyatzybonus", "Brenno Bonus!", "+50");
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images-table", assetgen::TableImages);
