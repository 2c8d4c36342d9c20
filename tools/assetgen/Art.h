#pragma once
// The generator's drawing kit: the one typeface, text outlines, rounded
// shapes, the felt, wood and gold materials of "Zellomar Gold", and the
// panel and lettering styles every picture is built from.
#include <cstdint>
#include <string>

#include "assetgen/Canvas.h"

namespace assetgen {

// Opens the TrueType face every picture's lettering is set in; call once
// before drawing text. Throws when the file is not a usable font.
void LoadArtFont(const std::string& path);
void SetFont(cairo_t* cr, double size);

struct TextInk {
    double width = 0;    // of the inked glyphs
    double height = 0;
    double left = 0;     // ink box relative to the pen position on the baseline
    double top = 0;
};
TextInk MeasureText(cairo_t* cr, const std::string& text, double size);
// Largest size up to `size` at which the text's ink fits `maxWidth`.
double FitTextSize(cairo_t* cr, const std::string& text, double size, double maxWidth);
// Adds the outline of the text to the path with its ink box centred on (cx, cy).
void TextPathCentred(cairo_t* cr, const std::string& text, double size, double cx, double cy);
// Adds the outline with its pen at x on the baseline y (left-aligned).
void TextPathAt(cairo_t* cr, const std::string& text, double size, double x, double baseline);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

void SetRgb(cairo_t* cr, const Rgb& c, double alpha = 1.0);

// The shared palette.
namespace palette {
extern const Rgb kFelt;        // table green
extern const Rgb kFeltDark;
extern const Rgb kGoldLight;
extern const Rgb kGold;
extern const Rgb kGoldDark;
extern const Rgb kWoodLight;
extern const Rgb kWoodDark;
extern const Rgb kIvory;
extern const Rgb kIvoryShade;
extern const Rgb kInk;         // printed text on paper
extern const Rgb kPaper;
}  // namespace palette

// A golden metal gradient running down from y0 to y1.
cairo_pattern_t* GoldGradient(double y0, double y1);

// Full-canvas materials, to be clipped into shapes with PaintClipped.
void PaintFelt(Canvas& canvas, const Rgb& base, uint32_t seed, double vignette);
void PaintWood(Canvas& canvas, uint32_t seed);
void PaintPaper(Canvas& canvas, uint32_t seed);
// Paints `material` into the current path of `target` (the path is consumed).
void PaintClipped(Canvas& target, Canvas& material);

enum class PanelKind {
    Wood,        // wooden frame, gold inlay, felt inside: dialog boxes
    Glass,       // smoked translucent glass with a fine gold rim
    GoldGlass,   // the same, warmer and brighter: highlighted rows
};
// A panel filling (x, y, w, h) of the canvas; a wooden one's frame is
// `frame` wide, or sized to the panel when that is 0.
void DrawPanel(Canvas& canvas, double x, double y, double w, double h, double radius, PanelKind kind,
               uint32_t seed, double frame = 0);
// A recess in a panel's felt, (x, y, w, h), for a box the game draws over
// it: darker cloth with a shadowed top edge and a fine gold rim.
void DrawWell(Canvas& canvas, double x, double y, double w, double h, double radius);

struct LetteringStyle {
    bool gold = true;            // gold gradient fill, else `fill`
    Rgb fill{1, 1, 1};
    Rgb outline{0.24, 0.13, 0.04};
    double outlineWidth = 0.08;  // times the text size
    double shadowAlpha = 0.55;
    double glowAlpha = 0.0;      // a soft halo around the letters
    Rgb glow{1.0, 0.85, 0.45};
    double glowRadius = 0.25;    // times the text size
};
// Large display lettering centred on (cx, cy), with outline, shadow and glow.
void DrawLettering(Canvas& canvas, const std::string& text, double size, double cx, double cy,
                   const LetteringStyle& style);

// An ivory die face of `size` pixels with rounded corners, shading and pips,
// its body's top-left corner at (x, y). No shadow.
void DrawDieBody(Canvas& canvas, double x, double y, double size, int face);

}  // namespace assetgen
