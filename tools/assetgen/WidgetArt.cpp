/*
 * Paints button pictures with cairo in two finishes, gold and walnut, and offers gold strokes,
 * gold fills and word wrapping to other drawing code. SaveButton runs the whole path: it lays out
 * a plate on a new canvas, draws plate, caption and arrow in turn, and writes the PNG. Later
 * layers cover earlier ones, so the order of calls decides what is seen. The layers share the
 * canvas's cairo context, where a plain fill or stroke uses up the current path while colour and
 * line width stay set.
 */
#include "assetgen/WidgetArt.h"

#include <algorithm>

#include "assetgen/Art.h"

namespace assetgen {

namespace {

// About a third of the height, capped at 14: a plate 40 high gets 12.8, one of 43.75 or more gets
// 14. The layers all take their corners from here, so their edges line up.
double Radius(const Plate& p) { return std::min(p.h * 0.32, 14.0); }

void Shape(cairo_t* cr, const Plate& p) { RoundedRect(cr, p.x, p.y, p.w, p.h, Radius(p)); }

void GoldBody(cairo_t* cr, const Plate& p, bool hover) {
    // Channels already near 1 get half of this or none, so the highest lifted value is 0.99. A
    // lift above 0.09 would push the 0.91 red past 1, where cairo cuts it off and the hue shifts.
    const double lift = hover ? 0.08 : 0.0;
    cairo_pattern_t* body = cairo_pattern_create_linear(0, p.y, 0, p.y + p.h);
    cairo_pattern_add_color_stop_rgb(body, 0.00, 1.00, 0.95 + lift * 0.5, 0.70 + lift);
    cairo_pattern_add_color_stop_rgb(body, 0.46, 0.91 + lift, 0.72 + lift, 0.28 + lift);
    cairo_pattern_add_color_stop_rgb(body, 0.54, 0.80 + lift, 0.57 + lift, 0.17 + lift);
    cairo_pattern_add_color_stop_rgb(body, 1.00, 0.95 + lift * 0.5, 0.77 + lift, 0.36 + lift);
    Shape(cr, p);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    Shape(cr, p);
    cairo_set_line_width(cr, 1.8);
    cairo_set_source_rgb(cr, 0.32, 0.19, 0.05);
    cairo_stroke(cr);
}

void WalnutBody(Canvas& canvas, const Plate& p, bool hover) {
    cairo_t* cr = canvas.cr();
    Canvas wood(canvas.Width(), canvas.Height());
    // The seed depends only on the plate's width, cut to a whole number: 188 gives 828. The plain
    // and hover pictures of one button therefore ask for the same grain.
    PaintWood(wood, 640 + static_cast<uint32_t>(p.w));
    Shape(cr, p);
    PaintClipped(canvas, wood);
    // Darkened and varnished, so the ivory letters stand out.
    cairo_pattern_t* varnish = cairo_pattern_create_linear(0, p.y, 0, p.y + p.h);
    cairo_pattern_add_color_stop_rgba(varnish, 0, 0.16, 0.08, 0.02, hover ? 0.05 : 0.25);
    cairo_pattern_add_color_stop_rgba(varnish, 1, 0.05, 0.02, 0.0, hover ? 0.30 : 0.50);
    Shape(cr, p);
    cairo_set_source(cr, varnish);
    cairo_fill(cr);
    cairo_pattern_destroy(varnish);
    // Inset by 1 with the radius reduced by 1, which keeps the corners concentric. The gold line,
    // 2 wide, then covers the plate's outermost 2 units, and the dark line drawn after it trims
    // its outer edge.
    RoundedRect(cr, p.x + 1, p.y + 1, p.w - 2, p.h - 2, Radius(p) - 1);
    StrokeGold(cr, p.y, p.y + p.h, 2.0);
    Shape(cr, p);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 0.10, 0.05, 0.01, 0.9);
    cairo_stroke(cr);
}

}  // namespace

void DrawButtonPlate(Canvas& canvas, const Plate& p, Finish finish, bool hover) {
    cairo_t* cr = canvas.cr();
    // A faint contact shadow; menus add their own drop shadow on top.
    SoftShape(canvas, [&](cairo_t* c) { Shape(c, p); cairo_fill(c); }, 0, 1.5, 1.5, Rgb{0, 0, 0}, 0.35);
    if (hover) {
        SoftShape(canvas, [&](cairo_t* c) { Shape(c, p); cairo_fill(c); }, 0, 0, 3.0, Rgb{1.0, 0.84, 0.42}, 0.9);
    }
    if (finish == Finish::Gold) {
        GoldBody(cr, p, hover);
    } else {
        WalnutBody(canvas, p, hover);
    }
    // Sheen over the upper part.
    cairo_save(cr);
    // The clip keeps the sheen inside the rounded corners. It must be undone by the restore below,
    // or the hover ring, which lies outside the plate, and the caption drawn later would be
    // clipped too.
    Shape(cr, p);
    cairo_clip(cr);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, p.y, 0, p.y + p.h * 0.5);
    const double strength = finish == Finish::Gold ? (hover ? 0.42 : 0.30) : (hover ? 0.22 : 0.14);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    RoundedRect(cr, p.x + 3, p.y + 2.5, p.w - 6, p.h * 0.48, Radius(p) * 0.7);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    if (hover) {
        RoundedRect(cr, p.x - 1, p.y - 1, p.w + 2, p.h + 2, Radius(p) + 1);
        cairo_set_line_width(cr, 1.6);
        cairo_set_source_rgba(cr, 1.0, 0.97, 0.82, 0.95);
        cairo_stroke(cr);
    }
}

void DrawButtonCaption(Canvas& canvas, const std::string& text, double size, double cx, double cy, Finish finish,
                       bool hover) {
    using namespace palette;
    cairo_t* cr = canvas.cr();
    if (finish == Finish::Gold) {
        // Engraved: a light edge under dark letters.
        TextPathCentred(cr, text, size, cx, cy + 1.1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
        TextPathCentred(cr, text, size, cx, cy);
        cairo_set_source_rgb(cr, hover ? 0.20 : 0.27, hover ? 0.09 : 0.14, 0.02);
        // A hair of outline gives the thin face a little more weight.
        cairo_set_line_width(cr, size * 0.025);
        // The preserving stroke keeps the letters' path for the fill that follows; a plain stroke
        // would leave hollow letters.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        return;
    }
    TextPathCentred(cr, text, size, cx + 0.6, cy + 1.4);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
    cairo_fill(cr);
    TextPathCentred(cr, text, size, cx, cy);
    SetRgb(cr, hover ? Rgb{1.0, 0.93, 0.70} : kIvory);
    cairo_set_line_width(cr, size * 0.025);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// side is 1 for an arrow pointing right and -1 for left, and mirrors the triangle about cx. With
// size 20, side -1 and cx 100, the tip lies at 89 and the base at 109, reaching 12 above and below
// cy.
void DrawButtonArrow(Canvas& canvas, double cx, double cy, double size, double side, Finish finish, bool hover) {
    cairo_t* cr = canvas.cr();
    auto arrow = [&](cairo_t* c, double dy) {
        cairo_move_to(c, cx + side * size * 0.55, cy + dy);
        cairo_line_to(c, cx - side * size * 0.45, cy - size * 0.6 + dy);
        cairo_line_to(c, cx - side * size * 0.45, cy + size * 0.6 + dy);
        cairo_close_path(c);
    };
    if (finish == Finish::Gold) {
        arrow(cr, 1.1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
        arrow(cr, 0);
        cairo_set_source_rgb(cr, hover ? 0.20 : 0.27, hover ? 0.09 : 0.14, 0.02);
    } else {
        arrow(cr, 1.4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
        cairo_fill(cr);
        arrow(cr, 0);
        SetRgb(cr, hover ? Rgb{1.0, 0.93, 0.70} : palette::kIvory);
    }
    cairo_fill(cr);
}

void SaveMenu(const AssetContext& context, const std::string& name, Canvas& canvas) {
    context.Write("data/menus/" + name + ".png", canvas.Png());
}

void SaveButton(const AssetContext& context, const ButtonSpec& spec, bool hover) {
    Canvas canvas(spec.w, spec.h);
    // The plate sits one unit above the middle, leaving more room below it for the shadow, which
    // falls downwards.
    const Plate plate{kButtonMargin, kButtonMargin - 1, spec.w - 2 * kButtonMargin, spec.h - 2 * kButtonMargin};
    DrawButtonPlate(canvas, plate, spec.finish, hover);
    // Width set aside for the arrow. On a plate 40 high it is 22: the caption's centre moves 11
    // away from the arrow's side, and the width left for the text shrinks by 22.
    const double markRoom = spec.mark == Mark::None ? 0 : plate.h * 0.55;
    double cx = spec.w / 2.0;
    if (spec.mark == Mark::ArrowLeft) cx += markRoom / 2;
    if (spec.mark == Mark::ArrowRight) cx -= markRoom / 2;
    const double size = FitTextSize(canvas.cr(), spec.caption, plate.h * 0.56, plate.w - 24 - markRoom);
    DrawButtonCaption(canvas, spec.caption, size, cx, plate.y + plate.h / 2, spec.finish, hover);
    if (spec.mark != Mark::None) {
        const double ink = MeasureText(canvas.cr(), spec.caption, size).width;
        const double side = spec.mark == Mark::ArrowLeft ? -1 : 1;
        // Placed from the measured text, not the plate's edge, so the arrow keeps its distance
        // whatever the caption's length.
        DrawButtonArrow(canvas, cx + side * (ink / 2 + markRoom * 0.8), plate.y + plate.h / 2, plate.h * 0.36,
                        side, spec.finish, hover);
    }
    SaveMenu(context, std::string(spec.file) + (hover ? "mo" : ""), canvas);
}

// Strokes and uses up the path already on cr. y0 and y1 set where the gradient starts and ends,
// not what is drawn, so they should span the shape.
void StrokeGold(cairo_t* cr, double y0, double y1, double lineWidth) {
    cairo_pattern_t* gold = GoldGradient(y0, y1);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_source(cr, gold);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

void FillGold(cairo_t* cr, double y0, double y1) {
    cairo_pattern_t* gold = GoldGradient(y0, y1);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
}

// Fills each line with as many words as fit. Only spaces separate words, and an empty text gives
// no lines at all.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, double size, double width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The last word sets start to size + 1, which ends the loop. A start equal to size, after a
    // trailing space or for an empty text, still runs once with an empty word.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string joined = line.empty() ? word : line + " " + word;
        // The test for an empty line lets a word wider than the limit stand alone, overhanging,
        // instead of pushing a blank line before it.
        if (!line.empty() && MeasureText(cr, joined, size).width > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace assetgen
