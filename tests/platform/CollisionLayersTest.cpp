// Pictures written into collision layers as their opaque pixels, placed as
// the renderer draws them (handle, scale, rotation, origin, viewport), and
// pictures and rectangles tested against them: which entries they share a
// pixel with, layer by layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CollisionLayers.h"

using platform::CollisionLayers;
using platform::CollisionMask;
using platform::DrawState;
using platform::Image;
using platform::Pixmap;

namespace {

// A picture drawn as text: '#' opaque, '+' barely opaque (alpha 1),
// anything else fully transparent.
Pixmap Art(const std::vector<std::string>& rows) {
    // The first row sets the width, so rows must hold at least one string, and the others should
    // be as long as it. The ground is white with alpha 0 and both marks are white too, so only the
    // top byte, the alpha, tells one pixel from another.
    Pixmap map(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0x00FFFFFFu);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '#') map.WritePixel(int(x), int(y), 0xFFFFFFFFu);
            if (rows[y][x] == '+') map.WritePixel(int(x), int(y), 0x01FFFFFFu);
        }
    return map;
}

// The handle is counted in texels from the picture's top left corner; that point of the picture
// lands on the position it is drawn at, and scaling and turning go round it.
std::shared_ptr<Image> Picture(const std::vector<std::string>& rows, float handleX = 0, float handleY = 0) {
    auto image = Image::FromPixmapRaw(Art(rows), 0);
    image->SetHandle(handleX, handleY);
    return image;
}

// The fields not named here, the viewport among them, keep the defaults of DrawState. Rotation is
// in degrees, clockwise on the screen.
DrawState Drawn(float scaleX = 1, float scaleY = 1, float rotation = 0, float originX = 0, float originY = 0) {
    DrawState s;
    s.scaleX = scaleX;
    s.scaleY = scaleY;
    s.rotation = rotation;
    s.originX = originX;
    s.originY = originY;
    return s;
}

// The screen pixels a mask holds, as "x,y" in row order.
std::vector<std::string> PixelsOf(const CollisionMask& mask) {
    // The box is half open: x1 and y1 lie just past the last pixel. The order is row by row, left
    // to right, so expected lists must be written the same way; an empty box gives an empty list.
    std::vector<std::string> found;
    const auto& box = mask.Box();
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (mask.At(x, y)) found.push_back(std::to_string(x) + "," + std::to_string(y));
    return found;
}

TEST(CollisionLayers, PicturesCollideOnlyWhereOpaquePixelsMeet) {
    // Two diagonals whose boxes overlap: "\" written, "/" tested.
    const auto falling = Picture({"#...", ".#..", "..#.", "...#"});
    // Written at x = 100, the falling diagonal holds (100 + i, 100 + i); this one, tested at x =
    // 100 + d, holds (103 + d - i, 100 + i). They share a pixel where 2i = 3 + d: for d = -1 that
    // is i = 1, pixel (101, 101), while d = 0 and d = 2 give no whole i, so the lines pass between
    // each other's pixels.
    const auto rising = Picture({"...#", "..#.", ".#..", "#..."});
    // The transparent texels make the picture larger than its one opaque pixel, at its top left.
    // Drawn at (102.6, 103.4), that texel spans 102.6 to 103.6 and 103.4 to 104.4, which takes in
    // the centre (103.5, 103.5) of pixel (103, 103).
    const auto corner = Picture({"#.", ".."});
    const auto faint = Picture({"+"});
    struct Case {
        const char* name;
        std::shared_ptr<Image> tested;
        float x, y;
        bool hit;
    };
    // The falling diagonal covers (100, 100) to (103, 103).
    const Case cases[] = {
        {"boxes overlap, opaque pixels do not", rising, 102, 100, false},
        {"boxes overlap, the diagonals cross", rising, 100, 100, false},
        {"the diagonals share one pixel", rising, 99, 100, true},
        {"one opaque pixel on the last of the diagonal", corner, 103, 103, true},
        {"one pixel beyond it", corner, 104, 103, false},
        {"beside the diagonal, inside its box", corner, 101, 100, false},
        {"the faintest alpha still counts", faint, 102, 102, true},
        {"a fraction of a pixel off lands on the pixel whose centre it covers", corner, 102.6f, 103.4f, true},
    };
    CollisionLayers layers;
    layers.Write(*falling, 0, Drawn(), 100, 100, platform::collisionLayer1);
    for (const Case& c : cases)
        EXPECT_EQ(!layers.Test(*c.tested, 0, Drawn(), c.x, c.y, platform::collisionLayer1).empty(), c.hit)
            << c.name;
}

TEST(CollisionLayers, MasksFallWhereTheScaledTurnedPictureIsDrawn) {
    // A bar of 4 x 1 with its handle at its left end.
    const auto bar = Picture({"####"});
    const auto dot = Picture({"..", ".#"}, 1, 1);   // the opaque texel is the one at its handle
    // Its opaque texel is (2, 2), so scaled by 2 it spans 4 to 6 from the position on both axes:
    // columns 14 and 15, rows 24 and 25 when drawn at (10, 20).
    const auto cornerTexel = Picture({"...", "...", "..#"});
    struct Case {
        const char* name;
        std::shared_ptr<Image> picture;
        DrawState state;
        float x, y;
        std::vector<std::string> pixels;
    };
    // Scale comes before rotation. The bar at 0.5 x 3 is 2 wide and 3 high; a quarter turn then
    // sends (x, y) to (-y, x), so it covers columns 7 to 9 and rows 20 and 21. Turned first and
    // scaled afterwards, it would be 12 rows high.
    const Case cases[] = {
        {"as it stands", bar, Drawn(), 10, 20, {"10,20", "11,20", "12,20", "13,20"}},
        {"by a handle", dot, Drawn(), 10, 20, {"10,20"}},
        {"twice as wide", bar, Drawn(2, 1), 10, 20,
         {"10,20", "11,20", "12,20", "13,20", "14,20", "15,20", "16,20", "17,20"}},
        {"one texel grown to 2 x 2", cornerTexel, Drawn(2, 2), 10, 20, {"14,24", "15,24", "14,25", "15,25"}},
        {"turned a quarter clockwise", bar, Drawn(1, 1, 90), 10, 20, {"9,20", "9,21", "9,22", "9,23"}},
        {"turned half round", bar, Drawn(1, 1, 180), 10, 20, {"6,19", "7,19", "8,19", "9,19"}},
        {"mirrored", bar, Drawn(-1, 1), 10, 20, {"6,20", "7,20", "8,20", "9,20"}},
        {"turned and stretched", bar, Drawn(0.5f, 3, 90), 10, 20, {"7,20", "8,20", "9,20", "7,21", "8,21", "9,21"}},
        {"moved by the drawing origin", dot, Drawn(1, 1, 0, 5, -3), 10, 20, {"15,17"}},
        {"scaled to nothing", bar, Drawn(0, 1), 10, 20, {}},
        {"off the screen", bar, Drawn(), -10, 20, {}},
        {"cut by the screen's edge", bar, Drawn(), 798, 599, {"798,599", "799,599"}},
    };
    CollisionLayers layers;
    for (const Case& c : cases)
        EXPECT_EQ(PixelsOf(layers.MaskOf(*c.picture, 0, c.state, c.x, c.y)), c.pixels) << c.name;

    // Turned by 45 degrees, a 10 x 10 square stands on its corner: its
    // centre and the four tips inside, the corners of its box outside.
    const auto square = Picture(std::vector<std::string>(10, "##########"), 5, 5);
    // Half the diagonal is 5 * sqrt(2), about 7.07, and a pixel belongs when its centre lies
    // within that distance, counted as |dx| + |dy|. Pixel (100, 93) has its centre 0.5 and 6.5
    // away, 7 in all, and is in; (94, 94) comes to 11 and is out.
    const CollisionMask diamond = layers.MaskOf(*square, 0, Drawn(1, 1, 45), 100, 100);
    EXPECT_TRUE(diamond.At(100, 100));
    EXPECT_TRUE(diamond.At(100, 93) && diamond.At(106, 100) && diamond.At(100, 106) && diamond.At(93, 100));
    EXPECT_FALSE(diamond.At(94, 94) || diamond.At(105, 94) || diamond.At(105, 105) || diamond.At(94, 105));
    // The box bounds the turned outline, 92.93 to 107.07 rounded outwards, not the pixels set: the
    // centre of column 92 is already 7.5 away, so the column is in the box yet empty.
    EXPECT_EQ(diamond.Box().x0, 92);
    EXPECT_EQ(diamond.Box().x1, 108);
}

TEST(CollisionLayers, DrawingCutToAViewportWritesOnlyInsideIt) {
    const auto bar = Picture({"####"});
    DrawState cut = Drawn();
    // The viewport cuts without moving the picture: the bar still covers columns 10 to 13, and the
    // two left of 12 are dropped.
    cut.viewX = 12;
    cut.viewY = 0;
    cut.viewW = 100;
    cut.viewH = 100;
    CollisionLayers layers;
    EXPECT_EQ(PixelsOf(layers.MaskOf(*bar, 0, cut, 10, 20)), (std::vector<std::string>{"12,20", "13,20"}));
}

TEST(CollisionLayers, EntriesAnswerByIdentityLayerByLayer) {
    const auto block = Picture({"##", "##"});
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    auto gone = std::make_shared<int>(3);
    CollisionLayers layers;
    const uint32_t layer2 = 2;
    // Layers are bits, so one entry can stand in several at once. The first block covers 10 to 11
    // on both axes, the second 11 to 12, and they overlap in (11, 11) alone.
    layers.Write(*block, 0, Drawn(), 10, 10, platform::collisionLayer1, first);
    layers.Write(*block, 0, Drawn(), 11, 11, platform::collisionLayer1 | layer2, second);
    layers.Write(*block, 0, Drawn(), 10, 10, layer2, gone);
    layers.Write(*block, 0, Drawn(), 40, 40, platform::collisionLayer1);
    // This drops the last strong reference. The layers must hold identities weakly, or the owner
    // would live on and the entry could not be seen as expired below.
    gone.reset();

    auto hits = layers.Test(CollisionMask::OfRect(11, 11, 1, 1), platform::collisionLayer1);
    ASSERT_EQ(hits.size(), 2u) << "both pictures in layer 1 cover (11, 11)";
    EXPECT_EQ(hits[0].lock(), first) << "in the order written";
    EXPECT_EQ(hits[1].lock(), second);
    // The first block covers (10, 10) as well, but only in layer 1, and the second begins at 11,
    // so just the ownerless entry answers.
    hits = layers.Test(CollisionMask::OfRect(10, 10, 1, 1), layer2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].expired()) << "its owner is gone; the pixels it was drawn on stay taken";
    hits = layers.Test(CollisionMask::OfRect(40, 40, 2, 2), platform::collisionLayer1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].expired()) << "written without an identity";
    EXPECT_TRUE(layers.Test(CollisionMask::OfRect(12, 12, 1, 1), 4).empty()) << "a layer nothing was written to";
    EXPECT_TRUE(layers.Test(CollisionMask::OfRect(300, 300, 9, 9), platform::allCollisionLayers).empty());

    // Clearing layer 1 keeps what is also in layer 2.
    layers.Clear(platform::collisionLayer1);
    // The first block and the one without an identity stood in layer 1 alone and are gone; the
    // second has lost that layer but stays for layer 2, beside the entry whose owner is gone.
    EXPECT_EQ(layers.Entries(), 2);
    EXPECT_TRUE(layers.Test(CollisionMask::OfRect(11, 11, 1, 1), platform::collisionLayer1).empty());
    hits = layers.Test(CollisionMask::OfRect(12, 12, 1, 1), layer2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].lock(), second);
    layers.Clear();
    EXPECT_EQ(layers.Entries(), 0);

    layers.Write(*block, 5, Drawn(), 10, 10, platform::collisionLayer1);
    layers.Write(*block, 0, Drawn(), 10, 10, 0);
    EXPECT_EQ(layers.Entries(), 0) << "a frame it does not have, or no layer, writes nothing";
}

TEST(CollisionLayers, APictureDecodedOnDemandIsReadOnceAndLetGoAgain) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(platform::EncodePixmapPNG(Art({"#.", ".#"})));
    auto image = Image::FromEncoded(bytes, 0);
    ASSERT_TRUE(image);
    // Without this check, finding no pixels held after the write would not show that the write had
    // decoded them and let them go.
    ASSERT_FALSE(image->HoldsPixels(0));
    CollisionLayers layers;
    layers.Write(*image, 0, Drawn(), 0, 0, platform::collisionLayer1);
    EXPECT_FALSE(image->HoldsPixels(0)) << "its pixels go again once read";
    EXPECT_FALSE(layers.Test(CollisionMask::OfRect(1, 1, 1, 1), platform::collisionLayer1).empty());
    EXPECT_TRUE(layers.Test(CollisionMask::OfRect(1, 0, 1, 1), platform::collisionLayer1).empty());

    // Changed pixels are read again.
    Pixmap& pixels = image->LockFrame(0);
    // Opaque black where the picture was transparent: it must count although its colour is 0,
    // since alpha alone decides. Writing the same image again has to notice the change and not
    // reuse what it read the first time.
    pixels.WritePixel(1, 0, 0xFF000000u);
    layers.Clear();
    layers.Write(*image, 0, Drawn(), 0, 0, platform::collisionLayer1);
    EXPECT_FALSE(layers.Test(CollisionMask::OfRect(1, 0, 1, 1), platform::collisionLayer1).empty());
}

TEST(CollisionLayers, RectanglesAreCutToTheScreen) {
    struct Case {
        const char* name;
        int x, y, w, h;
        platform::ScreenRect box;
    };
    // Boxes are given as x0, y0, x1, y1 with the far edges excluded, on a screen of 800 x 600. At
    // 790 + 2^30 the far edge still fits an int, so that case tests the cutting and not an
    // overflow.
    const Case cases[] = {
        {"inside", 10, 20, 3, 4, {10, 20, 13, 24}},
        {"over the left and top edges", -5, -5, 10, 10, {0, 0, 5, 5}},
        {"reaching past the far corner", 790, 590, 1 << 30, 1 << 30, {790, 590, 800, 600}},
        {"of no size", 10, 10, 0, 5, {}},
        {"off the screen", 900, 10, 5, 5, {}},
    };
    for (const Case& c : cases) {
        const CollisionMask mask = CollisionMask::OfRect(c.x, c.y, c.w, c.h);
        // An empty result is checked only for being empty, since its coordinates carry no meaning,
        // and it has no corner pixels to ask for.
        if (c.box.Empty()) {
            EXPECT_TRUE(mask.Box().Empty()) << c.name;
            continue;
        }
        EXPECT_EQ(mask.Box(), c.box) << c.name;
        EXPECT_TRUE(mask.At(c.box.x0, c.box.y0) && mask.At(c.box.x1 - 1, c.box.y1 - 1)) << c.name;
    }
}

}  // namespace
