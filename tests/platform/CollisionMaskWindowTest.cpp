// A picture's collision mask against what the OpenGL renderer puts on the
// screen (run under xvfb-run with Mesa's software renderer): drawn scaled,
// turned, mirrored, by its handle and through the drawing origin, the
// pixels it covers are the mask's pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/CollisionLayers.h"
#include "platform/SdlDisplay.h"

using platform::CollisionMask;
using platform::Image;
using platform::Pixmap;

namespace {

// 24 x 16: opaque white on a transparent ground in an uneven pattern (a
// frame, a diagonal and a few holes), so that a mask shifted, flipped or
// turned the wrong way shows.
Pixmap Pattern() {
    Pixmap map(24, 16, 0x00000000u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool rim = x < 2 || y == 0 || x == 23;
            const bool diagonal = x - y >= 4 && x - y < 8;
            const bool hole = (x % 5 == 3 && y % 4 == 2);
            if ((rim || diagonal) && !hole) map.WritePixel(x, y, 0xFFFFFFFFu);
        }
    return map;
}

bool Lit(uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 128; }

}  // namespace

TEST(CollisionMaskWindow, TheMaskCoversThePixelsThePictureIsDrawnOn) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        platform::SdlDisplay display;
        ASSERT_TRUE(display.Open(800, 600, 0, 60)) << SDL_GetError();
        platform::Renderer& r = display.GetRenderer();
        // Unfiltered, so each screen pixel shows the one texel under its centre.
        auto picture = Image::FromPixmapRaw(Pattern(), 0);
        ASSERT_TRUE(picture);
        // No pixel centre falls exactly on the edge between two texels
        // here: there OpenGL's interpolation and the mask may round apart.
        struct Case {
            const char* name;
            float x, y, handleX, handleY, scaleX, scaleY, turn, originX, originY;
        };
        const Case cases[] = {
            {"as it stands", 40, 40, 0, 0, 1, 1, 0, 0, 0},
            {"grown by uneven fractions at a fractional place", 120.3f, 50.65f, 0, 0, 2.5f, 1.7f, 0, 0, 0},
            {"turned about its centre", 300.5f, 80.2f, 12, 8, 3, 3, 30, 0, 0},
            {"turned the other way, stretched", 480.25f, 90.75f, 12, 8, 2.2f, 4.1f, -65, 0, 0},
            {"mirrored and turned", 650, 110, 5, 3, -2.6f, 2, 120, 0, 0},
            {"upside down through the drawing origin", 100, 200, 0, 0, 3, -3, 10, 60.5f, 180},
            {"cut by the screen's edge", 780, 560, 12, 8, 4, 4, 15, 0, 0},
        };
        platform::CollisionLayers layers;
        std::filesystem::create_directories(ZM_TEST_OUTPUT);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            r.SetClsColor(0, 0, 0);
            r.Cls();
            picture->SetHandle(c.handleX, c.handleY);
            r.SetBlend(platform::ALPHABLEND);
            r.SetColor(255, 255, 255);
            r.SetAlpha(1);
            r.SetScale(c.scaleX, c.scaleY);
            r.SetRotation(c.turn);
            r.SetOrigin(c.originX, c.originY);
            r.DrawImage(*picture, c.x, c.y);
            const CollisionMask mask = layers.MaskOf(*picture, 0, r.State(), c.x, c.y);
            r.SetScale(1, 1);
            r.SetRotation(0);
            r.SetOrigin(0, 0);
            const Pixmap shot = r.GrabScreen(0, 0, 800, 600);
            r.Flip(false);

            // Where they differ: red drawn only, blue masked only; white both.
            Pixmap compared(800, 600, 0xFF000000u);
            int drawn = 0, differing = 0;
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x) {
                    const bool lit = Lit(shot.ReadPixel(x, y));
                    const bool masked = mask.At(x, y);
                    drawn += lit;
                    differing += lit != masked;
                    if (lit || masked) compared.WritePixel(x, y, lit && masked ? 0xFFFFFFFFu : (lit ? 0xFFFF0000u : 0xFF0000FFu));
                }
            const std::string name = std::string(ZM_TEST_OUTPUT) + "/collision_mask_" +
                                     std::to_string(&c - cases) + ".png";
            EXPECT_TRUE(platform::SavePixmapPNG(compared, name));
            EXPECT_GT(drawn, 50);
            EXPECT_EQ(differing, 0) << "of " << drawn << " pixels drawn; see " << name;
        }
        display.Close();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
