// The two particle effects in a real window (run under xvfb-run with Mesa's
// software renderer): sparkles trailing the pointer along a scripted path
// over the title backdrop, and victory bursts over the table. Each scene is
// saved to the test output folder to be looked at, and checked for glows
// that are soft (many part-lit pixels around each bright core) and bright.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "WindowFixture.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/ParticleEffects.h"
#include "graphics/TGameImage.h"
#include "graphics/TParticleList.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "resources/FileHelpers.h"
#include "resources/TPakFileManager.h"

namespace {

int Brightness(uint32_t pixel) {
    return static_cast<int>((pixel >> 16) & 0xFF) + static_cast<int>((pixel >> 8) & 0xFF) +
           static_cast<int>(pixel & 0xFF);
}

// How a scene differs from its backdrop drawn alone.
struct Glow {
    int lit = 0;        // pixels made brighter at all (by more than 12 of 765)
    int partLit = 0;    // of those, brightened by less than half of what the brightest gained
    int strongest = 0;  // the largest gain
};

Glow Compare(const platform::Pixmap& before, const platform::Pixmap& after, int x0, int y0, int x1, int y1) {
    Glow glow;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            glow.strongest = std::max(glow.strongest, Brightness(after.ReadPixel(x, y)) - Brightness(before.ReadPixel(x, y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int gain = Brightness(after.ReadPixel(x, y)) - Brightness(before.ReadPixel(x, y));
            if (gain <= 12) continue;
            ++glow.lit;
            if (gain < glow.strongest / 2) ++glow.partLit;
        }
    }
    return glow;
}

// A part of a shot blown up pixel for pixel, to judge the edges by eye.
platform::Pixmap Enlarged(const platform::Pixmap& shot, int x0, int y0, int w, int h, int factor) {
    platform::Pixmap big(w * factor, h * factor);
    for (int y = 0; y < h * factor; ++y)
        for (int x = 0; x < w * factor; ++x) big.WritePixel(x, y, shot.ReadPixel(x0 + x / factor, y0 + y / factor));
    return big;
}

class EffectsWindow : public gfxtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        platform::SeedRnd(4242);
        archive_ = TPakFileManager::Create(platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/data/resources"), u".pak");
        for (int i = 1; i <= 2; ++i) {
            const String name = u"particle" + platform::FromUtf8(std::to_string(i));
            auto picture = archive_->GetImage(name + u".png", -1);
            ASSERT_NE(picture, nullptr) << "particle" << i << ".png in data.pak";
            sparks_[i - 1] = TGameImage::CreateFromImage(picture, name, 1);
        }
        Game->Mouse->Image = ccLoadBitmap(platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/data/graphics/pointer.png"), -1);
        ASSERT_NE(Game->Mouse->Image, nullptr);
        Game->Mouse->Image->SetHandle(0.0f, 0.0f);
        Game->Mouse->w = Game->Mouse->Image->Width();
        Game->Mouse->h = Game->Mouse->Image->Height();
    }
    void TearDown() override {
        VictoryParticles = nullptr;
        PointerParticle = nullptr;
        WindowTest::TearDown();
    }

    // One frame: the backdrop, then what the scene adds.
    static platform::Pixmap Frame(const std::shared_ptr<platform::Image>& backdrop, void (*scene)()) {
        return WindowTest::Frame([&](platform::Renderer& gfx) {
            gfx.SetBlend(blendSolid);
            gfx.DrawImage(*backdrop, 0, 0, 0);
            gfx.SetBlend(blendAlpha);
            if (scene) scene();
        });
    }

    std::shared_ptr<TPakFileManager> archive_;
    std::shared_ptr<TGameImage> sparks_[2];
};

// Frames of 60 Hz hold 3.33 ticks: three whole ones and a fraction.
void RunFrameTicks(void (*tick)()) {
    for (float step : {1.0f, 1.0f, 1.0f, 1.0f / 3.0f}) {
        Delta = step;
        tick();
    }
    Delta = 1.0f;
}

TEST_F(EffectsWindow, SparkleImagesFallOffSoftlyFromABrightCentre) {
    for (const auto& spark : sparks_) {
        const platform::Pixmap& pixels = spark->image->Frame(0);
        const int cx = pixels.Width() / 2, cy = pixels.Height() / 2;
        int previous = 256;
        int steepest = 0;
        for (int r = 0; r < cx; ++r) {
            const int alpha = static_cast<int>(pixels.ReadPixel(cx + r, cy) >> 24);
            EXPECT_LE(alpha, previous + 2) << platform::ToUtf8(spark->name) << " radius " << r;
            if (previous <= 255) steepest = std::max(steepest, previous - alpha);
            previous = alpha;
        }
        EXPECT_GE(pixels.ReadPixel(cx, cy) >> 24, 200u) << platform::ToUtf8(spark->name) << ": a bright core";
        EXPECT_LE(pixels.ReadPixel(0, 0) >> 24, 8u) << platform::ToUtf8(spark->name) << ": nothing at the corner";
        EXPECT_LE(steepest, 80) << platform::ToUtf8(spark->name) << ": no hard edge";
    }
}

TEST_F(EffectsWindow, PointerSparklesTrailTheScriptedPathSoftAndBright) {
    auto backdrop = archive_->GetImage(u"titlescreen.jpg", -1);
    ASSERT_NE(backdrop, nullptr);
    PointerParticle = sparks_[0];
    Game->Mouse->ParticleFunc = &PointerParticles;
    Game->Mouse->On();

    const platform::Pixmap before = Frame(backdrop, nullptr);
    // Left to right across the middle of the screen in a wave, 2 s at 60 Hz.
    platform::Pixmap shot(800, 600);
    const int frames = 120;
    for (int frame = 0; frame < frames; ++frame) {
        const float t = static_cast<float>(frame) / frames;
        Game->Mouse->x = static_cast<int>(150 + 500 * t);
        Game->Mouse->y = static_cast<int>(300 + 90 * std::sin(t * 12.0f));
        RunFrameTicks([] { Game->Mouse->Manage(); });
        shot = Frame(backdrop, [] { Game->Mouse->Draw(); });
    }
    Save(shot, "effects-pointer-sparkles.png");
    Save(Enlarged(shot, Game->Mouse->x - 170, Game->Mouse->y - 90, 200, 150, 4), "effects-pointer-sparkles-detail.png");

    EXPECT_GE(Game->Mouse->ParticleList->Count(), 19) << "one sparkle every 15 ticks, each living 1.5 s";
    EXPECT_LE(Game->Mouse->ParticleList->Count(), 21);
    const Glow trail = Compare(before, shot, 140, 190, 660, 420);
    EXPECT_GT(trail.strongest, 150) << "bright";
    EXPECT_GT(trail.lit, 400) << "a visible trail";
    EXPECT_GT(trail.partLit * 3, trail.lit) << "soft: a third or more only part-lit";
    const Glow ahead = Compare(before, shot, 690, 0, 800, 180);
    EXPECT_EQ(ahead.lit, 0) << "nothing where the pointer never went";

    Game->Mouse->Off();
    EXPECT_EQ(Game->Mouse->ParticleList->Count(), 0) << "switching the pointer off empties its sparkles";
}

TEST_F(EffectsWindow, VictoryBurstsSpreadSoftBrightSparks) {
    auto backdrop = archive_->GetImage(u"gamescreen1.jpg", -1);
    ASSERT_NE(backdrop, nullptr);
    const std::shared_ptr<TGameImage>& spark = sparks_[1];
    VictoryParticles = TParticleList::Create();

    const platform::Pixmap before = Frame(backdrop, nullptr);
    // Bursts about 250 ms apart, as the table makes them; the shot is taken
    // while the newest is 200 ms old.
    struct Burst {
        int frame;
        float x, y;
        int x0, y0, x1, y1;   // where its sparks are after that
    };
    const Burst bursts[] = {{0, 220, 250, 80, 60, 360, 420}, {15, 560, 230, 430, 80, 700, 380},
                            {28, 390, 360, 280, 220, 500, 440}};
    platform::Pixmap shot(800, 600);
    for (int frame = 0; frame < 40; ++frame) {
        for (const Burst& burst : bursts)
            if (burst.frame == frame) VictoryParticlesMake(burst.x, burst.y, spark, 50);
        RunFrameTicks([] { VictoryParticles->Move(); });
        shot = Frame(backdrop, [] { VictoryParticles->Draw(); });
    }
    Save(shot, "effects-victory-bursts.png");
    Save(Enlarged(shot, 300, 260, 200, 150, 4), "effects-victory-bursts-detail.png");

    EXPECT_EQ(VictoryParticles->Count(), 120) << "three bursts of 40 at the default setting, none faded yet";
    for (const Burst& burst : bursts) {
        const Glow glow = Compare(before, shot, burst.x0, burst.y0, burst.x1, burst.y1);
        EXPECT_GT(glow.strongest, 250) << "bright, burst of frame " << burst.frame;
        EXPECT_GT(glow.lit, 1500) << "spread out, burst of frame " << burst.frame;
        EXPECT_GT(glow.partLit * 3, glow.lit) << "soft, burst of frame " << burst.frame;
    }

    // Left to run, every spark fades within a second or falls off the screen.
    for (int tick = 0; tick < 200; ++tick) VictoryParticles->Move();
    EXPECT_EQ(VictoryParticles->Count(), 0);
}

}  // namespace
