// A slide show and the Bezier mover in a real window (under xvfb-run with
// Mesa's software renderer): a cross-fade from a dusk landscape to a night
// sea between letter-box bars, with a curve and the steady-speed mover's
// trail drawn over it, and an iris opening on the night sea through a
// growing mask. Both scenes are saved to the test output folder to be
// looked at, and checked against the pictures drawn alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TBezier.h"
#include "graphics/TGameImage.h"
#include "graphics/TSlide.h"
#include "graphics/TSlideShow.h"
#include "graphics/TTransitionEffect.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

uint32_t Pack(const Rgb& c, double alpha = 1.0) {
    const auto part = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return (part(alpha * 255.0) << 24) | (part(c.r) << 16) | (part(c.g) << 8) | part(c.b);
}

Rgb Unpack(uint32_t p) {
    return {static_cast<double>((p >> 16) & 0xFF), static_cast<double>((p >> 8) & 0xFF),
            static_cast<double>(p & 0xFF)};
}

double Smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Dusk: a violet-to-amber sky, a low sun with a soft halo, three ranges of
// hills fading into the haze.
platform::Pixmap Dusk() {
    platform::Pixmap pixels(800, 600);
    const Rgb top{46, 28, 92}, horizon{250, 156, 84}, sun{255, 232, 170};
    const Rgb hills[] = {{150, 78, 104}, {96, 44, 86}, {44, 22, 58}};
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            Rgb c = Mix(top, horizon, std::pow(y / 380.0, 1.4));
            const double d = std::hypot(x - 560.0, y - 330.0);
            c = Mix(c, sun, 0.55 * std::exp(-d / 90.0));
            c = Mix(c, sun, 1.0 - Smooth(54.0, 58.0, d));
            for (int i = 0; i < 3; ++i) {
                const double ridge = 330.0 + 70.0 * i + 28.0 * std::sin(x / (120.0 - 25.0 * i) + 1.7 * i) +
                                     12.0 * std::sin(x / 37.0 + i);
                if (y >= ridge) c = Mix(hills[i], horizon, 0.18 * (2 - i) * (1.0 - (y - ridge) / 300.0));
            }
            pixels.WritePixel(x, y, Pack(c));
        }
    }
    return pixels;
}

// Night: a deep blue sky with stars, a moon with a glow, and a sea whose
// ripples catch the moonlight.
platform::Pixmap NightSea() {
    platform::Pixmap pixels(800, 600);
    const Rgb top{8, 14, 44}, horizon{26, 78, 116}, moon{238, 236, 214}, deep{6, 22, 46}, shallow{20, 64, 96};
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            Rgb c;
            if (y < 340) {
                c = Mix(top, horizon, y / 340.0);
                const double d = std::hypot(x - 220.0, y - 140.0);
                c = Mix(c, moon, 0.45 * std::exp(-d / 70.0));
                c = Mix(c, moon, 1.0 - Smooth(38.0, 41.0, d));
            } else {
                const double depth = (y - 340.0) / 260.0;
                c = Mix(shallow, deep, depth);
                const double ripple = std::sin(x / (6.0 + 20.0 * depth) + y * 0.9) * 0.5 + 0.5;
                const double path = std::exp(-std::pow((x - 220.0) / (30.0 + 120.0 * depth), 2.0));
                c = Mix(c, moon, path * ripple * 0.55 * (1.0 - 0.6 * depth));
            }
            pixels.WritePixel(x, y, Pack(c));
        }
    }
    // Stars where the moon's glow is faint; a fixed scatter.
    unsigned seed = 12345;
    for (int i = 0; i < 160; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % 800);
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % 320);
        if (std::hypot(x - 220.0, y - 140.0) < 110.0) continue;
        const double shine = 0.4 + 0.6 * ((seed >> 4) % 100) / 100.0;
        pixels.WritePixel(x, y, Pack(Mix(Unpack(pixels.ReadPixel(x, y)), moon, shine)));
    }
    return pixels;
}

// Black with a round soft-edged hole, twice the screen, so that at half
// size it still covers it.
platform::Pixmap Iris() {
    platform::Pixmap pixels(1600, 1200);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x) {
            const double d = std::hypot(x - 800.0, y - 600.0);
            pixels.WritePixel(x, y, Pack({0, 0, 0}, Smooth(292.0, 300.0, d)));
        }
    return pixels;
}

double Difference(uint32_t a, uint32_t b) {
    const Rgb x = Unpack(a), y = Unpack(b);
    return (std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b)) / 3.0;
}

class SlidesWindow : public gfxtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        dusk_ = TGameImage::CreateFromImage(platform::Image::FromPixmapRaw(Dusk(), -1), u"DUSK", 1);
        night_ = TGameImage::CreateFromImage(platform::Image::FromPixmapRaw(NightSea(), -1), u"NIGHT", 1);
    }
    // A slide's picture where it stands, solid, without its effect.
    static void DrawAlone(platform::Renderer& gfx, const TSlide& slide) {
        gfx.SetBlend(blendSolid);
        gfx.SetScale(slide.scale, slide.scale);
        gfx.DrawImage(*slide.Image->image, slide.x, slide.y, 0);
        gfx.SetScale(1.0f, 1.0f);
    }

    std::shared_ptr<TGameImage> dusk_, night_;
};

TEST_F(SlidesWindow, ACrossFadeBetweenLetterBoxBarsWithABezierPathOverIt) {
    auto show = TSlideShow::Create();
    show->LetterBoxHeight = 480;
    auto first = show->AddSlide(u"", -1, 1, nullptr, TTransitionEffect::Create(TTransitionEffect::effectPlain, 500),
                                nullptr, u"");
    first->Image = dusk_;
    first->CentreCoords();
    auto fadeIn = TTransitionEffect::Create(TTransitionEffect::effectCrossFade, 1000);
    fadeIn->ScrollSpeedX = 0.1f;
    fadeIn->ZoomSpeed = 0.0005f;
    auto second = show->AddSlide(u"", -1, 1, fadeIn, nullptr, nullptr, u"");
    second->Image = night_;
    second->CentreCoords();

    TBezier path;
    path.Init(70, 480, 260, 60, 560, 560, 730, 150, 2.0f, 1, 0, 0);
    std::vector<std::pair<float, float>> trail;
    int handedOver = 0;
    // 500 ms of the first slide, then half of the 1000 ms cross-fade.
    for (int tick = 1; tick <= 200; ++tick) {
        if (show->Manage() == TSlideShow::showNextSlide) handedOver = tick;
        float x = 0, y = 0;
        path.MovePoint(x, y);
        if (tick % 20 == 0) trail.emplace_back(x, y);
    }
    EXPECT_EQ(handedOver, 100);
    ASSERT_EQ(show->GetCurrentSlide(), second);
    EXPECT_FLOAT_EQ(second->Counter, 100.0f);

    const platform::Pixmap duskAlone = Frame([&](platform::Renderer& gfx) { DrawAlone(gfx, *first); });
    const platform::Pixmap nightAlone = Frame([&](platform::Renderer& gfx) { DrawAlone(gfx, *second); });
    const platform::Pixmap faded = Frame([&](platform::Renderer&) { show->Draw(); });
    const platform::Pixmap shot = Frame([&](platform::Renderer& gfx) {
        show->Draw();
        gfx.SetBlend(blendAlpha);
        // The mover's place every 20 ticks, evenly spaced along the curve,
        // beneath the curve itself.
        gfx.SetColor(255, 255, 255);
        for (const auto& [x, y] : trail) gfx.DrawOval(x - 5.0f, y - 5.0f, 10.0f, 10.0f);
        gfx.SetColor(244, 196, 72);
        path.DrawCurve();
    });
    Save(shot, "slides-crossfade-bezier.png");

    // Bars of 60 pixels above and below, black.
    for (int y : {0, 30, 59, 540, 570, 599}) EXPECT_EQ(shot.ReadPixel(400, y) & 0xFFFFFF, 0u) << "bar at y " << y;
    EXPECT_NE(shot.ReadPixel(400, 61) & 0xFFFFFF, 0u) << "the picture starts below the bar";
    // Half way through, the picture is an even blend of the two.
    double off = 0.0;
    int samples = 0;
    for (int y = 70; y < 530; y += 7) {
        for (int x = 5; x < 800; x += 7) {
            const uint32_t a = duskAlone.ReadPixel(x, y), b = nightAlone.ReadPixel(x, y);
            const uint32_t half = Pack(Mix(Unpack(a), Unpack(b), 0.5));
            off += Difference(faded.ReadPixel(x, y), half);
            ++samples;
        }
    }
    EXPECT_LT(off / samples, 2.5) << "an even blend of dusk and night";
    EXPECT_GT(Difference(duskAlone.ReadPixel(560, 330), nightAlone.ReadPixel(560, 330)), 60.0)
        << "the two pictures differ, so the blend shows both";
    // The curve is drawn through its sample points in gold.
    for (float t : {0.2f, 0.5f, 0.8f}) {
        float x = 0, y = 0;
        path.GetPoint(t, x, y);
        const Rgb seen = Unpack(shot.ReadPixel(static_cast<int>(x), static_cast<int>(y)));
        EXPECT_GT(seen.r, 200) << "curve at t " << t;
        EXPECT_GT(seen.g, 150) << "curve at t " << t;
        EXPECT_LT(seen.b, 120) << "curve at t " << t;
    }
    // The mover keeps to about 2 pixels a tick: 40 pixels between marks.
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const double gap = std::hypot(trail[i].first - trail[i - 1].first, trail[i].second - trail[i - 1].second);
        EXPECT_GT(gap, 36.0) << "mark " << i;
        EXPECT_LT(gap, 40.5) << "mark " << i;
    }
}

TEST_F(SlidesWindow, AnIrisOpensOnTheNightSeaThroughAGrowingMask) {
    auto show = TSlideShow::Create();
    auto iris = TTransitionEffect::Create(TTransitionEffect::effectFadeIn, 1000);
    iris->MaskImage = TGameImage::CreateFromImage(platform::Image::FromPixmapRaw(Iris(), -1), u"IRIS", 1);
    iris->MaskStartSize = 0.5f;
    iris->MaskEndSize = 2.0f;
    auto slide = show->AddSlide(u"", -1, 1, iris, TTransitionEffect::Create(TTransitionEffect::effectPlain, 1000),
                                nullptr, u"");
    slide->Image = night_;
    slide->CentreCoords();
    // 80 of 200 ticks: the mask at 0.5 + 0.4 x 1.5 = 1.1, a hole of 330.
    for (int tick = 0; tick < 80; ++tick) show->Manage();
    const platform::Pixmap alone = Frame([&](platform::Renderer& gfx) { DrawAlone(gfx, *slide); });
    const platform::Pixmap shot = Frame([&](platform::Renderer&) { show->Draw(); });
    Save(shot, "slides-iris.png");

    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {799, 0}, {0, 599}, {799, 599}})
        EXPECT_EQ(shot.ReadPixel(x, y) & 0xFFFFFF, 0u) << "masked at " << x << "," << y;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{400, 300}, {220, 140}, {400, 590}, {100, 300}})
        EXPECT_LT(Difference(shot.ReadPixel(x, y), alone.ReadPixel(x, y)), 2.0) << "open at " << x << "," << y;
    EXPECT_EQ(shot.ReadPixel(400 + 340, 300) & 0xFFFFFF, 0u) << "just outside the hole";
    EXPECT_LT(Difference(shot.ReadPixel(400 + 315, 300), alone.ReadPixel(400 + 315, 300)), 2.0)
        << "just inside the hole";
}

}  // namespace
