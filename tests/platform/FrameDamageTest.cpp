// Which parts of the screen a frame can change against the frame on screen.
#include <gtest/gtest.h>

#include <functional>

#include "platform/FrameDamage.h"

using platform::CommandBounds;
using platform::DrawCommand;
using platform::DrawList;
using platform::FindDamage;
using platform::FrameDamage;
using platform::ScreenRect;

namespace {

// Pictures of the frames below are 20 x 10, drawn by their centre.
constexpr float kW = 20, kH = 10;

// The handle sits in the middle, so x and y give the centre: at 100,100 the picture fills 90 to
// 110 across and 95 to 105 down. Another id stands for other content in the same place.
DrawCommand& Picture(DrawList& list, float x, float y, uint64_t id = 1) {
    DrawCommand& c = list.Add();
    c.kind = DrawCommand::Picture;
    c.imageId = id;
    c.handleX = kW / 2;
    c.handleY = kH / 2;
    c.v[0] = x;
    c.v[1] = y;
    // Bounds come last because they are worked out from the fields set above.
    c.bounds = CommandBounds(c, kW, kH);
    return c;
}

void Background(DrawList& list, int red = 0) {
    DrawCommand& c = list.Add();
    c.kind = DrawCommand::Clear;
    c.state.clsR = red;
    c.bounds = CommandBounds(c, 0, 0);
}

// Wants one rectangle that holds all of r; two that cover it only together do not count.
// Whole-screen damage covers everything, so a test that cares about the rectangles checks that
// flag first.
bool Covers(const FrameDamage& d, const ScreenRect& r) {
    if (d.whole) return true;
    for (int i = 0; i < d.count; ++i)
        if (d.rects[i].x0 <= r.x0 && d.rects[i].y0 <= r.y0 && d.rects[i].x1 >= r.x1 && d.rects[i].y1 >= r.y1)
            return true;
    return false;
}

// A plain sum: a part shared by two rectangles counts twice, so overlap also uses up a case's area
// limit.
long Area(const FrameDamage& d) {
    long area = 0;
    for (int i = 0; i < d.count; ++i) area += d.rects[i].Area();
    return area;
}

}  // namespace

// Each expected rectangle starts one pixel before the drawn area and ends two after it: a picture
// from 90 to 110 gives 89 to 112. Each case changes one base picture at 100,100.
TEST(CommandBounds, ReachWhatTheCommandCanDrawWithAPixelToSpare) {
    struct Case {
        const char* name;
        std::function<void(DrawCommand&)> set;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"a picture by its handle", [](DrawCommand&) {}, {89, 94, 112, 107}},
        {"doubled", [](DrawCommand& c) { c.state.scaleX = c.state.scaleY = 2; }, {79, 89, 122, 112}},
        {"a quarter turn", [](DrawCommand& c) { c.state.rotation = 90; }, {94, 89, 107, 112}},
        {"moved by the drawing origin", [](DrawCommand& c) { c.state.originX = 50; }, {139, 94, 162, 107}},
        {"cut by its viewport", [](DrawCommand& c) { c.state.viewX = 100; c.state.viewW = 50; }, {100, 94, 112, 107}},
        {"off the screen", [](DrawCommand& c) { c.v[0] = -500; }, {0, 94, -488, 107}},
        {"a rectangle of negative size", [](DrawCommand& c) {
             // A width of -30 reaches back from 100 to 70, so the edges have to be put in order
             // before they are widened. The handle does not move a rectangle.
             c.kind = DrawCommand::Rect; c.v[2] = -30; c.v[3] = 10;
         }, {69, 99, 102, 112}},
        {"a line", [](DrawCommand& c) {
             // Here v[2] and v[3] are the end point, not a size. The end pixel is drawn too, so x
             // runs from 90 up to 101, and the spare pixels make that 89 to 103.
             c.kind = DrawCommand::Line; c.v[2] = 90; c.v[3] = 140;
         }, {89, 99, 103, 143}},
        {"a point, which no scale widens", [](DrawCommand& c) {
             c.kind = DrawCommand::Point; c.state.scaleX = 5;
         }, {99, 99, 103, 103}},
        {"a part of a picture, stretched", [](DrawCommand& c) {
             c.kind = DrawCommand::SubPicture;
             // A 20 x 10 part drawn at 40 x 20. The handle stretches with it, from 10,5 to 20,10,
             // which gives the same bounds as the doubled picture.
             const float v[8] = {100, 100, 40, 20, 0, 0, 20, 10};
             std::copy(std::begin(v), std::end(v), c.v);
         }, {79, 89, 122, 112}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawList list;
        DrawCommand& c = Picture(list, 100, 100);
        k.set(c);
        const ScreenRect r = CommandBounds(c, kW, kH);
        // For an empty result only the emptiness matters; its corners are left open.
        if (k.expected.Empty()) {
            EXPECT_TRUE(r.Empty());
        } else {
            EXPECT_EQ(r.x0, k.expected.x0);
            EXPECT_EQ(r.y0, k.expected.y0);
            EXPECT_EQ(r.x1, k.expected.x1);
            EXPECT_EQ(r.y1, k.expected.y1);
        }
    }
    DrawList list;
    DrawCommand& huge = Picture(list, 1e30f, 0);
    // Values this large do not fit an int, so they have to be limited to the screen before they
    // become pixel positions.
    huge.state.scaleX = 1e30f;
    EXPECT_TRUE(CommandBounds(huge, kW, kH).x1 <= 800) << "far off values stay within the screen";
}

TEST(FrameDamage, MarksWhereTheFramesDifferAndNoMore) {
    // The frame on screen: a background and three pictures in a row.
    auto shownFrame = [](DrawList& l) {
        Background(l);
        Picture(l, 100, 100);
        Picture(l, 300, 100);
        Picture(l, 500, 100);
    };
    struct Case {
        const char* name;
        std::function<void(DrawList&)> next;
        std::vector<ScreenRect> covered;   // each must lie in one rectangle
        // Upper limit for the summed area, which catches damage that covers the change but marks
        // too much around it. Not looked at when the whole screen is expected.
        long maxArea;                      // 0: alike
        bool whole;
    };
    const ScreenRect first{89, 94, 112, 107}, second{289, 94, 312, 107}, third{489, 94, 512, 107};
    const Case cases[] = {
        {"alike", [&](DrawList& l) { shownFrame(l); }, {}, 0, false},
        {"the middle picture moved", [&](DrawList& l) {
             // The old and new places lie 27 rows apart. One rectangle around both would be 23 x
             // 53 = 1219 pixels, over the limit of 598.
             Background(l); Picture(l, 100, 100); Picture(l, 300, 140); Picture(l, 500, 100);
         }, {second, {289, 134, 312, 147}}, 2 * 23 * 13, false},
        {"the first and last pictures changed, the middle one kept", [&](DrawList& l) {
             // Position and bounds stay the same here, so only the image id tells the pictures
             // apart.
             Background(l); Picture(l, 100, 100, 2); Picture(l, 300, 100); Picture(l, 500, 100, 2);
         }, {first, third}, 2 * 23 * 13, false},
        {"a picture added on top", [&](DrawList& l) { shownFrame(l); Picture(l, 700, 400); },
         {{689, 394, 712, 407}}, 23 * 13, false},
        {"the middle picture left out", [&](DrawList& l) {
             // The last picture moves up one place in the list. Comparing the lists index by index
             // would mark it as well and break the limit of 299.
             Background(l); Picture(l, 100, 100); Picture(l, 500, 100);
         }, {second}, 23 * 13, false},
        {"another background", [&](DrawList& l) {
             Background(l, 9); Picture(l, 100, 100); Picture(l, 300, 100); Picture(l, 500, 100);
         }, {}, 0, true},
        {"nothing drawn", [](DrawList&) {}, {}, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawList shown, next;
        shownFrame(shown);
        k.next(next);
        FrameDamage d;
        FindDamage(shown, next, d);
        EXPECT_EQ(d.whole, k.whole);
        if (k.whole) continue;
        for (const ScreenRect& r : k.covered) EXPECT_TRUE(Covers(d, r)) << r.x0 << "," << r.y0;
        EXPECT_LE(Area(d), k.maxArea);
        if (k.maxArea == 0) {
            EXPECT_EQ(d.count, 0);
        }
    }
}

TEST(FrameDamage, ManyScatteredChangesAreJoinedIntoAFewRectanglesThatCoverThemAll) {
    DrawList shown, next;
    Background(shown);
    Background(next);
    std::vector<ScreenRect> changed;
    // Columns are 37 apart and bounds 23 wide, so different pictures do not touch, while the old
    // and new bounds of one picture, 3 rows apart, overlap.
    for (int i = 0; i < 20; ++i) {
        const float x = 30.0f + 37.0f * i, y = 40.0f + 25.0f * (i % 7);
        Picture(shown, x, y);
        Picture(next, x, y + 3);
        changed.push_back(CommandBounds(next[next.Size() - 1], kW, kH));
        changed.push_back(CommandBounds(shown[shown.Size() - 1], kW, kH));
    }
    FrameDamage d;
    FindDamage(shown, next, d);
    // Has to come before the coverage checks, which whole-screen damage would pass without any
    // rectangle.
    ASSERT_FALSE(d.whole);
    EXPECT_LE(d.count, FrameDamage::kMaxRects);
    for (const ScreenRect& r : changed) EXPECT_TRUE(Covers(d, r)) << r.x0 << "," << r.y0;
    for (int i = 0; i < d.count; ++i)
        for (int j = i + 1; j < d.count; ++j) EXPECT_FALSE(d.rects[i].Overlaps(d.rects[j]));
}
