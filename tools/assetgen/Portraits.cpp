// The eight computer opponents' portraits: friendly, simply drawn faces, each
// with its own colours, hair and one or two details.
#include <cmath>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"

namespace assetgen {

namespace {

// Turns an opponent's number into the bytes of a small PNG portrait. The number picks a set of
// colours, a hair style and a few flags, and one drawing routine paints them from back to front:
// background, body, head, hair, features, rim. Later shapes hide earlier ones, so the order of the
// steps is part of the picture. The cairo context carries colour, pen and clip from step to step.
constexpr double kPi = 3.14159265358979323846;
// Frame in OpponentImages.cpp draws a 102 x 90 well, so 96 x 84 leaves 3 pixels around the
// portrait. The face uses fixed offsets and does not scale with these.
constexpr int kW = 96, kH = 84;

enum class Hair { Short, Long, Bun, Bald, Curly, Swept };

// LookFor fills this by position: five colours, the hair style, then glasses, beard, hat and
// earrings. Flags left out at the end stay false. A field inserted in the middle would shift the
// values after it.
struct Look {
    Rgb backTop, backBottom, skin, hair, shirt;
    Hair hair_;
    bool glasses = false;
    bool beard = false;
    bool hat = false;
    bool earrings = false;
};

// Traces a unit circle under a scaled matrix. The path outlives the restore because cairo keeps it
// outside the saved state, and a stroke made afterwards has an even pen width. Neither radius may
// be zero, as cairo rejects such a scale.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

Rgb Darker(const Rgb& c, double f) { return Rgb{c.r * f, c.g * f, c.b * f}; }

void DrawFace(Canvas& canvas, const Look& look) {
    cairo_t* cr = canvas.cr();
    const double cx = kW / 2.0, cy = 38;
    RoundedRect(cr, 0, 0, kW, kH, 8);
    cairo_pattern_t* back = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(back, 0, look.backTop.r, look.backTop.g, look.backTop.b);
    cairo_pattern_add_color_stop_rgb(back, 1, look.backBottom.r, look.backBottom.g, look.backBottom.b);
    cairo_set_source(cr, back);
    cairo_fill(cr);
    cairo_pattern_destroy(back);

    cairo_save(cr);
    RoundedRect(cr, 0, 0, kW, kH, 8);
    cairo_clip(cr);

    if (look.hair_ == Hair::Long) {
        // Hair falling behind the shoulders.
        RoundedRect(cr, cx - 24, cy - 20, 48, 56, 20);
        SetRgb(cr, look.hair);
        cairo_fill(cr);
    }
    // Shoulders and collar.
    Ellipse(cr, cx, kH + 12, 40, 30);
    SetRgb(cr, look.shirt);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 9, kH - 20);
    cairo_line_to(cr, cx, kH - 8);
    cairo_line_to(cr, cx + 9, kH - 20);
    cairo_set_line_width(cr, 2.5);
    SetRgb(cr, Darker(look.shirt, 0.7));
    cairo_stroke(cr);
    // Neck.
    cairo_rectangle(cr, cx - 7, cy + 14, 14, 16);
    SetRgb(cr, Darker(look.skin, 0.85));
    cairo_fill(cr);
    // Ears and head.
    Ellipse(cr, cx - 19, cy + 2, 4.5, 6);
    // cairo_arc links this ear to the first by a straight line. Both arcs start at the same
    // height, so the line encloses no area and one fill serves both; the head then covers their
    // inner parts.
    Ellipse(cr, cx + 19, cy + 2, 4.5, 6);
    SetRgb(cr, Darker(look.skin, 0.92));
    cairo_fill(cr);
    if (look.earrings) {
        cairo_arc(cr, cx - 19, cy + 9, 1.8, 0, 2 * kPi);
        cairo_arc(cr, cx + 19, cy + 9, 1.8, 0, 2 * kPi);
        SetRgb(cr, palette::kGoldLight);
        cairo_fill(cr);
    }
    Ellipse(cr, cx, cy, 18, 22);
    cairo_pattern_t* skin = cairo_pattern_create_radial(cx - 6, cy - 8, 2, cx, cy, 24);
    const Rgb shade = Darker(look.skin, 0.82);
    cairo_pattern_add_color_stop_rgb(skin, 0, look.skin.r, look.skin.g, look.skin.b);
    cairo_pattern_add_color_stop_rgb(skin, 1, shade.r, shade.g, shade.b);
    cairo_set_source(cr, skin);
    cairo_fill(cr);
    cairo_pattern_destroy(skin);

    // Hair on top.
    SetRgb(cr, look.hair);
    switch (look.hair_) {
        case Hair::Short:
        case Hair::Long:
        case Hair::Bun:
            // y grows downwards, so the angles from 1.02 pi to 1.98 pi pass over the top of the
            // head. The cap peaks at cy - 23.5, just above the head's cy - 22, and the curve back
            // forms the hairline.
            cairo_arc(cr, cx, cy - 4, 19.5, kPi * 1.02, kPi * 1.98);
            cairo_curve_to(cr, cx + 14, cy - 14, cx - 6, cy - 10, cx - 19, cy - 6);
            cairo_close_path(cr);
            cairo_fill(cr);
            if (look.hair_ == Hair::Bun) {
                cairo_arc(cr, cx, cy - 25, 8, 0, 2 * kPi);
                cairo_fill(cr);
            }
            break;
        case Hair::Bald:
            Ellipse(cr, cx - 16, cy - 4, 4, 8);
            Ellipse(cr, cx + 16, cy - 4, 4, 8);
            cairo_fill(cr);
            break;
        case Hair::Curly:
            for (int i = 0; i < 9; ++i) {
                // Nine overlapping curls along an arc: i = 0 gives 1.05 pi at the left, i = 4
                // gives 1.5 pi at the crown and i = 8 gives 1.95 pi at the right.
                const double a = kPi * (1.05 + 0.9 * i / 8.0);
                cairo_arc(cr, cx + 17 * std::cos(a), cy - 4 + 19 * std::sin(a), 7, 0, 2 * kPi);
                cairo_fill(cr);
            }
            break;
        case Hair::Swept:
            cairo_move_to(cr, cx - 19, cy - 2);
            cairo_curve_to(cr, cx - 22, cy - 30, cx + 18, cy - 34, cx + 20, cy - 4);
            cairo_curve_to(cr, cx + 10, cy - 16, cx - 4, cy - 18, cx - 19, cy - 2);
            cairo_fill(cr);
            break;
    }
    if (look.hat) {
        Ellipse(cr, cx, cy - 17, 27, 5);
        SetRgb(cr, Darker(look.shirt, 0.55));
        cairo_fill(cr);
        RoundedRect(cr, cx - 16, cy - 36, 32, 20, 7);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 16, cy - 22, 32, 4);
        SetRgb(cr, palette::kGold);
        cairo_fill(cr);
    }

    // Eyes, brows, nose, smile, cheeks.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 7.5, ey = cy + 1;
        Ellipse(cr, ex, ey, 3.6, 3.0);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_arc(cr, ex, ey + 0.3, 2.0, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.15, 0.10, 0.08);
        cairo_fill(cr);
        // The glint is shifted to the right in both eyes, not mirrored by side, so they seem lit
        // by one light.
        cairo_arc(cr, ex + 0.7, ey - 0.5, 0.7, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_move_to(cr, ex - 4, ey - 5.5);
        cairo_curve_to(cr, ex - 2, ey - 7.5, ex + 2, ey - 7.5, ex + 4, ey - 5.8);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetRgb(cr, Darker(look.hair, 0.9));
        cairo_stroke(cr);
        cairo_arc(cr, cx + side * 11, cy + 9, 3.5, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.95, 0.35, 0.35, 0.25);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 1, cy + 4);
    cairo_curve_to(cr, cx - 2.5, cy + 8, cx, cy + 9, cx + 2, cy + 8.5);
    cairo_set_line_width(cr, 1.3);
    SetRgb(cr, Darker(look.skin, 0.65));
    cairo_stroke(cr);
    // The beard reaches over the mouth's place, so it must be filled before the smile is stroked.
    if (look.beard) {
        cairo_move_to(cr, cx - 17, cy + 2);
        cairo_curve_to(cr, cx - 16, cy + 28, cx + 16, cy + 28, cx + 17, cy + 2);
        cairo_curve_to(cr, cx + 10, cy + 13, cx - 10, cy + 13, cx - 17, cy + 2);
        SetRgb(cr, look.hair);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 6, cy + 12);
    cairo_curve_to(cr, cx - 3, cy + 16.5, cx + 3, cy + 16.5, cx + 6, cy + 12);
    cairo_set_line_width(cr, 1.8);
    cairo_set_source_rgb(cr, 0.55, 0.16, 0.16);
    cairo_stroke(cr);
    if (look.glasses) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, cx + side * 7.5, cy + 1, 5.2, 0, 2 * kPi);
            // Without a new sub-path the stroke would show a line joining the lenses. The rims'
            // inner sides lie 7.5 - 5.2 = 2.3 from the centre, which is where the bridge below
            // starts and ends.
            cairo_new_sub_path(cr);
        }
        cairo_move_to(cr, cx - 2.3, cy + 0.5);
        cairo_line_to(cr, cx + 2.3, cy + 0.5);
        cairo_set_line_width(cr, 1.4);
        cairo_set_source_rgb(cr, 0.12, 0.10, 0.10);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // A fine gold edge ties the portraits to the frames they sit in.
    RoundedRect(cr, 0.75, 0.75, kW - 1.5, kH - 1.5, 8);
    // Half of this width equals the 0.75 inset, so the stroke reaches the canvas edge without
    // being cut off.
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, palette::kGold, 0.9);
    cairo_stroke(cr);
}

// The numbers 1 to 7 have their own cases and 8 takes the default. So would a number out of range,
// which yields the last face rather than an error.
Look LookFor(int number) {
    const Rgb fair = Rgb255(246, 214, 186), warm = Rgb255(226, 180, 140);
    const Rgb tan = Rgb255(198, 146, 104), deep = Rgb255(140, 94, 64);
    switch (number) {
        case 1: return {Rgb255(120, 190, 230), Rgb255(60, 120, 170), fair, Rgb255(200, 140, 60), Rgb255(210, 80, 70), Hair::Long, false, false, false, true};
        case 2: return {Rgb255(170, 220, 150), Rgb255(80, 140, 80), tan, Rgb255(50, 36, 28), Rgb255(60, 110, 190), Hair::Short};
        case 3: return {Rgb255(240, 200, 130), Rgb255(190, 120, 60), deep, Rgb255(30, 24, 22), Rgb255(240, 200, 60), Hair::Curly, false, false, false, true};
        case 4: return {Rgb255(220, 170, 220), Rgb255(140, 90, 150), warm, Rgb255(140, 60, 30), Rgb255(70, 160, 120), Hair::Swept};
        case 5: return {Rgb255(190, 190, 210), Rgb255(90, 90, 120), fair, Rgb255(170, 170, 170), Rgb255(40, 50, 80), Hair::Bald, true, true};
        case 6: return {Rgb255(230, 150, 140), Rgb255(150, 60, 60), warm, Rgb255(40, 30, 26), Rgb255(30, 30, 36), Hair::Bun, true};
        case 7: return {Rgb255(150, 200, 200), Rgb255(50, 110, 120), tan, Rgb255(90, 60, 40), Rgb255(120, 40, 60), Hair::Short, false, true, true};
        default: return {Rgb255(210, 200, 150), Rgb255(120, 110, 60), deep, Rgb255(20, 18, 18), Rgb255(90, 70, 150), Hair::Swept, true};
    }
}

}  // namespace

std::vector<uint8_t> DrawPortrait(int number) {
    Canvas canvas(kW, kH);
    DrawFace(canvas, LookFor(number));
    return canvas.Png();
}

}  // namespace assetgen
