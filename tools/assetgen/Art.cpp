/*
 * Draws the materials, lettering, panels and dice that the pictures are built from, all through
 * cairo on a Canvas. Materials are computed pixel by pixel from noise, then cut to shape by making
 * the shape the current path and painting through it as a clip. Panels, wells, letters and dice
 * are stacked layers of gradient fills and strokes, so the order of the calls decides what covers
 * what. Cairo's fill, stroke and clip use up the current path, which is why shapes are rebuilt
 * before each layer. Text depends on one font face shared by the whole program, so LoadArtFont has
 * to run before anything measures or draws letters.
 */
#include "assetgen/Art.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace palette {
// The same values as the base colour of case 1 in DrawGameScreen, so the felt inside wooden panels
// matches that background. Change the two together.
const Rgb kFelt = Rgb255(26, 104, 60);
const Rgb kFeltDark = Rgb255(9, 48, 27);
const Rgb kGoldLight = Rgb255(255, 238, 168);
const Rgb kGold = Rgb255(228, 178, 64);
const Rgb kGoldDark = Rgb255(142, 92, 24);
const Rgb kWoodLight = Rgb255(150, 92, 46);
const Rgb kWoodDark = Rgb255(70, 37, 17);
const Rgb kIvory = Rgb255(252, 248, 236);
const Rgb kIvoryShade = Rgb255(214, 202, 174);
const Rgb kInk = Rgb255(44, 36, 30);
const Rgb kPaper = Rgb255(246, 238, 216);
}  // namespace palette

namespace {

// gFontFace is set last and doubles as the sign that loading succeeded. Cairo's face only borrows
// gFace, and gFace belongs to gLibrary, so neither may be released while gFontFace is in use.
FT_Library gLibrary = nullptr;
FT_Face gFace = nullptr;
cairo_font_face_t* gFontFace = nullptr;

// Fills the current path with a gradient running down from y0 to y1.
void FillDown(cairo_t* cr, double y0, double y1, const Rgb& top, double topAlpha, const Rgb& bottom,
              double bottomAlpha) {
    // The gradient runs in canvas coordinates, so y0 and y1 should be the top and bottom of the
    // shape. Beyond them the end colours simply continue.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, topAlpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottomAlpha);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

// The callback runs twice, once on the scratch layer and once on the canvas, so it must only add a
// path in canvas coordinates and not fill or stroke it. The canvas should have no path pending,
// since the shape is added to whatever is there.
void InnerShadow(Canvas& canvas, const std::function<void(cairo_t*)>& inner, double blur, double alpha) {
    // The shadow of everything outside the shape, seen from inside it.
    Canvas layer(canvas.Width(), canvas.Height());
    cairo_t* lc = layer.cr();
    // The rectangle overshoots the layer by 50 on each side, so its own edge stays out of the
    // picture. With the even-odd rule the inner shape becomes a hole in it.
    cairo_rectangle(lc, -50, -50, canvas.Width() + 100, canvas.Height() + 100);
    inner(lc);
    cairo_set_fill_rule(lc, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(lc, 0, 0, 0);
    cairo_fill(lc);
    // Blurring spreads the black across the edge into the hole. The clip below then keeps just
    // that spill, darkest along the rim.
    Blur(layer, blur);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    inner(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, layer.Surface(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

// Loads once: after a success, later calls return at once and ignore their path, so the first font
// stays in force.
void LoadArtFont(const std::string& path) {
    if (gFontFace != nullptr) return;
    if (FT_Init_FreeType(&gLibrary) != 0 || FT_New_Face(gLibrary, path.c_str(), 0, &gFace) != 0) {
        throw std::runtime_error("cannot open the font " + path);
    }
    // The library and face live for the whole run: every picture uses them.
    gFontFace = cairo_ft_font_face_create_for_ft_face(gFace, 0);
}

// Font settings belong to the cairo context, so each new Canvas needs this before its first text.
// It throws if LoadArtFont has not succeeded.
void SetFont(cairo_t* cr, double size) {
    if (gFontFace == nullptr) throw std::runtime_error("the art font is not loaded");
    cairo_set_font_face(cr, gFontFace);
    cairo_set_font_size(cr, size);
    // Unhinted outlines: the same shapes at every size, no grid snapping.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Returns the box of the visible ink, not the advance width. It also leaves the font and size set
// on the context, which TextPathCentred relies on.
TextInk MeasureText(cairo_t* cr, const std::string& text, double size) {
    SetFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return TextInk{e.width, e.height, e.x_bearing, e.y_bearing};
}

// One division is enough because unhinted text widens in proportion to its size. Text 300 wide at
// size 40 with a limit of 240 gives 40 * 240 / 300 = 32. Text that already fits, or has no ink,
// keeps its size; nothing is ever enlarged.
double FitTextSize(cairo_t* cr, const std::string& text, double size, double maxWidth) {
    const TextInk ink = MeasureText(cr, text, size);
    return ink.width > maxWidth && ink.width > 0 ? size * maxWidth / ink.width : size;
}

void TextPathCentred(cairo_t* cr, const std::string& text, double size, double cx, double cy) {
    const TextInk ink = MeasureText(cr, text, size);
    // The bearings run from the text origin to the ink, so subtracting them centres what is seen.
    // With cy 100, ink height 20 and top -18 the baseline lands at 100 - 10 + 18 = 108, and the
    // ink covers 90 to 110.
    cairo_move_to(cr, cx - ink.width / 2 - ink.left, cy - ink.height / 2 - ink.top);
    cairo_text_path(cr, text.c_str());
}

// Here x is the text origin and not the left edge of the ink, so the first letter keeps its side
// bearing, and lines set at one x and baseline align as running text does.
void TextPathAt(cairo_t* cr, const std::string& text, double size, double x, double baseline) {
    SetFont(cr, size);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius beyond half the shorter side would make the corner arcs overlap. A 100 by 20 box
    // asked for radius 16 gets 10 and becomes a pill.
    const double r = std::min({radius, w / 2, h / 2});
    const double pi = 3.14159265358979323846;
    // Without a new sub-path cairo would join the previous point to the first arc with a line.
    // InnerShadow depends on this, as it adds the shape after a rectangle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void SetRgb(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The caller owns the pattern and must destroy it. The darkest band sits at 62 percent of the span
// and the end brightens again, which gives the look of polished metal; over y 0 to 100 the dark
// line falls at 62.
cairo_pattern_t* GoldGradient(double y0, double y1) {
    using namespace palette;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0.00, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(p, 0.62, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    cairo_pattern_add_color_stop_rgb(p, 1.00, 0.93, 0.76, 0.36);
    return p;
}

// Overwrites the whole canvas with opaque pixels, so it has to come before any other drawing on
// it.
void PaintFelt(Canvas& canvas, const Rgb& base, uint32_t seed, double vignette) {
    const int w = canvas.Width(), h = canvas.Height();
    canvas.BeginPixels();
    const double cx = w / 2.0, cy = h / 2.0;
    const double maxD = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = canvas.Row(y);
        for (int x = 0; x < w; ++x) {
            // Large soft mottling plus a finer fibre texture.
            const double mottle = FractalNoise(x / 90.0, y / 90.0, 3, seed) - 0.5;
            // Dividing x by 3 and y by 1.6 stretches the noise sideways, so the fibres lie
            // horizontally. The shifted seed keeps them from following the mottling.
            const double fibre = FractalNoise(x / 3.0, y / 1.6, 2, seed + 7) - 0.5;
            // Distance from the centre as a fraction of the way to a corner. It is squared below,
            // so a vignette of 0.55 takes about 14 percent of the light halfway out and 55 percent
            // in the corner.
            const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / maxD;
            const double shade = (1.0 + 0.16 * mottle + 0.10 * fibre) * (1.0 - vignette * d * d);
            const double light = 1.0 + 0.10 * (1.0 - static_cast<double>(y) / h);
            auto ch = [&](double v) {
                // Clamping keeps each channel within 8 bits. Without it a bright value such as 275
                // would spill into the neighbouring channel when shifted and combined.
                return static_cast<uint32_t>(std::clamp(v * shade * light * 255.0, 0.0, 255.0));
            };
            row[x] = 0xFF000000u | (ch(base.r) << 16) | (ch(base.g) << 8) | ch(base.b);
        }
    }
    canvas.EndPixels();
    Rng rng(seed ^ 0x5EEDu);
    AddGrain(canvas, 0.035, rng);
}

void PaintWood(Canvas& canvas, uint32_t seed) {
    using namespace palette;
    const int w = canvas.Width(), h = canvas.Height();
    canvas.BeginPixels();
    for (int y = 0; y < h; ++y) {
        uint32_t* row = canvas.Row(y);
        for (int x = 0; x < w; ++x) {
            // Long rings along x, bent by noise; fine streaks on top.
            const double warp = FractalNoise(x / 160.0, y / 28.0, 3, seed) * 9.0;
            // A ring repeats every 2 * pi / 0.23, about 27 pixels down. The warp shifts the phase:
            // a noise change of 0.1 adds 0.9 radians and moves the ring by about 4 pixels.
            const double rings = 0.5 + 0.5 * std::sin(y * 0.23 + warp);
            const double streak = FractalNoise(x / 40.0, y / 1.5, 2, seed + 3);
            // The power narrows the high end of each ring. rings stays within 0 to 1, as a
            // negative base with a fractional exponent would give NaN. With a neutral streak of
            // 0.5, t runs from 0.25 to 0.75.
            const double t = std::clamp(0.25 + 0.5 * std::pow(rings, 1.6) + 0.35 * (streak - 0.5), 0.0, 1.0);
            const Rgb c = Mix(kWoodDark, kWoodLight, t);
            auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v * 255.0, 0.0, 255.0)); };
            row[x] = 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    }
    canvas.EndPixels();
    Rng rng(seed ^ 0xB00Du);
    AddGrain(canvas, 0.05, rng);
}

void PaintPaper(Canvas& canvas, uint32_t seed) {
    using namespace palette;
    const int w = canvas.Width(), h = canvas.Height();
    canvas.BeginPixels();
    for (int y = 0; y < h; ++y) {
        uint32_t* row = canvas.Row(y);
        for (int x = 0; x < w; ++x) {
            const double n = FractalNoise(x / 30.0, y / 30.0, 3, seed) - 0.5;
            // A full step of 1 in the noise changes the brightness by just 5 percent, so the paper
            // stays even enough to write on.
            const double f = 1.0 + 0.05 * n;
            auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(v * f * 255.0, 0.0, 255.0)); };
            row[x] = 0xFF000000u | (ch(kPaper.r) << 16) | (ch(kPaper.g) << 8) | ch(kPaper.b);
        }
    }
    canvas.EndPixels();
    Rng rng(seed ^ 0xFA9Eu);
    AddGrain(canvas, 0.02, rng);
}

// The caller sets the shape as the target's current path first. The clip uses that path up, and
// restore does not bring it back. The material is laid at the origin, so it should be as large as
// the target.
void PaintClipped(Canvas& target, Canvas& material) {
    cairo_t* cr = target.cr();
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, material.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void DrawPanel(Canvas& canvas, double x, double y, double w, double h, double radius, PanelKind kind,
               uint32_t seed, double frame) {
    using namespace palette;
    cairo_t* cr = canvas.cr();
    if (kind == PanelKind::Wood) {
        // Zero or less asks for an automatic frame of 7 percent of the shorter side, held between
        // 8 and 16: a 400 by 150 panel gets 10.5, a 100 by 100 one gets 8.
        if (frame <= 0) frame = std::clamp(std::min(w, h) * 0.07, 8.0, 16.0);
        Canvas wood(canvas.Width(), canvas.Height());
        PaintWood(wood, seed);
        RoundedRect(cr, x, y, w, h, radius);
        PaintClipped(canvas, wood);
        // Bevel of the frame: light on the top edge, dark at the bottom.
        cairo_pattern_t* bevel = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgba(bevel, 0, 1, 0.9, 0.7, 0.45);
        cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(bevel, 1, 0, 0, 0, 0.45);
        // Inset by half the line width, so the 3 pixel stroke ends exactly at the panel's edge.
        RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5);
        cairo_set_line_width(cr, 3);
        cairo_set_source(cr, bevel);
        cairo_stroke(cr);
        cairo_pattern_destroy(bevel);

        const double ix = x + frame, iy = y + frame, iw = w - 2 * frame, ih = h - 2 * frame;
        // The inner corner is tighter than the outer one so that the frame looks even round the
        // bend: radius 18 with frame 10 gives 12.
        const double ir = std::max(2.0, radius - frame * 0.6);
        // The felt is painted at full canvas size, so its vignette is centred on the canvas and
        // not on the panel.
        Canvas felt(canvas.Width(), canvas.Height());
        PaintFelt(felt, kFelt, seed + 11, 0.25);
        RoundedRect(cr, ix, iy, iw, ih, ir);
        PaintClipped(canvas, felt);
        InnerShadow(canvas, [&](cairo_t* c) { RoundedRect(c, ix, iy, iw, ih, ir); }, frame * 0.6, 0.7);
        // The gold inlay between wood and felt.
        cairo_pattern_t* gold = GoldGradient(iy - 3, iy + ih + 3);
        // Drawn last to cover the seam. The stroke reaches from 0.2 to 2.8 pixels outside the
        // felt, over the wood.
        RoundedRect(cr, ix - 1.5, iy - 1.5, iw + 3, ih + 3, ir + 1.5);
        cairo_set_line_width(cr, 2.6);
        cairo_set_source(cr, gold);
        cairo_stroke(cr);
        cairo_pattern_destroy(gold);
        return;
    }

    // Every kind other than Wood is drawn as glass from here on, and seed and frame have no effect
    // on it. The fills are translucent, so whatever is already on the canvas shows through.
    const bool warm = kind == PanelKind::GoldGlass;
    RoundedRect(cr, x, y, w, h, radius);
    if (warm) {
        FillDown(cr, y, y + h, {0.42, 0.28, 0.06}, 0.86, {0.20, 0.12, 0.02}, 0.86);
    } else {
        FillDown(cr, y, y + h, {0.06, 0.10, 0.08}, 0.80, {0.01, 0.03, 0.02}, 0.84);
    }
    // A glassy sheen over the upper half.
    cairo_save(cr);
    // The fill used up the first path, so the shape is built again as a clip; otherwise the square
    // sheen rectangle would show at the rounded corners.
    RoundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, warm ? 0.22 : 0.12);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
    cairo_rectangle(cr, x, y, w, h * 0.55);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    // Gold rim.
    cairo_pattern_t* rim = GoldGradient(y, y + h);
    RoundedRect(cr, x + 1.25, y + 1.25, w - 2.5, h - 2.5, std::max(1.0, radius - 1.25));
    cairo_set_line_width(cr, warm ? 2.5 : 1.8);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, std::max(1.0, radius - 4));
    cairo_set_line_width(cr, 1.0);
    SetRgb(cr, kGoldLight, warm ? 0.35 : 0.18);
    cairo_stroke(cr);
}

void DrawWell(Canvas& canvas, double x, double y, double w, double h, double radius) {
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, x, y, w, h, radius);
    FillDown(cr, y, y + h, {0, 0.02, 0.01}, 0.42, {0, 0.02, 0.01}, 0.30);
    InnerShadow(canvas, [&](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); }, 4, 0.6);
    cairo_pattern_t* gold = GoldGradient(y, y + h);
    // The rim lies just outside the given box, reaching about 1.5 pixels beyond it, so neighbours
    // need that much room.
    RoundedRect(cr, x - 0.75, y - 0.75, w + 1.5, h + 1.5, radius + 0.75);
    cairo_set_line_width(cr, 1.4);
    cairo_set_source(cr, gold);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

void DrawLettering(Canvas& canvas, const std::string& text, double size, double cx, double cy,
                   const LetteringStyle& style) {
    cairo_t* cr = canvas.cr();
    auto path = [&](cairo_t* c) { TextPathCentred(c, text, size, cx, cy); };
    auto filled = [&](cairo_t* c) {
        path(c);
        cairo_set_source_rgb(c, 1, 1, 1);
        // A stroke straddles its path, so the width is doubled to leave outlineWidth * size
        // visible outside the letter. Size 50 with 0.04 gives a 4 pixel line, 2 of them outside.
        // The glow and shadow thus follow the outlined letter, not the bare one.
        cairo_set_line_width(c, 2 * style.outlineWidth * size);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
        cairo_fill(c);
    };
    if (style.glowAlpha > 0) {
        SoftShape(canvas, filled, 0, 0, style.glowRadius * size, style.glow, style.glowAlpha);
    }
    if (style.shadowAlpha > 0) {
        SoftShape(canvas, filled, size * 0.03, size * 0.06, size * 0.05, Rgb{0, 0, 0}, style.shadowAlpha);
    }
    // Outline, then the face.
    path(cr);
    cairo_set_line_width(cr, 2 * style.outlineWidth * size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, style.outline);
    cairo_stroke(cr);
    // The face goes over the outline and hides the half of the stroke that lies inside the
    // letters. Reversing the two would make the letters thinner.
    path(cr);
    if (style.gold) {
        // The gradient spans the ink rather than the font size, so the letters show the whole run
        // of gold whatever their height.
        const TextInk ink = MeasureText(cr, text, size);
        cairo_pattern_t* gold = GoldGradient(cy - ink.height / 2, cy + ink.height / 2);
        cairo_set_source(cr, gold);
        cairo_fill(cr);
        cairo_pattern_destroy(gold);
    } else {
        SetRgb(cr, style.fill);
        cairo_fill(cr);
    }
    // A thin light sheen across the upper part of the letters.
    const TextInk ink = MeasureText(cr, text, size);
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    // The sheen fades to nothing at cy and stays transparent below it, so painting the whole clip
    // touches only the upper half of the letters.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, cy - ink.height / 2, 0, cy);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
}

void DrawDieBody(Canvas& canvas, double x, double y, double size, int face) {
    using namespace palette;
    cairo_t* cr = canvas.cr();
    // LooseDie builds its shadow with the same 0.19 corner, so a change here must be made there
    // too. The edge strokes are inset by half their width, which keeps the die inside its square.
    const double r = size * 0.19;
    // Body: a soft light from the top left.
    cairo_pattern_t* body = cairo_pattern_create_radial(x + size * 0.3, y + size * 0.25, size * 0.05,
                                                        x + size * 0.5, y + size * 0.5, size * 0.8);
    cairo_pattern_add_color_stop_rgb(body, 0, 1, 1, 0.98);
    cairo_pattern_add_color_stop_rgb(body, 0.55, kIvory.r, kIvory.g, kIvory.b);
    cairo_pattern_add_color_stop_rgb(body, 1, kIvoryShade.r, kIvoryShade.g, kIvoryShade.b);
    RoundedRect(cr, x, y, size, size, r);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Rounded edges: bright rim at the top left, shaded at the bottom right.
    cairo_pattern_t* rim = cairo_pattern_create_linear(x, y, x + size, y + size);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.35, 0.28, 0.18, 0.55);
    RoundedRect(cr, x + 1.2, y + 1.2, size - 2.4, size - 2.4, r - 1.2);
    cairo_set_line_width(cr, 2.4);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    RoundedRect(cr, x + 0.5, y + 0.5, size - 1, size - 1, r - 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 0.45, 0.38, 0.26, 0.8);
    cairo_stroke(cr);

    // Column and row of each pip on a 3 by 3 grid, indexed by face. Face 0 gives a blank die; a
    // face above 6 would read past the table.
    static const int kPips[7][6][2] = {
        {}, {{1, 1}}, {{0, 0}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}}, {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    // The single pip of a one is larger: on a die of size 80 its radius is 9.6, against 6.8 on the
    // other faces.
    const double pip = face == 1 ? size * 0.12 : size * 0.085;
    for (int i = 0; i < face; ++i) {
        // Grid steps 0, 1 and 2 fall at 25, 50 and 75 percent of the die. For x 10 and size 80,
        // column 2 lies at 10 + 60 = 70.
        const double px = x + size * (0.25 + 0.25 * kPips[face][i][0]);
        const double py = y + size * (0.25 + 0.25 * kPips[face][i][1]);
        // A drilled pip: dark, with light catching its lower right wall.
        cairo_pattern_t* hole = cairo_pattern_create_radial(px - pip * 0.3, py - pip * 0.3, pip * 0.1, px, py, pip);
        // The gradient's inner circle sits up and left of the centre, so the light last stop
        // spreads widest at the lower right. A one is drilled in red, the other faces in near
        // black.
        if (face == 1) {
            cairo_pattern_add_color_stop_rgb(hole, 0, 0.30, 0.02, 0.05);
            cairo_pattern_add_color_stop_rgb(hole, 0.8, 0.62, 0.08, 0.12);
            cairo_pattern_add_color_stop_rgb(hole, 1, 0.78, 0.30, 0.30);
        } else {
            cairo_pattern_add_color_stop_rgb(hole, 0, 0.04, 0.03, 0.04);
            cairo_pattern_add_color_stop_rgb(hole, 0.8, 0.16, 0.13, 0.13);
            cairo_pattern_add_color_stop_rgb(hole, 1, 0.55, 0.50, 0.44);
        }
        cairo_arc(cr, px, py, pip, 0, 2 * 3.14159265358979323846);
        cairo_set_source(cr, hole);
        cairo_fill(cr);
        cairo_pattern_destroy(hole);
    }
}

}  // namespace assetgen
