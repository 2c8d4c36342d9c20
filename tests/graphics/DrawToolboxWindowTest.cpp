// The one-call drawing helpers on the real window (xvfb-run, Mesa): a copy
// cut to its rectangle, a dimmed area, a lit picture, a picture cut to a
// viewport and a digit strip. The screenshot is kept for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/DrawToolbox.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "resources/FileHelpers.h"

namespace {

const std::string resources = ZM_RESOURCES_DIR;

void SilentAlert(const String&, const String&) {}

int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>(p & 0xFF); }

class DrawToolboxWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InstallRealServices());
        ASSERT_TRUE(platform::GetDisplay().Open(800, 600, 0, 60));
        gfx_ = &platform::GetDisplay().GetRenderer();
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
        platform::SetMaskColor(250, 95, 225);
        platform::AutoMidHandle(false);
    }
    void TearDown() override {
        platform::SetAlertHook(nullptr);
        platform::GetDisplay().Close();
    }
    ImagePtr Picture(const char* name) {
        return ccLoadBitmap(platform::FromUtf8(resources + "/data/graphics/" + name), -1);
    }
    platform::Renderer* gfx_ = nullptr;
};

TEST_F(DrawToolboxWindow, HelpersDrawWhereTheySayAndNoFurther) {
    const ImagePtr die = Picture("die5.png");
    ASSERT_TRUE(die);
    const platform::Pixmap& dieSource = die->Frame(0);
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
