// The drawing toolkit on the real window (under xvfb-run with Mesa's
// software renderer): every picture the generator has made so far, text in
// the four bitmap fonts and in an image font, and the one-call drawing
// helpers. The screenshots are kept under the build folder for a person to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/DrawToolbox.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TImageBank.h"
#include "graphics/TShadow.h"
#include "graphics/TextDrawing.h"
#include "platform/Files.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "resources/FileHelpers.h"

namespace {

const std::string resources = ZM_RESOURCES_DIR;

void SilentAlert(const String&, const String&) {}

std::shared_ptr<TBitmapFont> BitmapFont(const char* name) {
    return TBitmapFont::Create(platform::FromUtf8(resources + "/data/resources/" + name), -1, 1, 0, u".png");
}

int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>(p & 0xFF); }

ImagePtr Picture(const char* name) {
    return ccLoadBitmap(platform::FromUtf8(resources + "/data/graphics/" + name), -1);
}

int Brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

class DrawingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InstallRealServices());
        ASSERT_TRUE(platform::GetDisplay().Open(800, 600, 0, 60));
        gfx_ = &platform::GetDisplay().GetRenderer();
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
        // As the start-up sets them before loading pictures.
        platform::SetMaskColor(250, 95, 225);
        platform::AutoMidHandle(true);
    }
    void TearDown() override {
        platform::SetAlertHook(nullptr);
        platform::GetDisplay().Close();
    }
    platform::Renderer* gfx_ = nullptr;
};

// A glyph drawn at scale 1 lands on whole pixels and shows its page
// coverage unchanged: crisp text is the point of the bitmap fonts.
TEST_F(DrawingWindow, BitmapGlyphsAreDrawnPixelForPixel) {
    auto font = BitmapFont("font20");
    gfx_->SetClsColor(0, 0, 0);
    gfx_->Cls();
    ccRestoreSolidMode();
    gfx_->SetBlend(blendAlpha);
    vqDrawBitmapText(u"H", 100.3f, 100.4f, font, 0, 0, 0, 0);
    const platform::Pixmap screen = gfx_->GrabScreen(0, 0, 800, 600);
    const int slot = 'H';
    const int left = 100 + static_cast<int>(font->xOffset[slot]);
    const int top = 100 + static_cast<int>(font->yOffset[slot]);
    const auto& page = font->Image->Frame(0);
    int worst = 0;
    for (int y = 0; y < static_cast<int>(font->height[slot]); ++y) {
        for (int x = 0; x < static_cast<int>(font->width[slot]); ++x) {
            const uint32_t coverage =
                page.ReadPixel(static_cast<int>(font->xPos[slot]) + x, static_cast<int>(font->yPos[slot]) + y) >> 24;
            const int drawn = static_cast<int>(screen.ReadPixel(left + x, top + y) & 0xFF);
            worst = std::max(worst, std::abs(drawn - static_cast<int>(coverage)));
        }
    }
    EXPECT_LE(worst, 3) << "largest difference between the page's coverage and the screen";
    gfx_->Flip(false);
}

TEST_F(DrawingWindow, EveryPictureAndEveryFont) {
    // Every picture of the graphics folder, each in a cell of a grid.
    TImageBank bank;
    bank.SetPath(platform::FromUtf8(resources + "/data/graphics"));
    std::vector<String> names;
    for (const auto& file : platform::ReadDir(resources + "/data/graphics")) {
        const std::string ext = platform::ExtractExt(file);
        if (ext != "png" && ext != "jpg") continue;
        bank.Load(platform::FromUtf8(file), u"", -1, 0);
        names.push_back(platform::FromUtf8(platform::StripExt(file)));
    }
    ASSERT_FALSE(names.empty()) << "the generator has made no pictures";

    auto font16 = BitmapFont("font16");
    auto font20 = BitmapFont("font20");
    auto font25 = BitmapFont("font25");
    auto font45 = BitmapFont("font45");
    auto ttf = platform::ReadWholeFile("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
    ASSERT_TRUE(ttf);
    auto imageFont = platform::ImageFont::Load(*ttf, 20);
    ASSERT_TRUE(imageFont);

    gfx_->SetClsColor(28, 36, 48);
    gfx_->Cls();
    gfx_->SetBlend(blendAlpha);

    const int gridTop = 4, gridHeight = 326;
    int columns = 10;
    while (columns * (columns * 3 / 4) < static_cast<int>(names.size())) ++columns;
    const float cellW = 800.0f / columns;
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    const float cellH = static_cast<float>(gridHeight) / std::max(rows, 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto picture = bank.Find(names[i]);
        const float cx = static_cast<float>(i % columns) * cellW;
        const float cy = gridTop + static_cast<float>(i / columns) * cellH;
        gfx_->SetColor(60, 72, 90);
        ccDrawRectOutline(static_cast<int>(cx) + 1, static_cast<int>(cy) + 1, static_cast<int>(cellW) - 2,
                          static_cast<int>(cellH) - 2);
        gfx_->SetColor(255, 255, 255);
        const float room = cellH - 14.0f;
        const float scale = std::min({1.0f, (cellW - 8.0f) / picture->w, room / picture->h});
        gfx_->SetScale(scale, scale);
        ccDrawImage(*picture->image, cx + (cellW - picture->w * scale) / 2, cy + 3 + (room - picture->h * scale) / 2);
        gfx_->SetScale(1.0f, 1.0f);
        const String label = font16->TruncateString(names[i], static_cast<int>(cellW) - 4);
        vqDrawBitmapText(label, cx + cellW / 2, cy + cellH - 16, font16, 0, 0, 0, 1);
    }

    // Text in every font.
    ccShadowTextSet(1.0f, 1.0f, 0.5f);
    ccTextAlpha = 1.0f;
    float y = 338;
    vqDrawBitmapText(u"font16: Zellomar Gold \u2013 Yatzy & Brenno, \u00c6\u00e6 \u0152\u0153 \u0141\u0142 "
                     u"\u0150\u0151 \u00e0\u00e9\u00ee\u00f5\u00fc \u20ac 1234567890 \u2026",
                     10, y, font16, 0, 0, 1, 0);
    y += 20;
    vqDrawBitmapText(u"font20: Full House 25   Small Straight 30   Chance 17   \u0160\u010d\u0159\u017e "
                     u"\u00c5ngstr\u00f6m",
                     10, y, font20, 0, 0, 1, 0);
    y += 26;
    gfx_->SetColor(255, 214, 96);
    vqDrawBitmapText(u"font25: Three of a Kind \u00d7 2  \u2018Yatzy!\u2019 \u201cBrenno\u201d", 10, y, font25,
                     0, 0, 1, 0);
    gfx_->SetColor(255, 255, 255);
    y += 32;
    vqDrawBitmapText(u"Player 2 \u00e9l\u00e8ve: 375 points!", 400, y, font45, 1, 0, 1, 0);
    y += 60;
    gfx_->SetImageFont(imageFont);
    ccDrawText(u"Image font, 20 px, shadowed: Throw the dice \u2014 \u00c9lan, na\u00efve, \u0141\u00f3d\u017a",
               10, y, 1, 1);
    ccDrawTextRight(u"right-aligned at 790", 790, y + 24, 1, 1);
    gfx_->SetColor(150, 220, 255);
    vqDrawMultiLineTextBitmapFont(u"Centred lines in font20,\nevery line 25 pixels below the last", -1.0f,
                                  y + 50, font20, 0, 0, 0, 1, 0);
    gfx_->SetColor(255, 255, 255);

    const platform::Pixmap screen = gfx_->GrabScreen(0, 0, 800, 600);
    const std::string output = ZM_TEST_OUTPUT;
    std::filesystem::create_directories(output);
    EXPECT_TRUE(platform::SavePixmapPNG(screen, output + "/graphics_toolkit.png"));
    gfx_->Flip(false);

    // The large line is centred on 400: bright glyph pixels on both sides of
    // the centre, none at the far edges of its band.
    const int bandTop = 338 + 20 + 26 + 32;
    int leftLit = 0, rightLit = 0, edgeLit = 0;
    for (int py = bandTop; py < bandTop + 50; ++py) {
        for (int px = 0; px < 800; ++px) {
            if (Brightness(screen.ReadPixel(px, py)) < 600) continue;
            if (px < 8 || px > 792) ++edgeLit;
            else if (px < 400) ++leftLit;
            else ++rightLit;
        }
    }
    EXPECT_GT(leftLit, 200);
    EXPECT_GT(rightLit, 200);
    EXPECT_EQ(edgeLit, 0);
    EXPECT_LT(std::abs(leftLit - rightLit), (leftLit + rightLit) / 3);
}

// The one-call helpers: a copy cut to its rectangle, a dimmed area, a lit
// picture, a picture cut to the screen and a digit strip.
TEST_F(DrawingWindow, ToolboxHelpersDrawWhereTheySayAndNoFurther) {
    platform::AutoMidHandle(false);
    const ImagePtr die = Picture("die5.png");
    ASSERT_TRUE(die);
    // A copy: the renderer lets the picture's own pixels go once drawn.
    const platform::Pixmap dieSource = die->Frame(0);
    // Six dice side by side as the frames of one digit strip.
    platform::Pixmap strip(64 * 6, 64);
    for (int face = 1; face <= 6; ++face) {
        const ImagePtr one = Picture(("die" + std::to_string(face) + ".png").c_str());
        ASSERT_TRUE(one);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) strip.WritePixel((face - 1) * 64 + x, y, one->Frame(0).ReadPixel(x, y));
    }
    const ImagePtr faces = platform::Image::AnimFromPixmap(strip, 64, 64, 0, 6);
    ASSERT_TRUE(faces);

    gfx_->SetClsColor(40, 60, 50);
    gfx_->Cls();
    ccRestoreSolidMode();
    gfx_->SetBlend(blendAlpha);

    // Top row: the copy cut to 40 x 40, a white square half dimmed, a
    // grey square lit red.
    ccCopyRect(die, 60, 60, 40, 40, 0);
    gfx_->SetColor(255, 255, 255);
    gfx_->DrawRect(300, 40, 100, 100);
    ccDimArea(0.5f, 320, 60, 60, 60);
    gfx_->SetColor(100, 100, 100);
    gfx_->DrawRect(500, 40, 100, 100);
    gfx_->SetColor(255, 255, 255);
    ccDrawImageLight(die, 518, 58, 0.5f, 1.0f, 0.0f, 0.0f, 0);
    gfx_->SetBlend(blendAlpha);

    // Middle: a die half off the left edge, cut to the screen.
    ccClipImageToViewport(die, -32, 250, 0, 0, 800, 600, 0, 0);
    // Bottom: the faces as the digits 0 to 5, centred on the screen.
    ccDrawNumbers(u"012345", 400, 420, faces, 70, 1, 1);

    const platform::Pixmap screen = gfx_->GrabScreen(0, 0, 800, 600);
    std::filesystem::create_directories(ZM_TEST_OUTPUT);
    EXPECT_TRUE(platform::SavePixmapPNG(screen, std::string(ZM_TEST_OUTPUT) + "/graphics_draw_toolbox.png"));
    gfx_->Flip(false);

    // The copy stops at its rectangle: the die's own pixel inside, the
    // background just outside, where the die would go on.
    ASSERT_EQ(dieSource.ReadPixel(45, 30) >> 24, 0xFFu) << "the die is opaque where the copy is cut";
    ASSERT_EQ(dieSource.ReadPixel(30, 45) >> 24, 0xFFu);
    EXPECT_EQ(screen.ReadPixel(60 + 30, 60 + 30) & 0xFFFFFF, dieSource.ReadPixel(30, 30) & 0xFFFFFF);
    EXPECT_EQ(screen.ReadPixel(60 + 45, 60 + 30) & 0xFFFFFF, 0x283C32u);
    EXPECT_EQ(screen.ReadPixel(60 + 30, 60 + 45) & 0xFFFFFF, 0x283C32u);

    // Half dimmed white inside the area, full white beside it.
    EXPECT_NEAR(Red(screen.ReadPixel(350, 90)), 128, 2);
    EXPECT_EQ(Red(screen.ReadPixel(310, 90)), 255);

    // Lit red on the die's face between its top pips: red rises by about
    // half, green and blue stay.
    ASSERT_GT(Green(dieSource.ReadPixel(32, 14)), 200);
    const uint32_t lit = screen.ReadPixel(518 + 32, 58 + 14);
    EXPECT_GT(Red(lit), 150);
    EXPECT_NEAR(Green(lit), 100, 2);
    EXPECT_NEAR(Blue(lit), 100, 2);

    // The cut die shows its right half from the screen's left edge.
    for (int y : {20, 32, 44})
        EXPECT_EQ(screen.ReadPixel(5, 250 + y) & 0xFFFFFF, dieSource.ReadPixel(32 + 5, y) & 0xFFFFFF) << y;

    // The strip is 6 x 70 wide around 400: the first face starts at 190.
    EXPECT_EQ(screen.ReadPixel(190 + 32, 420 + 32) & 0xFFFFFF, strip.ReadPixel(32, 32) & 0xFFFFFF);
    EXPECT_EQ(screen.ReadPixel(190 + 5 * 70 + 32, 420 + 32) & 0xFFFFFF, strip.ReadPixel(5 * 64 + 32, 32) & 0xFFFFFF);
}

}  // namespace
