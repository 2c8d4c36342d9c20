// The full-screen backgrounds and the particle pictures, which travel inside
// data.pak.
#include <cmath>
#include <string>
#include <vector>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"

namespace assetgen {

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr double kPi = 3.14159265358979323846;
constexpr int kJpegQuality = 90;

// A thin double gold rule around the screen with small diamonds in the
// corners: the frame of the menu screens. The title's frame stays open
// where its change-player button stands at the bottom (x 300 to 500 from
// y 560) and in the bottom-right corner for the version line, the rules
// ending in diamonds short of them.
void GoldFrame(Canvas& canvas, bool title = false) {
    cairo_t* cr = canvas.cr();
    struct Point {
        double x, y;
    };
    struct Opening {
        double x, y, w, h;
        std::vector<Point> ends;
    };
    std::vector<Opening> openings;
    if (title) {
        openings.push_back({kScreenW - 128, kScreenH - 36, 128, 36, {{kScreenW - 128, kScreenH - 12},
                                                                     {kScreenW - 12, kScreenH - 36}}});
        openings.push_back({280, kScreenH - 44, 240, 44, {{280, kScreenH - 12}, {520, kScreenH - 12}}});
    }
    cairo_save(cr);
    if (!openings.empty()) {
        cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
        for (const Opening& o : openings) cairo_rectangle(cr, o.x, o.y, o.w, o.h);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
    }
    cairo_pattern_t* gold = GoldGradient(0, kScreenH);
    for (double inset : {9.5, 14.5}) {
        cairo_rectangle(cr, inset, inset, kScreenW - 2 * inset, kScreenH - 2 * inset);
        cairo_set_line_width(cr, inset < 10 ? 2.0 : 1.0);
        cairo_set_source(cr, gold);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    std::vector<Point> diamonds = {{12, 12}, {kScreenW - 12, 12}, {12, kScreenH - 12}};
    if (!title) diamonds.push_back({kScreenW - 12, kScreenH - 12});
    for (const Opening& o : openings) diamonds.insert(diamonds.end(), o.ends.begin(), o.ends.end());
    for (const Point& d : diamonds) {
        const double cx = d.x, cy = d.y;
        cairo_move_to(cr, cx, cy - 8);
        cairo_line_to(cr, cx + 8, cy);
        cairo_line_to(cr, cx, cy + 8);
        cairo_line_to(cr, cx - 8, cy);
        cairo_close_path(cr);
        cairo_set_source(cr, gold);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.25, 0.14, 0.04);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_pattern_destroy(gold);
}

void Spotlight(Canvas& canvas, double cx, double cy, double radius, double alpha) {
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.95, 0.8, alpha);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.95, 0.8, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

}  // namespace

void LooseDie(Canvas& canvas, double cx, double cy, double size, double angle, int face) {
    Canvas die(static_cast<int>(size) + 8, static_cast<int>(size) + 8);
    DrawDieBody(die, 4, 4, size, face);
    cairo_t* cr = canvas.cr();
    SoftShape(canvas, [&](cairo_t* c) {
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        RoundedRect(c, -size / 2, -size / 2, size, size, size * 0.19);
        cairo_fill(c);
    }, size * 0.08, size * 0.12, size * 0.08, Rgb{0, 0, 0}, 0.6);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_set_source_surface(cr, die.Surface(), -size / 2 - 4, -size / 2 - 4);
    cairo_paint(cr);
    cairo_restore(cr);
}

std::vector<uint8_t> DrawTitleScreen() {
    Canvas canvas(kScreenW, kScreenH);
    PaintFelt(canvas, Rgb255(24, 100, 58), 601, 0.55);
    Spotlight(canvas, 400, 150, 420, 0.20);
    LooseDie(canvas, 92, 500, 70, -0.35, 6);
    LooseDie(canvas, 170, 540, 58, 0.28, 3);
    LooseDie(canvas, 700, 505, 66, 0.42, 5);
    LooseDie(canvas, 628, 548, 54, -0.18, 1);
    GoldFrame(canvas, true);
    return canvas.Jpeg(kJpegQuality);
}

std::vector<uint8_t> DrawPlayScreen() {
    Canvas canvas(kScreenW, kScreenH);
    PaintFelt(canvas, Rgb255(18, 84, 74), 602, 0.55);
    // A faint diamond lattice pressed into the cloth.
    cairo_t* cr = canvas.cr();
    for (int i = -20; i < 40; ++i) {
        cairo_move_to(cr, i * 48.0, 0);
        cairo_line_to(cr, i * 48.0 + kScreenH, kScreenH);
        cairo_move_to(cr, i * 48.0, 0);
        cairo_line_to(cr, i * 48.0 - kScreenH, kScreenH);
    }
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0, 0.02, 0.02, 0.16);
    cairo_stroke(cr);
    Spotlight(canvas, 400, 220, 460, 0.16);
    GoldFrame(canvas);
    return canvas.Jpeg(kJpegQuality);
}

std::vector<uint8_t> DrawGameScreen(int number) {
    Canvas canvas(kScreenW, kScreenH);
    switch (number) {
        case 1: PaintFelt(canvas, Rgb255(26, 104, 60), 611, 0.6); break;
        case 2: PaintFelt(canvas, Rgb255(24, 60, 108), 612, 0.6); break;
        case 3: PaintFelt(canvas, Rgb255(108, 28, 40), 613, 0.6); break;
        default: {
            PaintWood(canvas, 614);
            cairo_t* cr = canvas.cr();
            cairo_pattern_t* v = cairo_pattern_create_radial(400, 300, 150, 400, 300, 560);
            cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
            cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
            cairo_set_source(cr, v);
            cairo_paint(cr);
            cairo_pattern_destroy(v);
            break;
        }
    }
    // No frame: the score card runs from the top of the screen nearly to
    // its bottom edge and would stand on it.
    Spotlight(canvas, 550, 260, 440, 0.12);
    return canvas.Jpeg(kJpegQuality);
}

std::vector<uint8_t> DrawParticle(int number) {
    // Both are soft white-gold glows with no hard edge anywhere: the game
    // draws them additively, tinted and scaled down, so a bright core and a
    // long falloff read as light rather than as a shape.
    constexpr int kSize = 48;
    constexpr double kCentre = kSize / 2.0, kRadius = kSize / 2.0 - 0.5;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(kCentre, kCentre, 0, kCentre, kCentre, kRadius);
    if (number == 1) {
        // The pointer's sparkle: a warm glow with a faint soft glint, so a
        // turning sparkle twinkles.
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.95, 1);
        cairo_pattern_add_color_stop_rgba(glow, 0.12, 1, 0.96, 0.8, 0.92);
        cairo_pattern_add_color_stop_rgba(glow, 0.32, 1, 0.87, 0.52, 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 0.62, 1, 0.8, 0.4, 0.15);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.78, 0.36, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        for (int arm = 0; arm < 2; ++arm) {
            cairo_save(cr);
            cairo_translate(cr, kCentre, kCentre);
            cairo_rotate(cr, arm * kPi / 2 + kPi / 4);
            cairo_scale(cr, 1, 0.12);
            cairo_pattern_t* glint = cairo_pattern_create_radial(0, 0, 0, 0, 0, kRadius);
            cairo_pattern_add_color_stop_rgba(glint, 0, 1, 1, 0.9, 0.55);
            cairo_pattern_add_color_stop_rgba(glint, 0.5, 1, 0.92, 0.7, 0.18);
            cairo_pattern_add_color_stop_rgba(glint, 1, 1, 0.9, 0.6, 0);
            cairo_set_source(cr, glint);
            cairo_arc(cr, 0, 0, kRadius, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(glint);
            cairo_restore(cr);
        }
    } else {
        // The victory burst's spark: a paler glow that takes the bursts'
        // tints well.
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(glow, 0.22, 1, 0.99, 0.93, 0.95);
        cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.94, 0.78, 0.6);
        cairo_pattern_add_color_stop_rgba(glow, 0.72, 1, 0.9, 0.7, 0.2);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.88, 0.66, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
    }
    cairo_pattern_destroy(glow);
    return canvas.Png();
}

}  // namespace assetgen
