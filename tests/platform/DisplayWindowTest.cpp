// Opens the real SDL/OpenGL window (run under xvfb-run with Mesa's
// software renderer), draws known frames and reads them back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "platform/GlFrameStore.h"
#include "platform/GlRenderer.h"
#include "platform/GlTexture.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlEventPump.h"
#include "WindowPixels.h"

using platform::Image;
using platform::Pixmap;
using platform::Renderer;
using platform::SdlDisplay;
using windowpixels::Differing;
using windowpixels::Rgb;
using windowpixels::WindowArea;

namespace {

std::shared_ptr<platform::ImageFont> Carlito(int size) {
    std::ifstream in("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ImageFont::Load(bytes, size);
}

::testing::AssertionResult ColourNear(const Pixmap& map, int x, int y, uint32_t expected, int tol = 2) {
    const uint32_t actual = map.ReadPixel(x, y);
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = int((actual >> shift) & 0xFF);
        const int e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tol) {
            char text[96];
            std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, expected %06X", x, y,
                          unsigned(actual & 0xFFFFFF), unsigned(expected & 0xFFFFFF));
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

Pixmap WindowPixels(SDL_Window* window) { return WindowArea(window, "platform_window_shown.png"); }

int Brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

const uint32_t kClear = Rgb(20, 40, 80);

class DisplayWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        display.SetTitle(u"Zellomar");
        ASSERT_TRUE(display.Open(800, 600, 0, 60)) << SDL_GetError();
        r = &display.GetRenderer();
        r->SetClsColor(20, 40, 80);
    }

    // Back to the neutral state between drawings.
    void Neutral() {
        r->SetBlend(platform::ALPHABLEND);
        r->SetColor(255, 255, 255);
        r->SetAlpha(1);
        r->SetScale(1, 1);
        r->SetRotation(0);
    }

    // Opens the window again, drawing with the shader programs or without.
    void ReopenWithPrograms(bool programs) {
        platform::GlRenderer::AllowPrograms(programs);
        display.Close();
        EXPECT_TRUE(display.Open(800, 600, 0, 60));
        platform::GlRenderer::AllowPrograms(true);
        r = &display.GetRenderer();
    }

    void SolidRect(int red, int green, int blue, float x, float y, float w, float h) {
        r->SetBlend(platform::SOLIDBLEND);
        r->SetColor(red, green, blue);
        r->DrawRect(x, y, w, h);
        Neutral();
    }

    struct DrawCase {
        const char* name;
        std::function<void()> draw;
    };
    // Each case drawn over the felt and a light panel, and the top-left
    // w x h of the screen read back after it.
    template <std::size_t N>
    std::vector<Pixmap> ShotOfEach(const DrawCase (&cases)[N], int w, int h) {
        std::vector<Pixmap> shots;
        for (const DrawCase& c : cases) {
            r->Cls();
            SolidRect(40, 90, 50, 0, 0, 800, 600);
            SolidRect(200, 200, 220, 110, 100, 60, 40);
            c.draw();
            Neutral();
            shots.push_back(r->GrabScreen(0, 0, w, h));
            r->Flip(false);
        }
        return shots;
    }

    // The same pixels, case by case.
    template <std::size_t N>
    static void ExpectAlike(const DrawCase (&cases)[N], const std::vector<Pixmap>& a, const std::vector<Pixmap>& b) {
        for (std::size_t i = 0; i < N; ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_EQ(Differing(a[i], b[i]), 0);
        }
    }

    SdlDisplay display;
    Renderer* r = nullptr;
};

// 64 x 32 of one colour, its alpha rising from 0 on the left to 252 on the
// right.
Pixmap AlphaRamp(uint32_t rgb) {
    Pixmap ramp(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) ramp.WritePixel(x, y, (uint32_t(x * 4) << 24) | rgb);
    return ramp;
}

// Every alpha and a wide spread of colours, changing from pixel to pixel;
// opaque, the same colours with no alpha.
Pixmap EveryAlpha(int w, int h, bool opaque = false) {
    Pixmap map(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t alpha = opaque ? 255u : uint32_t((x * 7 + y * 3) & 255);
            map.WritePixel(x, y, alpha << 24 | uint32_t(x & 255) << 16 | uint32_t((y + 50) & 255) << 8 |
                                     uint32_t((x + y) & 255));
        }
    return map;
}

// The largest difference of one colour channel between the two.
int LargestStep(const Pixmap& a, const Pixmap& b) {
    int largest = 0;
    for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
        for (int x = 0; x < std::min(a.Width(), b.Width()); ++x)
            for (int shift = 0; shift < 24; shift += 8) {
                const int p = int(a.ReadPixel(x, y) >> shift & 0xFFu), q = int(b.ReadPixel(x, y) >> shift & 0xFFu);
                largest = std::max(largest, std::abs(p - q));
            }
    return largest;
}

// Left half magenta, right half cyan.
Pixmap TwoColours(int w, int h) {
    Pixmap map(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) map.WritePixel(x, y, x < w / 2 ? Rgb(255, 0, 255) : Rgb(0, 255, 255));
    return map;
}

// Whether a two-colour picture drawn with its corner at (x, y) shows both
// halves in the shot.
::testing::AssertionResult ShowsTwoColours(const Pixmap& shot, int x, int y) {
    ::testing::AssertionResult left = ColourNear(shot, x + 2, y + 2, Rgb(255, 0, 255));
    if (!left) return left;
    return ColourNear(shot, x + 15, y + 2, Rgb(0, 255, 255));
}

}  // namespace

TEST_F(DisplayWindow, DrawsAKnownFrame) {
    EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "Zellomar");
    EXPECT_TRUE(display.IsOpen());
    EXPECT_FALSE(display.IsFullScreen());

    // White with alpha rising from 0 on the left to 252 on the right.
    auto rampImage = Image::FromPixmap(AlphaRamp(0xFFFFFF));
    auto turned = Image::FromPixmap(TwoColours(40, 20));
    turned->MidHandle();
    auto sheet = Image::FromPixmap(TwoColours(40, 20));
    auto font = Carlito(25);
    ASSERT_TRUE(rampImage && turned && sheet && font);

    r->Cls();
    SolidRect(255, 0, 0, 20, 20, 100, 60);                 // solid red, top left

    SolidRect(0, 0, 255, 150, 20, 100, 60);                // green at half alpha over blue
    r->SetColor(0, 255, 0);
    r->SetAlpha(0.5f);
    r->DrawRect(150, 20, 100, 60);
    Neutral();

    SolidRect(100, 0, 0, 300, 20, 100, 60);                // light: added on top
    r->SetBlend(platform::LIGHTBLEND);
    r->SetColor(0, 100, 0);
    r->DrawRect(300, 20, 100, 60);
    Neutral();

    SolidRect(200, 200, 200, 450, 20, 100, 60);            // shade: multiplied
    r->SetBlend(platform::SHADEBLEND);
    r->SetColor(128, 255, 0);
    r->DrawRect(450, 20, 100, 60);
    Neutral();

    r->SetColor(255, 255, 0);                              // yellow-tinted alpha ramp
    r->DrawImage(*rampImage, 20, 120);
    Neutral();

    r->SetScale(2, 1);                                     // 80 x 20, turned clockwise
    r->SetRotation(90);
    r->DrawImage(*turned, 300, 200);
    Neutral();

    r->DrawSubImageRect(*sheet, 600, 400, 40, 40, 20, 0, 20, 20);   // the cyan half, doubled

    r->SetBlend(platform::SOLIDBLEND);
    r->DrawLine(20, 400, 30, 400, false);
    r->DrawLine(20, 410, 30, 410, true);
    r->Plot(40, 420);
    r->SetColor(255, 128, 0);
    r->DrawOval(500, 300, 100, 60);
    Neutral();

    r->SetImageFont(font);
    r->DrawText(u"Tables of Zellomar Gold", 20, 300);

    Pixmap shot = r->GrabScreen(0, 0, 800, 600);
    ASSERT_EQ(shot.Width(), 800);
    ASSERT_EQ(shot.Height(), 600);
    std::filesystem::create_directories(ZM_TEST_OUTPUT);
    EXPECT_TRUE(platform::SavePixmapPNG(shot, std::string(ZM_TEST_OUTPUT) + "/platform_window.png"));

    EXPECT_TRUE(ColourNear(shot, 5, 5, kClear));
    EXPECT_TRUE(ColourNear(shot, 30, 30, Rgb(255, 0, 0)));          // not upside down
    EXPECT_TRUE(ColourNear(shot, 30, 590, kClear));
    EXPECT_TRUE(ColourNear(shot, 19, 30, kClear));                  // exact edges
    EXPECT_TRUE(ColourNear(shot, 119, 79, Rgb(255, 0, 0)));
    EXPECT_TRUE(ColourNear(shot, 120, 30, kClear));
    EXPECT_TRUE(ColourNear(shot, 200, 50, Rgb(0, 128, 127)));
    EXPECT_TRUE(ColourNear(shot, 350, 50, Rgb(100, 100, 0)));
    EXPECT_TRUE(ColourNear(shot, 500, 50, Rgb(100, 200, 0)));

    // The ramp: clear colour where alpha is 0, yellow where it is high.
    EXPECT_TRUE(ColourNear(shot, 20, 130, kClear));
    EXPECT_TRUE(ColourNear(shot, 20 + 32, 130, Rgb((20 + 255) / 2, (40 + 255) / 2, 80 / 2), 3));
    EXPECT_TRUE(ColourNear(shot, 83, 130, Rgb(254, 254, 1), 3));

    // Turned a quarter clockwise: the left (magenta) half ends up on top.
    EXPECT_TRUE(ColourNear(shot, 300, 170, Rgb(255, 0, 255)));
    EXPECT_TRUE(ColourNear(shot, 300, 230, Rgb(0, 255, 255)));
    EXPECT_TRUE(ColourNear(shot, 285, 200, kClear));
    EXPECT_TRUE(ColourNear(shot, 300, 155, kClear));

    EXPECT_TRUE(ColourNear(shot, 620, 420, Rgb(0, 255, 255)));
    EXPECT_TRUE(ColourNear(shot, 599, 420, kClear));
    EXPECT_TRUE(ColourNear(shot, 641, 420, kClear));

    // Lines leave their last pixel out unless asked for it.
    EXPECT_TRUE(ColourNear(shot, 20, 400, Rgb(255, 255, 255)));
    EXPECT_TRUE(ColourNear(shot, 29, 400, Rgb(255, 255, 255)));
    EXPECT_TRUE(ColourNear(shot, 30, 400, kClear));
    EXPECT_TRUE(ColourNear(shot, 30, 410, Rgb(255, 255, 255)));
    EXPECT_TRUE(ColourNear(shot, 40, 420, Rgb(255, 255, 255)));
    EXPECT_TRUE(ColourNear(shot, 41, 420, kClear));
    EXPECT_TRUE(ColourNear(shot, 550, 330, Rgb(255, 128, 0)));
    EXPECT_TRUE(ColourNear(shot, 503, 303, kClear));

    // Text: the T's bar is at the top of its glyph, its stem alone below.
    const platform::Glyph& t = font->GetGlyph(u'T');
    const int left = 20 + t.x + 1;
    int bar = 0;
    for (int y = 300 + t.y; y < 300 + t.y + 3; ++y) bar = std::max(bar, Brightness(shot.ReadPixel(left, y)));
    EXPECT_GT(bar, 600);
    EXPECT_TRUE(ColourNear(shot, left, 300 + t.y + t.height - 2, kClear, 30));
    EXPECT_GT(Brightness(shot.ReadPixel(20 + t.x + t.width / 2, 300 + t.y + t.height - 2)), 600);
    int lit = 0;
    for (int y = 300; y < 300 + font->Height(); ++y)
        for (int x = 20; x < 20 + font->TextWidth(u"Tables of Zellomar Gold"); ++x) lit += Brightness(shot.ReadPixel(x, y)) > 600;
    EXPECT_GT(lit, 150);
    for (int x = 0; x < 800; ++x) ASSERT_TRUE(ColourNear(shot, x, 296, kClear)) << "nothing above the line";

    // A part of the screen comes back at its own offset.
    Pixmap part = r->GrabScreen(110, 70, 20, 20);
    EXPECT_TRUE(ColourNear(part, 9, 9, Rgb(255, 0, 0)));
    EXPECT_TRUE(ColourNear(part, 10, 10, kClear));
    r->Flip(false);
}

TEST_F(DisplayWindow, ChangedAndReopenedImagesAreUploadedAgain) {
    auto image = Image::FromPixmap(Pixmap(8, 8, Rgb(255, 0, 0)));
    r->Cls();
    r->DrawImage(*image, 10, 10);
    EXPECT_TRUE(ColourNear(r->GrabScreen(0, 0, 20, 20), 12, 12, Rgb(255, 0, 0)));
    r->Flip(false);

    Pixmap& frame = image->LockFrame(0);
    frame = Pixmap(8, 8, Rgb(0, 255, 0));
    r->Cls();
    r->DrawImage(*image, 10, 10);
    EXPECT_TRUE(ColourNear(r->GrabScreen(0, 0, 20, 20), 12, 12, Rgb(0, 255, 0)));
    r->Flip(false);

    // A new context knows none of the old textures.
    ASSERT_TRUE(display.Open(800, 600, 0, 60));
    EXPECT_EQ(&display.GetRenderer(), r) << "one renderer, with its state, for the display's life";
    r->Cls();
    r->DrawImage(*image, 10, 10);
    Pixmap shot = r->GrabScreen(0, 0, 20, 20);
    EXPECT_TRUE(ColourNear(shot, 12, 12, Rgb(0, 255, 0)));
    EXPECT_TRUE(ColourNear(shot, 2, 2, kClear)) << "the clear colour survives reopening";
    r->Flip(false);
}

TEST_F(DisplayWindow, AMipMappedPictureDrawnSmallerShowsTheAverageOfItsPixels) {
    // Black and white texels in turn: any level below the first is grey.
    Pixmap checker(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checker.WritePixel(x, y, (x + y) % 2 ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
    auto image = Image::FromPixmap(checker, platform::FILTEREDIMAGE | platform::MIPMAPPEDIMAGE);
    struct Case {
        const char* name;
        float scale;
        uint32_t expected;
        bool exactFirst;   // drawn one texel a pixel in the frame before
    };
    const Case cases[] = {
        {"half the size", 0.5f, Rgb(128, 128, 128), false},
        {"a quarter", 0.25f, Rgb(128, 128, 128), false},
        {"down to the last levels", 1.0f / 32, Rgb(128, 128, 128), false},
        // A third lands on texel centres, where the first level alone shows
        // black and white.
        {"a third, after a frame that drew it exactly", 1.0f / 3, Rgb(128, 128, 128), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.exactFirst) {
            r->Cls();
            r->DrawImage(*image, 100, 100);
            EXPECT_EQ(r->GrabScreen(100, 100, 2, 1).ReadPixel(1, 0), Rgb(255, 255, 255));
            r->Flip(false);
        }
        r->Cls();
        r->SetScale(c.scale, c.scale);
        r->DrawImage(*image, 100, 100);
        Neutral();
        const Pixmap shot = r->GrabScreen(100, 100, 64, 64);
        const int side = std::max(1, int(64 * c.scale));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) ASSERT_TRUE(ColourNear(shot, x, y, c.expected, 8));
        r->Flip(false);
    }

    // New pixels of another, odd size: every level is made again from them.
    image->LockFrame(0) = Pixmap(45, 27, Rgb(0, 0, 255));
    r->Cls();
    r->SetScale(0.125f, 0.125f);
    r->DrawImage(*image, 100, 100);
    Neutral();
    const Pixmap shot = r->GrabScreen(100, 100, 8, 8);
    EXPECT_TRUE(ColourNear(shot, 1, 1, Rgb(0, 0, 255)));
    EXPECT_TRUE(ColourNear(shot, 4, 2, Rgb(0, 0, 255)));
    r->Flip(false);
}

TEST_F(DisplayWindow, FrameThatMatchesTheOneOnScreenIsNotDrawnAgain) {
    auto picture = Image::FromPixmap(TwoColours(20, 10));
    auto other = Image::FromPixmap(TwoColours(20, 10));
    auto* gl = static_cast<platform::GlRenderer*>(r);
    struct Case {
        const char* name;
        std::function<void()> change;   // what differs from the frame on screen
        bool drawn;
    };
    float x = 100;
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a position", [&] { x = 101; }, true},
        {"nothing again", [] {}, false},
        {"the colour", [&] { r->SetColor(250, 250, 250); }, true},
        {"half the alpha", [&] { r->SetAlpha(0.5f); }, true},
        {"the alpha within the same byte", [&] { r->SetAlpha(0.5009f); }, false},
        {"the handle", [&] { picture->SetHandle(1, 0); }, true},
        {"the picture's pixels", [&] { picture->LockFrame(0).WritePixel(0, 0, Rgb(1, 2, 3)); }, true},
        {"another picture of the same size", [&] { std::swap(picture, other); }, true},
        {"a forced redraw", [&] { r->ForceRedraw(); }, true},
    };
    auto drawFrame = [&] {
        r->Cls();
        r->DrawImage(*picture, x, 50);
        r->Flip(false);
    };
    drawFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const int shown = gl->FramesShown();
        const int skipped = gl->FramesSkipped();
        drawFrame();
        EXPECT_EQ(gl->FramesShown() - shown, c.drawn ? 1 : 0);
        EXPECT_EQ(gl->FramesSkipped() - skipped, c.drawn ? 0 : 1);
        Neutral();
    }
    // A frame read back is carried out and shown, however alike it is.
    const int shown = gl->FramesShown();
    r->Cls();
    r->DrawImage(*picture, x, 50);
    r->GrabScreen(0, 0, 1, 1);
    r->Flip(false);
    EXPECT_EQ(gl->FramesShown() - shown, 1);
}

TEST_F(DisplayWindow, APictureThatChangesNoPixelIsLeftOutOfTheFrame) {
    auto* gl = static_cast<platform::GlRenderer*>(r);
    auto picture = Image::FromPixmap(EveryAlpha(40, 30));
    struct Case {
        const char* name;
        std::function<void()> state;
        bool leftOut;
    };
    const Case cases[] = {
        {"faded out", [&] { r->SetAlpha(0.001f); }, true},
        {"light at no alpha", [&] { r->SetBlend(platform::LIGHTBLEND); r->SetAlpha(0); }, true},
        {"light of no colour", [&] { r->SetBlend(platform::LIGHTBLEND); r->SetColor(0, 0, 0); }, true},
        {"scaled to nothing", [&] { r->SetScale(0, 1); }, true},
        {"light of a little colour", [&] { r->SetBlend(platform::LIGHTBLEND); r->SetColor(0, 0, 3); }, false},
        {"solid at no alpha", [&] { r->SetBlend(platform::SOLIDBLEND); r->SetAlpha(0); }, false},
        {"shade at no alpha", [&] { r->SetBlend(platform::SHADEBLEND); r->SetAlpha(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolidRect(90, 90, 90, 0, 0, 800, 600);
        r->Flip(false);
        const int skipped = gl->FramesSkipped();
        SolidRect(90, 90, 90, 0, 0, 800, 600);
        c.state();
        r->DrawImage(*picture, 100, 100);
        r->DrawSubImageRect(*picture, 200, 100, 20, 20, 5, 5, 10, 10);
        Neutral();
        r->Flip(false);
        EXPECT_EQ(gl->FramesSkipped() - skipped, c.leftOut ? 1 : 0);
    }

    // Left out, a picture keeps the texture it has through a screen
    // change, and one that never showed gets none.
    auto unseen = Image::FromPixmap(EveryAlpha(40, 30));
    r->ReleaseUnusedPictures();
    SolidRect(90, 90, 90, 0, 0, 800, 600);
    r->SetAlpha(0);
    r->DrawImage(*picture, 100, 100);
    r->DrawImage(*unseen, 100, 100);
    Neutral();
    r->DrawOval(10, 10, 5, 5);   // a frame that is drawn
    r->Flip(false);
    EXPECT_TRUE(picture->DriverData(0));
    EXPECT_FALSE(unseen->DriverData(0));
}

TEST_F(DisplayWindow, AFrameDrawnAgainInPartHasThePixelsOfTheWholeFrame) {
    auto* gl = static_cast<platform::GlRenderer*>(r);
    auto glow = Image::FromPixmap(AlphaRamp(0x80FFC0));
    auto sprite = Image::FromPixmap(TwoColours(40, 20));
    sprite->MidHandle();
    auto header = Image::FromPixmap(EveryAlpha(240, 200));
    auto card = Image::FromPixmap(EveryAlpha(240, 200, true));
    auto font = Carlito(20);
    struct Scene {
        float spriteX = 200, turn = 0, glowAlpha = 0.5f, sparkleX = 205, cardAlpha = 0.7f;
        int lightGrey = 39;   // the title's glow, from a large picture
        bool panel = true, sparkle = false, felt = true;
        // Rectangles beneath the card and beneath the header.
        int underCard = 90, underHeader = 90;
        const char16_t* text = u"Five of a kind";
    };
    auto draw = [&](const Scene& s) {
        r->Cls();
        if (s.felt) SolidRect(40, 90, 50, 0, 0, 800, 600);
        if (s.panel) SolidRect(120, 60, 30, 150, 150, 300, 200);
        SolidRect(s.underCard, 30, 30, 60, 180, 50, 40);
        SolidRect(s.underHeader, 30, 30, 480, 80, 40, 30);
        r->SetAlpha(s.cardAlpha);   // an opaque picture fading
        r->DrawImage(*card, 30, 150);
        r->SetAlpha(s.glowAlpha);
        r->DrawImage(*glow, 180, 160);
        Neutral();
        r->SetRotation(s.turn);
        r->DrawImage(*sprite, s.spriteX, 220);
        Neutral();
        r->DrawImage(*header, 460, 60);
        r->SetBlend(platform::LIGHTBLEND);
        r->SetColor(s.lightGrey, s.lightGrey, s.lightGrey);
        r->DrawImage(*header, 460, 60);
        Neutral();
        if (s.sparkle) {
            r->SetBlend(platform::LIGHTBLEND);
            r->SetColor(255, 200, 80);
            r->DrawOval(s.sparkleX, 205, 30, 30);
            Neutral();
        }
        r->SetImageFont(font);
        r->DrawText(s.text, 500, 400);
        r->SetColor(250, 250, 250);
        r->DrawLine(100, 500, 700, 520);
        Neutral();
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::function<void(Scene&)> before = [](Scene&) {};   // the scene both frames start from
    };
    const Case cases[] = {
        {"the sprite moves across the glow", [](Scene& s) { s.spriteX = 230; }},
        {"the sprite turns", [](Scene& s) { s.turn = 30; }},
        {"a light sparkle comes over both", [](Scene& s) { s.sparkle = true; }},
        {"the glow pulses", [](Scene& s) { s.glowAlpha = 0.8f; }},
        {"the light pulses", [](Scene& s) { s.lightGrey = 40; }},
        {"a sparkle comes over the light", [](Scene& s) { s.sparkle = true; s.sparkleX = 520; }},
        {"the faded picture fades on", [](Scene& s) { s.cardAlpha = 0.72f; }},
        {"a sparkle comes over the faded picture", [](Scene& s) { s.sparkle = true; s.sparkleX = 90; }},
        {"the panel beneath them goes", [](Scene& s) { s.panel = false; }},
        {"the text changes", [](Scene& s) { s.text = u"Full house"; }},
        {"over the clear colour alone, the glow pulses", [](Scene& s) { s.glowAlpha = 0.8f; },
         [](Scene& s) { s.felt = false; s.panel = false; }},
        {"beneath the opaque picture, fully visible, a rectangle changes", [](Scene& s) { s.underCard = 200; },
         [](Scene& s) { s.cardAlpha = 1.0f; }},
        {"beneath the faded picture, a rectangle changes", [](Scene& s) { s.underCard = 200; }},
        {"beneath a see-through picture, a rectangle changes", [](Scene& s) { s.underHeader = 200; }},
    };
    // The frame is kept in the back buffer where the driver can copy parts
    // of it to the window, offscreen otherwise: both ways are tried.
    for (const bool backBuffer : {true, false}) {
        platform::GlFrameStore::AllowBackBuffer(backBuffer);
        display.Close();
        ASSERT_TRUE(display.Open(800, 600, 0, 60));
        platform::GlFrameStore::AllowBackBuffer(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (backBuffer ? ", kept in the back buffer" : ", kept offscreen"));
            Scene scene;
            c.before(scene);
            draw(scene);
            r->Flip(false);
            c.change(scene);
            const int inPart = gl->FramesDrawnInPart();
            draw(scene);
            r->Flip(false);
            if (gl->FramesDrawnInPart() == inPart) GTEST_SKIP() << "this driver keeps no frame: every frame is drawn whole";
            EXPECT_LT(gl->LastFramePixelsDrawn(), 800L * 600 / 2);
            const Pixmap inParts = r->GrabScreen(0, 0, 800, 600);
            // Only the changed parts were copied to the window: it must show
            // the whole frame all the same.
            const Pixmap shown = WindowPixels(display.Window());
            r->ForceRedraw();
            draw(scene);
            r->Flip(false);
            const Pixmap whole = r->GrabScreen(0, 0, 800, 600);
            EXPECT_EQ(Differing(inParts, whole), 0);
            ASSERT_EQ(shown.Width(), 800) << "no screenshot of the window";
            EXPECT_EQ(Differing(shown, whole), 0) << "the window shows another frame";
        }
    }
}

// A fade sets a picture's alpha after the clear, so each clear is recorded
// with the alpha the frame before left: only the picture is drawn again.
TEST_F(DisplayWindow, AClearIsTheSameWhateverStateWasLeftBeforeIt) {
    auto* gl = static_cast<platform::GlRenderer*>(r);
    auto picture = Image::FromPixmap(TwoColours(100, 60));
    const auto frame = [&](float alpha, float x) {
        r->Cls();
        r->SetBlend(platform::ALPHABLEND);
        r->SetAlpha(alpha);
        r->DrawImage(*picture, x, 200);
        r->Flip(false);
    };
    frame(0.2f, 300);
    frame(0.2f, 300);
    int inPart = gl->FramesDrawnInPart();
    frame(0.2f, 310);
    if (gl->FramesDrawnInPart() == inPart) GTEST_SKIP() << "this driver keeps no frame: every frame is drawn whole";
    for (const float alpha : {0.4f, 0.6f, 1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        inPart = gl->FramesDrawnInPart();
        frame(alpha, 310);
        EXPECT_EQ(gl->FramesDrawnInPart(), inPart + 1) << "drawn whole";
        EXPECT_LE(gl->LastFramePixelsDrawn(), 120L * 80);
    }
    Neutral();
}

TEST_F(DisplayWindow, DrawingKeepsTheStateAndHandleItWasGiven) {
    auto sheet = Image::FromPixmap(TwoColours(20, 10));
    r->Cls();
    // Drawn by its corner for one call, as the area helper does, then the
    // handle and the colour change before the frame is carried out.
    sheet->SetHandle(0, 0);
    r->SetColor(255, 255, 255);
    r->DrawImage(*sheet, 100, 100);
    sheet->SetHandle(10, 5);
    r->SetColor(0, 0, 0);
    Pixmap shot = r->GrabScreen(90, 90, 40, 30);
    EXPECT_TRUE(ColourNear(shot, 12, 12, Rgb(255, 0, 255)));
    EXPECT_TRUE(ColourNear(shot, 28, 18, Rgb(0, 255, 255)));
    EXPECT_TRUE(ColourNear(shot, 5, 5, kClear));
    r->Flip(false);
    Neutral();
}

TEST_F(DisplayWindow, OpaqueAndExactDrawingGivesThePixelsBlendingWould) {
    // Half transparent, half opaque; and a black-white pair to stretch.
    Pixmap half(20, 10, 0x00000000);
    for (int y = 0; y < 10; ++y)
        for (int px = 10; px < 20; ++px) half.WritePixel(px, y, Rgb(0, 0, 255));
    auto halfImage = Image::FromPixmap(half);
    Pixmap pair(2, 1);
    pair.WritePixel(0, 0, Rgb(0, 0, 0));
    pair.WritePixel(1, 0, Rgb(255, 255, 255));
    auto pairImage = Image::FromPixmap(pair);

    r->Cls();
    SolidRect(255, 0, 0, 0, 0, 100, 100);
    r->DrawImage(*halfImage, 10, 10);            // alpha blend, exact
    r->DrawImage(*pairImage, 10, 40);            // exact: nearest texel
    r->SetScale(40, 10);
    r->DrawImage(*pairImage, 10, 60);            // stretched: still filtered
    Neutral();
    r->SetAlpha(0.5f);
    r->DrawImage(*pairImage, 50, 40);            // opaque pixels at half alpha still blend
    Neutral();
    Pixmap shot = r->GrabScreen(0, 0, 100, 100);
    EXPECT_TRUE(ColourNear(shot, 12, 12, Rgb(255, 0, 0))) << "its transparent half shows what lies beneath";
    EXPECT_TRUE(ColourNear(shot, 25, 15, Rgb(0, 0, 255)));
    EXPECT_TRUE(ColourNear(shot, 10, 40, Rgb(0, 0, 0)));
    EXPECT_TRUE(ColourNear(shot, 11, 40, Rgb(255, 255, 255)));
    const int middle = Brightness(shot.ReadPixel(50, 65));
    EXPECT_GT(middle, 3 * 60) << "a stretched picture is filtered between its pixels";
    EXPECT_LT(middle, 3 * 200);
    EXPECT_TRUE(ColourNear(shot, 50, 40, Rgb(128, 0, 0), 3));
    r->Flip(false);
}

TEST_F(DisplayWindow, PicturesCopiedThroughTheShaderProgramHaveThePixelsOfTheFixedPipeline) {
    auto ramp = Image::FromPixmap(AlphaRamp(0x80FFC0));
    auto sprite = Image::FromPixmap(TwoColours(40, 20));
    sprite->MidHandle();
    auto font = Carlito(20);
    const DrawCase cases[] = {
        {"opaque, exact", [&] { r->DrawImage(*sprite, 100, 100); }},
        {"see-through, exact", [&] { r->DrawImage(*ramp, 100, 100); }},
        {"tinted", [&] { r->SetColor(200, 90, 30); r->DrawImage(*ramp, 100, 100); }},
        {"half visible", [&] { r->SetAlpha(0.5f); r->DrawImage(*sprite, 100, 100); }},
        {"light, tinted", [&] { r->SetBlend(platform::LIGHTBLEND); r->SetColor(60, 60, 60); r->DrawImage(*ramp, 100, 100); }},
        {"light, untinted", [&] { r->SetBlend(platform::LIGHTBLEND); r->DrawImage(*ramp, 100, 100); }},
        {"shade", [&] { r->SetBlend(platform::SHADEBLEND); r->DrawImage(*ramp, 100, 100); }},
        {"mask", [&] { r->SetBlend(platform::MASKBLEND); r->DrawImage(*ramp, 100, 100); }},
        {"scaled and turned", [&] { r->SetScale(1.7f, 1.3f); r->SetRotation(25); r->DrawImage(*sprite, 100, 100); }},
        {"part of a picture, stretched", [&] { r->DrawSubImageRect(*ramp, 90, 90, 50, 40, 8, 4, 30, 20); }},
        {"text", [&] { r->SetImageFont(font); r->SetColor(250, 230, 120); r->DrawText(u"Full house", 60, 90); }},
    };
    auto drawAll = [&](bool programs) {
        ReopenWithPrograms(programs);
        return ShotOfEach(cases, 240, 200);
    };
    const std::vector<Pixmap> fixed = drawAll(false);
    const std::vector<Pixmap> shaded = drawAll(true);
    if (!static_cast<platform::GlRenderer*>(r)->DrawsWithPrograms()) GTEST_SKIP() << "this driver runs no shaders";
    ExpectAlike(cases, fixed, shaded);
}

TEST_F(DisplayWindow, PicturesWithPowerOfTwoSidesShowTheSamePixelsFromTheirLongerTextures) {
    // Sides of 1, 2, 4, 8, ... are uploaded half as long again; drawn in
    // every way, they must show what a texture of their own size shows.
    auto small = Image::FromPixmap(EveryAlpha(32, 16), platform::FILTEREDIMAGE);
    small->MidHandle();
    auto wide = Image::FromPixmap(EveryAlpha(128, 64), platform::FILTEREDIMAGE);
    auto opaque = Image::FromPixmap(EveryAlpha(64, 64, true), platform::FILTEREDIMAGE);
    auto mipped = Image::FromPixmap(EveryAlpha(64, 8), platform::FILTEREDIMAGE | platform::MIPMAPPEDIMAGE);
    auto line = Image::FromPixmap(EveryAlpha(1, 4), platform::FILTEREDIMAGE);
    auto font = Carlito(20);
    const DrawCase cases[] = {
        {"exact", [&] { r->DrawImage(*small, 100, 100); }},
        {"scaled and turned", [&] { r->SetScale(3.3f, 2.1f); r->SetRotation(20); r->DrawImage(*small, 110, 100); }},
        {"part of it, stretched", [&] { r->DrawSubImageRect(*small, 80, 80, 90, 70, 20, 8, 12, 8); }},
        {"an edge stretched", [&] { r->DrawSubImageRect(*wide, 60, 60, 120, 120, 124, 60, 4, 4); }},
        {"light, tinted", [&] { r->SetBlend(platform::LIGHTBLEND); r->SetColor(90, 200, 60); r->DrawImage(*wide, 40, 60); }},
        {"faded", [&] { r->SetAlpha(0.4f); r->DrawImage(*opaque, 60, 60); }},
        {"mip-mapped, smaller", [&] { r->SetScale(0.3f, 0.45f); r->DrawImage(*mipped, 70, 90); }},
        {"one texel wide, stretched", [&] { r->SetScale(60, 20); r->DrawImage(*line, 80, 40); }},
        {"text, tinted", [&] { r->SetImageFont(font); r->SetColor(250, 230, 120); r->DrawText(u"Full house", 60, 90); }},
    };
    auto drawAll = [&](bool longer) {
        // Textures are made as they are first drawn.
        platform::GlAllowLongerSides(longer);
        ReopenWithPrograms(true);
        std::vector<Pixmap> shots = ShotOfEach(cases, 260, 220);
        platform::GlAllowLongerSides(true);
        return shots;
    };
    const std::vector<Pixmap> own = drawAll(false);
    const std::vector<Pixmap> longer = drawAll(true);
    ExpectAlike(cases, own, longer);
}

TEST_F(DisplayWindow, ColouredLightAndFadedPicturesAreAStepFromTheFixedPipelineWhateverIsDrawnNearThem) {
    auto seeThrough = Image::FromPixmap(EveryAlpha(240, 200));
    auto opaque = Image::FromPixmap(EveryAlpha(240, 200, true));
    struct Case {
        const char* name;
        int blend;
        int red, green, blue;
        float alpha;
        bool opaque;
    };
    const int light = platform::LIGHTBLEND, alpha = platform::ALPHABLEND;
    const Case cases[] = {
        {"the title's glow", light, 39, 39, 39, 1.0f, false},
        {"a brighter glow", light, 63, 63, 63, 1.0f, false},
        {"tinted light", light, 200, 90, 30, 1.0f, false},
        {"tinted and faded light", light, 196, 161, 144, 0.84f, false},
        {"faded light", light, 255, 255, 255, 0.6f, false},
        {"light from an opaque picture, tinted", light, 169, 56, 196, 1.0f, true},
        {"light from an opaque picture, tinted and faded", light, 126, 194, 226, 0.85f, true},
        {"the maker's splash fading in", alpha, 255, 255, 255, 0.31f, true},
        {"an opaque picture faded almost out", alpha, 255, 255, 255, 0.02f, true},
        {"an opaque picture, tinted and faded", alpha, 210, 120, 40, 0.7f, true},
        {"an opaque picture, tinted", alpha, 90, 200, 160, 1.0f, true},
        {"a see-through picture faded", alpha, 255, 255, 255, 0.5f, false},
    };
    // A software renderer draws the parts of the screen that a turned shape
    // meets on its general path, the rest on its row path: here the shapes
    // are invisible, and the light must come out the same either way.
    auto draw = [&](const Case& c, bool turnedNearby) {
        r->Cls();
        for (int i = 0; i < 50; ++i) SolidRect(i * 5, 255 - i * 5, (i * 37) & 255, i * 6.0f, 0, 6, 260);
        if (turnedNearby) {
            r->SetAlpha(0.0f);
            r->SetRotation(30);
            for (int y = 20; y < 260; y += 64)
                for (int x = 20; x < 320; x += 64) r->DrawRect(static_cast<float>(x), static_cast<float>(y), 3, 3);
            Neutral();
        }
        r->SetBlend(c.blend);
        r->SetColor(c.red, c.green, c.blue);
        r->SetAlpha(c.alpha);
        r->DrawImage(c.opaque ? *opaque : *seeThrough, 10, 10);
        Neutral();
        Pixmap shot = r->GrabScreen(0, 0, 320, 260);
        r->Flip(false);
        return shot;
    };
    ReopenWithPrograms(false);
    std::vector<Pixmap> fixed;
    for (const Case& c : cases) fixed.push_back(draw(c, false));
    ReopenWithPrograms(true);
    if (!static_cast<platform::GlRenderer*>(r)->DrawsWithPrograms()) GTEST_SKIP() << "this driver runs no shaders";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Pixmap alone = draw(cases[i], false);
        EXPECT_LE(LargestStep(alone, fixed[i]), 2) << "rounded another way, but the same look";
        EXPECT_EQ(Differing(alone, draw(cases[i], true)), 0);
    }

    // New pixels make new premultiplied ones: half visible orange, at half
    // light, over the clear colour.
    seeThrough->LockFrame(0) = Pixmap(240, 200, 0x80C86400u);
    r->Cls();
    r->SetBlend(platform::LIGHTBLEND);
    r->SetColor(128, 128, 128);
    r->DrawImage(*seeThrough, 10, 10);
    Neutral();
    EXPECT_TRUE(ColourNear(r->GrabScreen(0, 0, 40, 40), 20, 20, Rgb(20 + 50, 40 + 25, 80), 2));
    r->Flip(false);
}

TEST_F(DisplayWindow, EncodedPictureIsHeldAsATextureAndMadeAgainForANewContext) {
    auto encoded = std::make_shared<const std::vector<uint8_t>>(platform::EncodePixmapPNG(TwoColours(20, 10)));
    auto image = Image::FromEncoded(encoded);
    ASSERT_TRUE(image);
    r->Cls();
    r->DrawImage(*image, 10, 10);
    EXPECT_TRUE(ColourNear(r->GrabScreen(0, 0, 40, 40), 12, 12, Rgb(255, 0, 255)));
    r->Flip(false);
    EXPECT_FALSE(image->HoldsPixels(0)) << "the texture holds them";

    ASSERT_TRUE(display.Open(800, 600, 0, 60));
    r->Cls();
    r->DrawImage(*image, 10, 10);
    EXPECT_TRUE(ShowsTwoColours(r->GrabScreen(0, 0, 40, 40), 10, 10));
    r->Flip(false);
    EXPECT_FALSE(image->HoldsPixels(0));
}

TEST_F(DisplayWindow, IdleTextureIsLetGoAndMadeAgainWhenDrawn) {
    // Short limits for the test; the game's own ones come back after it.
    struct Limits {
        Limits() { platform::GlSetTextureIdleLimits(100, 0, 50); }
        ~Limits() { platform::GlSetTextureIdleLimits(10000, 10000, 1024); }
    } limits;
    auto encoded = std::make_shared<const std::vector<uint8_t>>(platform::EncodePixmapPNG(TwoColours(20, 10)));
    auto picture = Image::FromEncoded(encoded);
    auto held = Image::FromPixmap(TwoColours(20, 10));
    auto busy = Image::FromPixmap(Pixmap(4, 4, Rgb(0, 255, 0)));
    ASSERT_TRUE(picture && held && busy);
    r->Cls();
    r->DrawImage(*picture, 10, 10);
    r->DrawImage(*held, 10, 30);
    r->Flip(false);
    ASSERT_TRUE(picture->DriverData(0));
    ASSERT_TRUE(held->DriverData(0));

    r->Cls();
    for (int i = 0; i < 300; ++i) r->DrawImage(*busy, 50, 50);
    r->Flip(false);
    EXPECT_FALSE(picture->DriverData(0)) << "unused while others were drawn";
    EXPECT_FALSE(held->DriverData(0));
    EXPECT_TRUE(busy->DriverData(0)) << "in use";
    EXPECT_TRUE(held->HoldsPixels(0)) << "a picture without a file keeps its pixels";

    r->Cls();
    r->DrawImage(*picture, 10, 10);
    r->DrawImage(*held, 10, 30);
    Pixmap shot = r->GrabScreen(0, 0, 40, 50);
    for (int y : {12, 32}) {
        EXPECT_TRUE(ColourNear(shot, 12, y, Rgb(255, 0, 255))) << "row " << y;
        EXPECT_TRUE(ColourNear(shot, 25, y, Rgb(0, 255, 255))) << "row " << y;
    }
    r->Flip(false);
    EXPECT_TRUE(picture->DriverData(0));
    EXPECT_FALSE(picture->HoldsPixels(0)) << "made again from the file's bytes, and let go again";

    // On screen, it keeps its texture while only another part of the
    // screen is drawn again, however busy that part is.
    for (int f = 0; f < 6; ++f) {
        r->Cls();
        r->DrawImage(*picture, 10, 10);
        for (int i = 0; i < 60; ++i) r->DrawImage(*busy, 300.0f + f, 300);
        r->Flip(false);
    }
    EXPECT_TRUE(picture->DriverData(0)) << "let go while on screen";
}

TEST_F(DisplayWindow, AtAScreenChangeTheTexturesTheNextFrameDoesNotDrawAreLetGo) {
    auto* gl = static_cast<platform::GlRenderer*>(r);
    auto encoded = std::make_shared<const std::vector<uint8_t>>(platform::EncodePixmapPNG(TwoColours(20, 10)));
    auto left = Image::FromEncoded(encoded);       // only the screen left draws it
    auto shared = Image::FromPixmap(TwoColours(20, 10));   // both screens draw it
    auto prepared = Image::FromEncoded(encoded);   // the new screen loads it, draws it later
    auto arriving = Image::FromPixmap(Pixmap(4, 4, Rgb(0, 255, 0)));
    ASSERT_TRUE(left && shared && prepared && arriving);
    r->Cls();
    r->DrawImage(*left, 10, 10);
    r->DrawImage(*shared, 10, 30);
    r->Flip(false);
    ASSERT_TRUE(left->DriverData(0));

    r->PrepareFrame(*prepared, 0);
    r->ReleaseUnusedPictures();
    // A frame just like the one on screen is left out and tells nothing.
    r->Cls();
    r->DrawImage(*left, 10, 10);
    r->DrawImage(*shared, 10, 30);
    r->Flip(false);
    EXPECT_TRUE(left->DriverData(0)) << "let go by a frame that was not drawn";

    // The new screen's first frame.
    r->Cls();
    r->DrawImage(*shared, 10, 30);
    r->DrawImage(*arriving, 50, 50);
    r->Flip(false);
    EXPECT_FALSE(left->DriverData(0)) << "the screen left kept its picture";
    EXPECT_TRUE(shared->DriverData(0)) << "still drawn";
    EXPECT_TRUE(prepared->DriverData(0)) << "loaded for the new screen";
    EXPECT_TRUE(arriving->DriverData(0));
    EXPECT_EQ(gl->TexturesReleased(), 1);

    // Only once: later frames keep what they do not draw.
    r->Cls();
    r->DrawImage(*arriving, 50, 50);
    r->Flip(false);
    EXPECT_TRUE(shared->DriverData(0));

    // A picture let go is drawn again from its file's bytes.
    r->Cls();
    r->DrawImage(*left, 10, 10);
    EXPECT_TRUE(ShowsTwoColours(r->GrabScreen(0, 0, 40, 40), 10, 10));
    r->Flip(false);
}

TEST_F(DisplayWindow, WindowReopensWhereItStood) {
    SDL_SetWindowPosition(display.Window(), 40, 50);
    SDL_PumpEvents();
    int x = 0, y = 0;
    SDL_GetWindowPosition(display.Window(), &x, &y);
    if (x != 40 || y != 50) GTEST_SKIP() << "the X server did not move the window";

    display.Close();
    EXPECT_FALSE(display.IsOpen());
    ASSERT_TRUE(display.Open(800, 600, 0, 60));
    SDL_PumpEvents();
    SDL_GetWindowPosition(display.Window(), &x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 50);
}

TEST_F(DisplayWindow, PointerQueriesAgreeWithTheOriginConvention) {
    display.MovePointer(400, 300);
    SDL_PumpEvents();
    int cx = 0, cy = 0, ox = 0, oy = 0, dw = 0, dh = 0;
    display.CursorPosition(cx, cy);
    display.WindowOrigin(ox, oy);
    display.DesktopSize(dw, dh);
    ASSERT_GT(dh, 0);
    // As the core turns them into top-down client coordinates.
    const int clientY = dh - (oy + 600);
    EXPECT_EQ(cx - ox, 400);
    EXPECT_EQ((dh - cy) - clientY, 300);
    int px = 0, py = 0;
    ASSERT_TRUE(display.PointerPosition(px, py));
    EXPECT_EQ(px, 400);
    EXPECT_EQ(py, 300);

    const int handle = display.WindowHandle();
    EXPECT_TRUE(handle == 0 || handle == int(SDL_GetWindowID(display.Window())));
    EXPECT_EQ(handle != 0, display.HasFocus());
    EXPECT_FALSE(display.Modes().empty());
}

TEST_F(DisplayWindow, WiderWindowIsLetterboxed) {
    SDL_SetWindowSize(display.Window(), 1000, 600);
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(display.Window(), &w, &h);
    if (w != 1000 || h != 600) GTEST_SKIP() << "the X server did not resize the window";
    // OpenGL takes the drawable's new size from the next swap on, as it
    // does for the frame after a real resize.
    r->Flip(false);

    r->Cls();
    SolidRect(255, 0, 0, 0, 0, 10, 10);
    SolidRect(0, 0, 255, 790, 590, 10, 10);
    SolidRect(0, 255, 0, -50, 300, 100, 10);   // half of it off the logical screen
    const platform::Letterbox& box = static_cast<platform::GlRenderer*>(r)->Viewport();
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(box.w, 800);

    Pixmap shot = r->GrabScreen(0, 0, 800, 600);
    EXPECT_TRUE(ColourNear(shot, 5, 5, Rgb(255, 0, 0)));
    EXPECT_TRUE(ColourNear(shot, 795, 595, Rgb(0, 0, 255)));
    EXPECT_TRUE(ColourNear(shot, 10, 10, kClear));
    EXPECT_TRUE(ColourNear(shot, 0, 305, Rgb(0, 255, 0)));
    r->Flip(false);

    struct Case { int wx, wy, lx, ly; };
    const Case cases[] = {{100, 0, 0, 0}, {899, 599, 799, 599}, {500, 300, 400, 300}, {50, 10, -50, 10}};
    for (const Case& c : cases) {
        int lx = 0, ly = 0;
        platform::SdlMapToLogical(c.wx, c.wy, lx, ly);
        EXPECT_EQ(lx, c.lx) << c.wx;
        EXPECT_EQ(ly, c.ly) << c.wy;
    }

    display.Close();
    int lx = 0, ly = 0;
    platform::SdlMapToLogical(850, 20, lx, ly);
    EXPECT_EQ(lx, 850) << "no display: identity";
    EXPECT_EQ(ly, 20);
}

// Without a window manager (Xvfb) the full-screen request itself is not
// carried out, so only the switch and the way back are checked here.
TEST_F(DisplayWindow, FullScreenSwitchesBackToALogicalSizeWindow) {
    ASSERT_TRUE(display.Open(800, 600, 24, 60)) << SDL_GetError();
    EXPECT_TRUE(display.IsFullScreen());
    EXPECT_TRUE(SDL_GetWindowFlags(display.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);

    ASSERT_TRUE(display.Open(800, 600, 0, 60));
    EXPECT_FALSE(display.IsFullScreen());
    int w = 0, h = 0;
    SDL_GetWindowSize(display.Window(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    r->Cls();
    SolidRect(255, 0, 0, 0, 0, 10, 10);
    EXPECT_TRUE(ColourNear(r->GrabScreen(0, 0, 20, 20), 5, 5, Rgb(255, 0, 0)));
    r->Flip(false);
}

// A window the player or a window manager gives another size shows every
// pixel of the scaled frame from the next frames on, whether the frame is
// kept in the back buffer or offscreen, and frames drawn again in part
// after that keep it whole. The frame begins with a picture over the whole
// screen and no clear, as the title's does: the first drawing into the new
// buffers is then a picture.
TEST_F(DisplayWindow, AWindowGivenAnotherSizeShowsTheWholeScaledFrame) {
    auto felt = Image::FromPixmap(Pixmap(800, 600, Rgb(40, 90, 50)));
    auto sprite = Image::FromPixmap(TwoColours(40, 20));
    sprite->MidHandle();
    platform::SdlEventPump pump;
    platform::EventQueue queue;
    queue.SetPump(&pump);
    float spriteX = 200;
    // One frame of the game: the window's events, then a frame in which
    // only the sprite has moved.
    auto frame = [&] {
        queue.PumpOnce();
        while (queue.Peek()) queue.Take();
        r->SetBlend(platform::SOLIDBLEND);
        r->DrawImage(*felt, 0, 0);
        SolidRect(120, 60, 30, 150, 150, 300, 200);
        r->DrawImage(*sprite, spriteX, 220);
        spriteX += 1;
        r->Flip(false);
    };
    auto* gl = static_cast<platform::GlRenderer*>(r);
    for (const bool backBuffer : {true, false}) {
        platform::GlFrameStore::AllowBackBuffer(backBuffer);
        display.Close();
        ASSERT_TRUE(display.Open(800, 600, 0, 60));
        platform::GlFrameStore::AllowBackBuffer(true);
        SDL_SetWindowPosition(display.Window(), 0, 0);
        for (int i = 0; i < 5; ++i) frame();
        struct Size { int w, h; };
        for (const Size size : {Size{1000, 700}, Size{800, 600}}) {
            const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h) +
                                     (backBuffer ? "-back-buffer" : "-offscreen");
            SCOPED_TRACE(name);
            SDL_SetWindowSize(display.Window(), size.w, size.h);
            int w = 0, h = 0;
            for (int i = 0; i < 100 && (w != size.w || h != size.h); ++i) {
                SDL_Delay(5);
                SDL_PumpEvents();
                SDL_GetWindowSize(display.Window(), &w, &h);
            }
            if (w != size.w || h != size.h) GTEST_SKIP() << "the X server did not resize the window";
            const int inPart = gl->FramesDrawnInPart();
            for (int i = 0; i < 4; ++i) frame();
            EXPECT_GT(gl->FramesDrawnInPart(), inPart) << "drawing in part did not resume";
            const Pixmap shown = WindowArea(display.Window(), "platform_resized_" + name + ".png");
            r->ForceRedraw();
            spriteX -= 1;
            frame();
            const Pixmap whole = WindowArea(display.Window(), "platform_resized_" + name + "_whole.png");
            ASSERT_EQ(shown.Width(), size.w) << "no screenshot of the window";
            ASSERT_EQ(whole.Width(), size.w);
            EXPECT_EQ(Differing(shown, whole), 0) << "the window shows parts of another frame";
            // The whole frame itself: felt to the picture's corners, bars black.
            const platform::Letterbox box = platform::FitLogicalScreen(size.w, size.h);
            for (const auto& [x, y] : {std::pair{box.x + 1, box.y + 1}, std::pair{box.x + box.w - 2, box.y + 1},
                                       std::pair{box.x + 1, box.y + box.h - 2},
                                       std::pair{box.x + box.w - 2, box.y + box.h - 2}})
                EXPECT_TRUE(ColourNear(shown, x, y, Rgb(40, 90, 50)));
            if (box.x > 0) {
                EXPECT_TRUE(ColourNear(shown, 0, size.h / 2, Rgb(0, 0, 0)));
                EXPECT_TRUE(ColourNear(shown, size.w - 1, size.h / 2, Rgb(0, 0, 0)));
            }
            // The pointer's mapping follows the frame on screen.
            int lx = 0, ly = 0;
            platform::SdlMapToLogical(box.x + box.w / 2, box.y + box.h / 2, lx, ly);
            EXPECT_EQ(lx, 400);
            EXPECT_EQ(ly, 300);
        }
    }
}
