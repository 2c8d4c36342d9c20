// The opponents screen's pictures: the two panels, the portrait frames, the
// tick boxes and the heading; also the options screen's check box.
#include <string>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"

namespace assetgen {

namespace {

void Panel(const AssetContext& context, const std::string& name, int w, int h, double radius, PanelKind kind,
           uint32_t seed) {
    Canvas canvas(w, h);
    DrawPanel(canvas, 0, 0, w, h, radius, kind, seed);
    SaveGraphic(context, name, canvas);
}

// A portrait tile's frame. The portrait sits 20 px above the frame's centre
// and the name and strength lines below it, so the frame darkens a well for
// the picture and leaves the lower part plain.
void Frame(const AssetContext& context, const std::string& name, bool ticked) {
    using namespace palette;
    Canvas canvas(140, 152);
    cairo_t* cr = canvas.cr();
    if (ticked) {
        SoftShape(canvas, [](cairo_t* c) { RoundedRect(c, 6, 6, 128, 140, 14); cairo_fill(c); }, 0, 0, 4,
                  kGoldLight, 0.9);
    }
    DrawPanel(canvas, 4, 4, 132, 144, 14, ticked ? PanelKind::GoldGlass : PanelKind::Glass, ticked ? 501 : 502);
    RoundedRect(cr, 19, 11, 102, 90, 8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, ticked ? 2.2 : 1.2);
    SetRgb(cr, ticked ? kGoldLight : kGold, ticked ? 1.0 : 0.6);
    cairo_stroke(cr);
    SaveGraphic(context, name, canvas);
}

void TickBox(const AssetContext& context, const std::string& name, int size) {
    using namespace palette;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double s = size;
    RoundedRect(cr, 1.5, 1.5, s - 3, s - 3, s * 0.18);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.80, 0.78, 0.72);
    cairo_pattern_add_color_stop_rgb(fill, 0.3, kIvory.r, kIvory.g, kIvory.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, 1, 1, 1);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, kGoldDark);
    cairo_stroke(cr);
    SaveGraphic(context, name, canvas);
}

// The tick is drawn over the empty box, so it is a mark on its own.
void Tick(const AssetContext& context, const std::string& name, int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double s = size;
    auto mark = [&](cairo_t* c) {
        cairo_move_to(c, s * 0.22, s * 0.52);
        cairo_line_to(c, s * 0.43, s * 0.74);
        cairo_line_to(c, s * 0.80, s * 0.24);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    };
    mark(cr);
    cairo_set_line_width(cr, s * 0.22);
    cairo_set_source_rgb(cr, 0.25, 0.13, 0.03);
    cairo_stroke(cr);
    mark(cr);
    cairo_set_line_width(cr, s * 0.12);
    cairo_pattern_t* gold = GoldGradient(s * 0.2, s * 0.8);
    cairo_set_source(cr, gold);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    SaveGraphic(context, name, canvas);
}

void OpponentImages(AssetContext& context) {
    LoadArtFont(context.fontPath);
    Frame(context, "oppframe", false);
    Frame(context, "oppframe2", true);
    // The two panels of the opponents step are drawn over the information
    // panel of the choice below them ("textback", 620 x 100 around y 450),
    // which stays on the screen: each covers it whole.
    Panel(context, "opponentsback1", 640, 410, 20, PanelKind::Wood, 503);
    Panel(context, "opponentsback2", 680, 484, 20, PanelKind::Wood, 504);
    TickBox(context, "opptick", 20);
    Tick(context, "oppcheck", 20);
    TickBox(context, "optcheckbox", 28);
    Tick(context, "optcheck", 28);
    SaveHeading(context, "opponents", "Opponents");
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("images-opponents", assetgen::OpponentImages);
