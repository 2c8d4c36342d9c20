// The desktop entry's icon: a golden die showing five.
#include <cmath>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"

namespace assetgen {

namespace {

// Paints from back to front, each layer covering the last: shadow, gold body with its outline,
// bevelled rim, then the pips.
void DrawIcon(AssetContext& context) {
    using namespace palette;
    Canvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    // The body spans 12 to 116 across and 10 to 114 down, leaving extra room below for the shadow,
    // which is shifted by (2, 4).
    const double x = 12, y = 10, s = 104, r = 22;
    SoftShape(canvas, [&](cairo_t* c) { RoundedRect(c, x, y, s, s, r); cairo_fill(c); }, 2, 4, 4, Rgb{0, 0, 0},
              0.55);
    RoundedRect(cr, x, y, s, s, r);
    // The highlight starts up and to the left of the centre. The outer radius, 83.2, passes the
    // corners of the square, so the gradient spans the whole face.
    cairo_pattern_t* body = cairo_pattern_create_radial(x + s * 0.3, y + s * 0.25, s * 0.05, x + s * 0.5,
                                                        y + s * 0.5, s * 0.8);
    cairo_pattern_add_color_stop_rgb(body, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(body, 0.5, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(body, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    cairo_set_source(cr, body);
    // Keeps the path so that the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go before the source is
    // replaced.
    cairo_pattern_destroy(body);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 0.36, 0.22, 0.05);
    cairo_stroke(cr);
    // Inset and corner radius shrink by the same 4 px, which keeps the two outlines' corners
    // concentric.
    RoundedRect(cr, x + 4, y + 4, s - 8, s - 8, r - 4);
    cairo_pattern_t* rim = cairo_pattern_create_linear(x, y, x + s, y + s);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 0.9, 0.8);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.3, 0.18, 0.02, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    // Pip centres as fractions of the side: 0.27 lands at x = 12 + 104 * 0.27 = 40.08.
    const double pips[5][2] = {{0.27, 0.27}, {0.73, 0.27}, {0.5, 0.5}, {0.27, 0.73}, {0.73, 0.73}};
    for (const auto& p : pips) {
        const double px = x + s * p[0], py = y + s * p[1], pr = s * 0.09;
        cairo_pattern_t* hole = cairo_pattern_create_radial(px - pr * 0.3, py - pr * 0.3, pr * 0.1, px, py, pr);
        cairo_pattern_add_color_stop_rgb(hole, 0, 0.12, 0.06, 0.02);
        cairo_pattern_add_color_stop_rgb(hole, 0.8, 0.30, 0.17, 0.04);
        cairo_pattern_add_color_stop_rgb(hole, 1, 0.95, 0.82, 0.5);
        cairo_arc(cr, px, py, pr, 0, 2 * 3.14159265358979323846);
        cairo_set_source(cr, hole);
        cairo_fill(cr);
        cairo_pattern_destroy(hole);
    }
    context.Write("icon/zellomar.png", canvas.Png());
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("icon", assetgen::DrawIcon);
