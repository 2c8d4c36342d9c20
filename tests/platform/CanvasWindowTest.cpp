// A drawable of another size than the picture's: the frame drawn at its own
// size on the canvas and presented scaled must show what drawing it scaled
// straight into the drawable shows, but for the filtering, also after frames
// drawn again and presented again only where they changed. Run under
// xvfb-run with Mesa's software renderer; the screenshots are kept under
// the build folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/GlFrameStore.h"
#include "platform/GlRenderer.h"
#include "platform/Image.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlEventPump.h"
#include "WindowPixels.h"

using platform::GlRenderer;
using platform::Image;
using platform::Pixmap;
using windowpixels::Differing;
using windowpixels::Rgb;
using windowpixels::WindowArea;

namespace {

// How far two pictures of the same frame lie apart: the pixels with a
// channel off by more than a filter's blur of an edge could make it, and
// the mean difference of a channel over all of them.
struct Apart {
    int far = 0;
    double mean = 0;
};

Apart HowFarApart(const Pixmap& a, const Pixmap& b) {
    Apart apart;
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) {
        apart.far = std::max(a.Width() * a.Height(), 1);
        apart.mean = 255;
        return apart;
    }
    long total = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const uint32_t p = a.ReadPixel(x, y), q = b.ReadPixel(x, y);
            int most = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
                most = std::max(most, d);
                total += d;
            }
            apart.far += most > 96;
        }
    apart.mean = double(total) / (3.0 * a.Width() * a.Height());
    return apart;
}

// Stripes two texels wide, whose edges scaling blurs, beside flat colour.
Pixmap Felt() {
    Pixmap felt(800, 600, Rgb(40, 90, 50));
    for (int y = 40; y < 120; ++y)
        for (int x = 40; x < 200; ++x) felt.WritePixel(x, y, x / 2 % 2 ? Rgb(230, 230, 230) : Rgb(20, 20, 20));
    return felt;
}

// Colour that changes from every texel to the next, so that a filtered
// pixel mixes four different texels wherever it lies.
Pixmap Gradient() {
    Pixmap gradient(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            gradient.WritePixel(x, y, Rgb(x * 255 / 799, y * 255 / 599, (x * 7 + y * 13) % 256));
    return gradient;
}

Pixmap Glow() {
    Pixmap glow(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) glow.WritePixel(x, y, (uint32_t(x * 4) << 24) | 0x80FFC0u);
    return glow;
}

class CanvasWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override { display.SetTitle(u"Zellomar"); }
    void TearDown() override {
        display.Close();
        GlRenderer::AllowCanvas(true);
        platform::GlFrameStore::AllowBackBuffer(true);
    }

    // A new window of the picture's size at the screen's corner, given the
    // size as a player or a window manager would. False when the X server
    // does not resize it.
    bool OpenSized(int w, int h) {
        display.Close();
        if (!display.Open(800, 600, 0, 60)) return false;
        r = static_cast<GlRenderer*>(&display.GetRenderer());
        SDL_SetWindowPosition(display.Window(), 0, 0);
        Frame();
        if (!Resized(w, h)) return false;
        // The two frames drawn whole after the change.
        Frame();
        Frame();
        return true;
    }

    // Gives the window the size and waits until the X server has done so;
    // the window's events about it are left waiting.
    bool Resized(int w, int h) {
        SDL_SetWindowSize(display.Window(), w, h);
        int shownW = 0, shownH = 0;
        for (int i = 0; i < 200 && (shownW != w || shownH != h); ++i) {
            SDL_Delay(5);
            SDL_PumpEvents();
            SDL_GetWindowSize(display.Window(), &shownW, &shownH);
        }
        return shownW == w && shownH == h;
    }

    // One frame of the game: the window's events, then the scene.
    void Frame() {
        queue.PumpOnce();
        while (queue.Peek()) queue.Take();
        r->SetBlend(platform::SOLIDBLEND);
        r->SetColor(255, 255, 255);
        r->DrawImage(*felt, 0, 0);
        r->SetColor(120, 60, 30);
        r->DrawRect(150, 150, 300, 200);
        r->SetBlend(platform::ALPHABLEND);
        r->SetColor(255, 255, 255);
        r->SetAlpha(glowAlpha);
        r->DrawImage(*glow, 180, 160);
        r->SetAlpha(1);
        r->DrawImage(*sprite, spriteX, spriteY);
        r->SetColor(250, 250, 250);
        r->DrawLine(100, 500, 700, 520);
        r->SetColor(255, 255, 255);
        r->Flip(false);
    }

    platform::SdlDisplay display;
    GlRenderer* r = nullptr;
    platform::SdlEventPump pump;
    platform::EventQueue queue;
    std::shared_ptr<Image> felt = Image::FromPixmap(Felt());
    std::shared_ptr<Image> glow = Image::FromPixmap(Glow());
    std::shared_ptr<Image> sprite = Image::FromPixmap(Pixmap(40, 20, Rgb(255, 0, 255)));
    float spriteX = 200;
    float spriteY = 220;
    float glowAlpha = 0.5f;
};

TEST_F(CanvasWindow, FramePresentedFromTheCanvasShowsWhatDrawingItScaledShows) {
    queue.SetPump(&pump);
    struct Size {
        int w, h;
    };
    // The window stands at the screen's corner; of one larger than the
    // screen, the part on the screen is compared.
    const Size sizes[] = {{1280, 1024}, {1000, 700}};
    Pixmap keptInBackBuffer[std::size(sizes)];
    for (const bool backBuffer : {true, false})
        for (std::size_t k = 0; k < std::size(sizes); ++k) {
            const Size size = sizes[k];
            const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h) +
                                     (backBuffer ? "-back-buffer" : "-offscreen");
            SCOPED_TRACE(name);
            platform::GlFrameStore::AllowBackBuffer(backBuffer);
            spriteX = 200;
            glowAlpha = 0.5f;
            GlRenderer::AllowCanvas(true);
            if (!OpenSized(size.w, size.h)) GTEST_SKIP() << "the X server did not resize the window";
            ASSERT_TRUE(r->DrawsOnCanvas()) << "this driver has no framebuffer objects";
            // A frame whole, then one in which the sprite has moved and the
            // glow pulses, drawn and presented again only there.
            const int inPart = r->FramesDrawnInPart();
            spriteX = 230;
            glowAlpha = 0.8f;
            Frame();
            ASSERT_EQ(r->FramesDrawnInPart(), inPart + 1) << "the frame was not drawn again in part";
            EXPECT_LT(r->LastFramePixelsDrawn(), 800L * 600 / 10);
            const Pixmap inParts = WindowArea(display.Window(), "platform_canvas_" + name + "_in_part.png");
            const Pixmap logical = r->GrabScreen(0, 0, 800, 600);
            r->ForceRedraw();
            Frame();
            const Pixmap whole = WindowArea(display.Window(), "platform_canvas_" + name + "_whole.png");
            ASSERT_FALSE(inParts.Empty()) << "no screenshot of the window";
            EXPECT_EQ(Differing(inParts, whole), 0) << "presented in part, the window shows another frame";
            // However the frame is kept, the same drawable shows the very
            // same pixels.
            if (backBuffer) {
                keptInBackBuffer[k] = whole;
            } else {
                EXPECT_EQ(Differing(whole, keptInBackBuffer[k]), 0) << "kept offscreen, the window shows other pixels";
            }

            // The same frame scaled straight into the drawable, as a driver
            // without framebuffer objects draws it.
            GlRenderer::AllowCanvas(false);
            if (!OpenSized(size.w, size.h)) GTEST_SKIP() << "the X server did not resize the window";
            ASSERT_FALSE(r->DrawsOnCanvas());
            const Pixmap direct = WindowArea(display.Window(), "platform_canvas_" + name + "_direct.png");
            const Pixmap directLogical = r->GrabScreen(0, 0, 800, 600);
            for (const auto& [what, a, b] : {std::tuple{"the window", &inParts, &direct},
                                             std::tuple{"the screen read back", &logical, &directLogical}}) {
                const Apart apart = HowFarApart(*a, *b);
                // Only where the filter blurs an edge do they differ.
                EXPECT_LT(apart.far, a->Width() * a->Height() / 200)
                    << what << ": " << apart.far << " pixels far apart";
                EXPECT_LT(apart.mean, 3.0) << what << ": the mean difference of a channel";
            }
            // Bars black, the felt to the picture's corners.
            const platform::Letterbox box = platform::FitLogicalScreen(size.w, size.h);
            const int right = std::min(box.x + box.w, inParts.Width()) - 2;
            const int bottom = std::min(box.y + box.h, inParts.Height()) - 2;
            for (const auto& [x, y] : {std::pair{box.x + 1, box.y + 1}, std::pair{right, box.y + 1},
                                       std::pair{box.x + 1, bottom}, std::pair{right, bottom}})
                EXPECT_EQ(inParts.ReadPixel(x, y), Rgb(40, 90, 50)) << x << ", " << y;
            if (box.y > 0) {
                EXPECT_EQ(inParts.ReadPixel(inParts.Width() / 2, 0), Rgb(0, 0, 0));
            }
            if (box.x > 0) {
                EXPECT_EQ(inParts.ReadPixel(0, inParts.Height() / 2), Rgb(0, 0, 0));
            }
        }
}

// A sprite that wanders over a picture whose every texel differs from the
// next, each frame drawn and presented again only where it changed: the
// window then shows the very pixels of the same frame drawn whole, however
// the parts before it fell.
TEST_F(CanvasWindow, AFrameShowsTheSamePixelsWhateverPartsWereDrawnBeforeIt) {
    queue.SetPump(&pump);
    felt = Image::FromPixmap(Gradient());
    for (const bool backBuffer : {true, false})
        for (const auto& [w, h] : {std::pair{1280, 1024}, std::pair{1000, 700}, std::pair{1024, 768}}) {
            const std::string name =
                std::to_string(w) + "x" + std::to_string(h) + (backBuffer ? "-back-buffer" : "-offscreen");
            SCOPED_TRACE(name);
            platform::GlFrameStore::AllowBackBuffer(backBuffer);
            spriteX = 3;
            spriteY = 5;
            if (!OpenSized(w, h)) GTEST_SKIP() << "the X server did not resize the window";
            ASSERT_TRUE(r->DrawsOnCanvas()) << "this driver has no framebuffer objects";
            const int inPart = r->FramesDrawnInPart();
            for (int step = 1; step <= 40; ++step) {
                spriteX = static_cast<float>(3 + step * 19 % 757);
                spriteY = static_cast<float>(5 + step * 13 % 571);
                glowAlpha = 0.2f + 0.02f * static_cast<float>(step % 30);
                Frame();
            }
            ASSERT_EQ(r->FramesDrawnInPart(), inPart + 40) << "the frames were not drawn again in part";
            const Pixmap inParts = WindowArea(display.Window(), "platform_canvas_wander_" + name + "_in_part.png");
            r->ForceRedraw();
            Frame();
            const Pixmap whole = WindowArea(display.Window(), "platform_canvas_wander_" + name + "_whole.png");
            ASSERT_FALSE(inParts.Empty()) << "no screenshot of the window";
            EXPECT_EQ(Differing(inParts, whole), 0) << "presented in part, the window shows another frame";
        }
}

// The title's header: a light pulsing over a picture that lets the felt and
// a panel show through it. Once it has settled, the frames draw the light
// over a copy of what lies beneath it; whatever changes beneath, or comes
// over it, the frame shows the very pixels of the same frame drawn whole.
// At the picture's own size, and scaled on the canvas and straight.
TEST_F(CanvasWindow, APulsingLightOverACopyOfWhatLiesBeneathShowsTheWholeFramesPixels) {
    queue.SetPump(&pump);
    Pixmap pixels(240, 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            pixels.WritePixel(x, y, (uint32_t((x * 7 + y * 3) % 256) << 24) | Rgb(x, 255 - y, (x + y) % 256));
    auto header = Image::FromPixmap(pixels);
    struct Scene {
        int grey = 30, panelRed = 120;
        float headerAlpha = 1, headerX = 460;
        bool sparkle = false;
        float sparkleX = 520;
    };
    auto draw = [&](const Scene& s) {
        queue.PumpOnce();
        while (queue.Peek()) queue.Take();
        r->SetBlend(platform::SOLIDBLEND);
        r->SetColor(255, 255, 255);
        r->DrawImage(*felt, 0, 0);
        r->SetColor(s.panelRed, 60, 30);
        r->DrawRect(470, 80, 120, 60);
        r->SetBlend(platform::ALPHABLEND);
        r->SetColor(255, 255, 255);
        r->SetAlpha(s.headerAlpha);
        r->DrawImage(*header, s.headerX, 60);
        r->SetAlpha(1);
        r->SetBlend(platform::LIGHTBLEND);
        r->SetColor(s.grey, s.grey, s.grey);
        r->DrawImage(*header, s.headerX, 60);
        if (s.sparkle) {
            r->SetColor(255, 200, 80);
            r->DrawOval(s.sparkleX, 110, 30, 30);
        }
        r->SetBlend(platform::ALPHABLEND);
        r->SetColor(255, 255, 255);
        r->DrawImage(*sprite, 100, 400);
        r->Flip(false);
    };
    struct Step {
        const char* name;
        std::function<void(Scene&)> change;
        bool overCopy;
    };
    const auto pulse = [](Scene& s) { ++s.grey; };
    const Step steps[] = {
        {"the light pulses", pulse, false},
        {"it pulses again: the copy is taken", pulse, false},
        {"it pulses over the copy", pulse, true},
        {"a sparkle comes over the light", [&](Scene& s) { pulse(s); s.sparkle = true; }, true},
        {"the sparkle moves, the light holding still", [](Scene& s) { s.sparkleX += 20; }, true},
        {"the picture beneath the light fades a little", [&](Scene& s) { pulse(s); s.headerAlpha = 0.9f; }, false},
        {"the light pulses over the faded picture", pulse, false},
        {"and again: a new copy is taken", pulse, false},
        {"it pulses over the new copy", pulse, true},
        {"the panel beneath changes colour", [&](Scene& s) { pulse(s); s.panelRed = 200; }, false},
        {"the header moves a pixel", [&](Scene& s) { pulse(s); s.headerX = 461; }, false},
        {"it pulses there", pulse, false},
        {"and again: a copy is taken there", pulse, false},
        {"the screen changes: the copy goes with the screen's pictures",
         [&](Scene& s) { pulse(s); r->ReleaseUnusedPictures(); }, false},
        {"the light pulses on the new screen: a new copy is taken", pulse, false},
        {"it pulses over the new copy", pulse, true},
    };
    struct Setup {
        int w, h;
        bool canvas;
    };
    for (const bool backBuffer : {true, false})
        for (const Setup& setup : {Setup{800, 600, true}, Setup{1000, 700, true}, Setup{1000, 700, false}}) {
            const std::string name = std::to_string(setup.w) + "x" + std::to_string(setup.h) +
                                     (setup.canvas ? "" : "-straight") + (backBuffer ? "-back-buffer" : "-offscreen");
            SCOPED_TRACE(name);
            platform::GlFrameStore::AllowBackBuffer(backBuffer);
            GlRenderer::AllowCanvas(setup.canvas);
            if (!OpenSized(setup.w, setup.h)) GTEST_SKIP() << "the X server did not resize the window";
            Scene scene;
            draw(scene);
            for (const Step& step : steps) {
                SCOPED_TRACE(step.name);
                step.change(scene);
                const int inPart = r->FramesDrawnInPart();
                const int overCopy = r->UnderlaysDrawn();
                draw(scene);
                if (r->FramesDrawnInPart() == inPart)
                    GTEST_SKIP() << "this driver keeps no frame: every frame is drawn whole";
                EXPECT_EQ(r->UnderlaysDrawn() - overCopy, step.overCopy ? 1 : 0);
                const Pixmap inParts = r->GrabScreen(0, 0, 800, 600);
                r->ForceRedraw();
                draw(scene);
                EXPECT_EQ(Differing(inParts, r->GrabScreen(0, 0, 800, 600)), 0);
            }
            // What the window shows of a frame drawn over the copy.
            pulse(scene);
            draw(scene);
            const Pixmap inParts = WindowArea(display.Window(), "platform_underlay_" + name + "_in_part.png");
            r->ForceRedraw();
            draw(scene);
            const Pixmap whole = WindowArea(display.Window(), "platform_underlay_" + name + "_whole.png");
            ASSERT_FALSE(inParts.Empty()) << "no screenshot of the window";
            EXPECT_EQ(Differing(inParts, whole), 0) << "the window shows another frame";
        }
}

// A new size of the drawable that the renderer first learns of by reading
// the screen back (as a screen fade does), with no event of the window
// about it taken: the next frames, the same as the one on screen, are
// drawn whole at the new scale all the same (two, as after any change of
// the drawable: the window system hands over buffers of the new size at
// the first one's swap).
TEST_F(CanvasWindow, ANewSizeFirstSeenByReadingTheScreenBackIsDrawnWholeAtItsScale) {
    queue.SetPump(&pump);
    const int w = 1000, h = 700;
    for (const bool canvas : {true, false}) {
        SCOPED_TRACE(canvas ? "on the canvas" : "scaled straight");
        GlRenderer::AllowCanvas(canvas);
        display.Close();
        ASSERT_TRUE(display.Open(800, 600, 0, 60));
        r = static_cast<GlRenderer*>(&display.GetRenderer());
        SDL_SetWindowPosition(display.Window(), 0, 0);
        for (int i = 0; i < 3; ++i) Frame();
        if (!Resized(w, h)) GTEST_SKIP() << "the X server did not resize the window";
        SDL_FlushEvent(SDL_WINDOWEVENT);
        r->GrabScreen(0, 0, 1, 1);
        Frame();
        Frame();
        EXPECT_EQ(r->DrawsOnCanvas(), canvas);
        const Pixmap shown =
            WindowArea(display.Window(), std::string("platform_canvas_size_seen_by_reading_") +
                                             (canvas ? "canvas" : "direct") + ".png");
        ASSERT_EQ(shown.Width(), w) << "no screenshot of the window";
        const platform::Letterbox box = platform::FitLogicalScreen(w, h);
        for (const auto& [x, y] : {std::pair{box.x + 1, box.y + 1}, std::pair{box.x + box.w - 2, box.y + 1},
                                   std::pair{box.x + 1, box.y + box.h - 2},
                                   std::pair{box.x + box.w - 2, box.y + box.h - 2}})
            EXPECT_EQ(shown.ReadPixel(x, y), Rgb(40, 90, 50)) << x << ", " << y;
        EXPECT_EQ(shown.ReadPixel(0, h / 2), Rgb(0, 0, 0));
        EXPECT_EQ(shown.ReadPixel(w - 1, h / 2), Rgb(0, 0, 0));
    }
}

}  // namespace
