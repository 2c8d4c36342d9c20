#pragma once
// The widgets' drawing kit: the button plate in its two finishes, the
// engraved caption, the arrow mark, whole menu buttons, and the wrapped
// text of notes.
#include <string>
#include <vector>

#include "assetgen/AssetModule.h"
#include "assetgen/Canvas.h"

namespace assetgen {

enum class Finish {
    Gold,    // the choice a screen leads to
    Walnut,  // every other choice
};

enum class Mark { None, ArrowLeft, ArrowRight };

struct Plate {
    double x, y, w, h;
};

// The plate fills (x, y, w, h); a hover plate is lighter, with a warm halo
// just outside it and a bright rim.
void DrawButtonPlate(Canvas& canvas, const Plate& plate, Finish finish, bool hover);
// Gold plates carry dark engraved letters, walnut plates ivory ones.
void DrawButtonCaption(Canvas& canvas, const std::string& text, double size, double cx, double cy, Finish finish,
                       bool hover);
// A small triangle pointing left (side -1) or right (side 1), centred on (cx, cy).
void DrawButtonArrow(Canvas& canvas, double cx, double cy, double size, double side, Finish finish, bool hover);

// Room around a menu button's plate for the hover halo; the game grows
// some buttons under the pointer, so the halo stays inside the picture.
constexpr double kButtonMargin = 5;

struct ButtonSpec {
    const char* file;
    const char* caption;
    int w, h;
    Finish finish;
    Mark mark = Mark::None;
};

// Saves the canvas as data/menus/<name>.png.
void SaveMenu(const AssetContext& context, const std::string& name, Canvas& canvas);
// The button "file", or its hover picture "file" + "mo", with its caption
// and mark on a plate inside the margin.
void SaveButton(const AssetContext& context, const ButtonSpec& spec, bool hover);

// Strokes or fills the current path (consuming it) with the gold gradient
// running from y0 down to y1.
void StrokeGold(cairo_t* cr, double y0, double y1, double lineWidth);
void FillGold(cairo_t* cr, double y0, double y1);

// Breaks the text at blanks into lines no wider than `width` at `size`.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, double size, double width);

}  // namespace assetgen
