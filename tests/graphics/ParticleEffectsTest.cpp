// The pointer sparkles come at a steady rate whatever the tick sizes and
// start around the pointer; the victory bursts scale with the "Particles"
// setting. Both are light-tinted, additive and fade as they should.
#include "graphics/ParticleEffects.h"

#include <gtest/gtest.h>

#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/Globals.h"
#include "graphics/TColor.h"
#include "graphics/TParticleList.h"

namespace {

// Each test sets the global Delta or the mouse's SparkleCounter, calls a particle maker, then
// reads the sparks back from a list. The pointer tests read Game->Mouse->ParticleList; the victory
// tests read the global VictoryParticles. SetUp gives both makers a known mouse box, a plain
// picture and an empty victory list, and TearDown puts the globals back. ExpectLightTint is the
// check that both kinds of spark share.
class ParticleEffectsTest : public gfxtest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        Game->Mouse->x = 100;
        Game->Mouse->y = 200;
        Game->Mouse->w = 32;
        Game->Mouse->h = 32;
        // The two globals outlive the test, so their old values are kept before they are replaced;
        // the shared pointers also keep the old objects alive until TearDown.
        savedPicture_ = PointerParticle;
        savedVictory_ = VictoryParticles;
        PointerParticle = Picture(32, 32, 1);
        VictoryParticles = TParticleList::Create();
    }
    void TearDown() override {
        PointerParticle = savedPicture_;
        VictoryParticles = savedVictory_;
        EffectsTest::TearDown();
    }

    // Each channel from 100 to 255, opaque; drawn additively.
    static void ExpectLightTint(const TParticle& spark) {
        // A fatal assertion, because the lines below go through the pointer; it leaves only this
        // helper, and the calling test carries on.
        ASSERT_NE(spark.Color, nullptr);
        for (int channel : {spark.Color->R, spark.Color->G, spark.Color->B}) {
            EXPECT_GE(channel, 100);
            EXPECT_LE(channel, 255);
        }
        EXPECT_FLOAT_EQ(spark.Color->Alpha, 1.0f);
        EXPECT_EQ(spark.DoLightBlend, 1);
    }

private:
    std::shared_ptr<TGameImage> savedPicture_;
    std::shared_ptr<TParticleList> savedVictory_;
};

TEST_F(ParticleEffectsTest, SparklesComeEveryFifteenTicksWithTheRemainderCarriedOver) {
    struct Case {
        const char* name;
        std::vector<float> deltas;   // one per call, repeated
        int calls;
        std::vector<int> madeOnCalls;
    };
    // With whole ticks the first call makes a sparkle and its own tick already counts towards the
    // next, so the second comes on call 15, not 16. In the mixed case three calls add up to 2.5
    // ticks, so 15 ticks take six rounds, or 18 calls. Dropping the remainder at each sparkle
    // would shift the later calls.
    const Case cases[] = {
        {"whole ticks: first at once, then every 15", {1.0f}, 45, {1, 15, 30, 45}},
        {"frames of two whole ticks and a half: 15 ticks take 18 calls", {1.0f, 1.0f, 0.5f}, 36, {1, 18, 36}},
        {"half ticks only", {0.5f}, 60, {1, 30, 60}},
    };
    for (const auto& c : cases) {
        Game->Mouse->ParticleList->Clear();
        // A counter at zero means a sparkle is due, so every case starts with one on call 1.
        Game->Mouse->SparkleCounter = 0.0f;
        std::vector<int> made;
        for (int call = 1; call <= c.calls; ++call) {
            // Calls count from 1 and the deltas from 0: with three deltas, call 4 takes the first
            // one again.
            Delta = c.deltas[static_cast<std::size_t>(call - 1) % c.deltas.size()];
            const int before = Game->Mouse->ParticleList->Count();
            PointerParticles();
            if (Game->Mouse->ParticleList->Count() > before) made.push_back(call);
        }
        EXPECT_EQ(made, c.madeOnCalls) << c.name;
    }
}

TEST_F(ParticleEffectsTest, SparklesStartAroundThePointerAndFadeInSlowly) {
    for (int i = 0; i < 200; ++i) {
        // Setting the counter back makes each call due, so 200 calls give 200 sparks without
        // waiting out the interval.
        Game->Mouse->SparkleCounter = 0.0f;
        PointerParticles();
    }
    const auto sparks = Game->Mouse->ParticleList->Items();
    ASSERT_EQ(sparks.size(), 200u);
    for (const auto& spark : sparks) {
        // x: 100 + 1..12 - 5, y: 200 + 1..7 - 5.
        EXPECT_GE(spark->x, 96.0f);
        EXPECT_LE(spark->x, 107.0f);
        EXPECT_GE(spark->y, 196.0f);
        EXPECT_LE(spark->y, 202.0f);
        EXPECT_GE(spark->ScaleX, 0.2f);
        // The random ranges include their lower end but not their upper one, hence GE paired with
        // LT here and below; the whole-number offsets of x and y include both ends.
        EXPECT_LT(spark->ScaleX, 0.5f);
        EXPECT_GE(spark->dx, -0.05f);
        EXPECT_LT(spark->dx, 0.05f);
        EXPECT_FLOAT_EQ(spark->dy, 0.0f);
        EXPECT_FLOAT_EQ(spark->ygravity, 0.0016f);
        EXPECT_TRUE(spark->DoRotate == 1 || spark->DoRotate == -1);
        EXPECT_GE(spark->RotationSpeed, 0.2f);
        EXPECT_LT(spark->RotationSpeed, 0.5f);
        // Nothing has moved the sparks yet, so these are the values they are born with: clear,
        // with the whole fade-in still ahead.
        EXPECT_FLOAT_EQ(spark->Alpha, 0.0f) << "fades in";
        EXPECT_FLOAT_EQ(spark->FadeInLength, 40.0f);
        EXPECT_FLOAT_EQ(spark->FadeSustainCounter, 60.0f);
        EXPECT_FLOAT_EQ(spark->FadeLength, 200.0f);
        EXPECT_EQ(spark->image, PointerParticle);
        ExpectLightTint(*spark);
    }
}

TEST_F(ParticleEffectsTest, APointerImageSmallerThanTheSparkleBoxStillWorks) {
    // Only the mouse box shrinks; the sparkle picture stays 32 x 32. The upper limit for the x
    // offset becomes 8 - 20 = -12, below the lower limit of 1, so x has to lie between 83 and 96.
    Game->Mouse->w = 8;
    Game->Mouse->h = 8;
    for (int i = 0; i < 50; ++i) {
        Game->Mouse->SparkleCounter = 0.0f;
        PointerParticles();
    }
    for (const auto& spark : Game->Mouse->ParticleList->Items()) {
        EXPECT_GE(spark->x, 100.0f - 12 - 5);   // 1 .. 8 - 20 taken either way round
        EXPECT_LE(spark->x, 100.0f + 1 - 5);
    }
}

TEST_F(ParticleEffectsTest, BurstSizeFollowsTheParticlesSetting) {
    struct Case {
        int setting;
        int count;
        int sparks;
    };
    // The setting is a percentage of the count, with the fraction cut off: 55 % of 50 is 27.5 and
    // gives 27. A setting or count of zero or less gives no sparks.
    const Case cases[] = {{80, 50, 40}, {100, 50, 50}, {55, 50, 27}, {0, 50, 0}, {-20, 50, 0}, {80, 0, 0}, {80, -5, 0}};
    for (const auto& c : cases) {
        // A fresh list for each case, so that Count() is the size of this burst alone.
        VictoryParticles = TParticleList::Create();
        Game->Particles = c.setting;
        VictoryParticlesMake(300.0f, 250.0f, PointerParticle, c.count);
        EXPECT_EQ(VictoryParticles->Count(), c.sparks) << "setting " << c.setting << ", count " << c.count;
    }
}

TEST_F(ParticleEffectsTest, VictorySparksFlyUpFromTheBurstPointAndFadeOverASecond) {
    Game->Particles = 100;
    VictoryParticlesMake(300.7f, 250.2f, PointerParticle, 50);
    for (const auto& spark : VictoryParticles->Items()) {
        // The burst point is cut to whole pixels, so 300.7 becomes 300 and every spark starts from
        // the same spot.
        EXPECT_FLOAT_EQ(spark->x, 300.0f);
        EXPECT_FLOAT_EQ(spark->y, 250.0f);
        EXPECT_GE(spark->dx, -1.5f);
        EXPECT_LT(spark->dx, 1.5f);
        // Screen y grows downwards, so a negative dy is upwards; the positive gravity then slows
        // the climb and pulls the spark back down.
        EXPECT_GE(spark->dy, -2.0f);
        EXPECT_LT(spark->dy, 0.0f);
        EXPECT_FLOAT_EQ(spark->ygravity, 0.01f);
        EXPECT_GE(spark->ScaleX, 0.3f);
        EXPECT_LT(spark->ScaleX, 1.0f);
        EXPECT_GE(spark->RotationSpeed, 0.5f);
        EXPECT_LT(spark->RotationSpeed, 3.0f);
        EXPECT_FLOAT_EQ(spark->Alpha, 1.0f) << "fully opaque from the start";
        EXPECT_FLOAT_EQ(spark->FadeCounter, 200.0f);
        ExpectLightTint(*spark);
    }
    // Every spark is gone after at most 200 ticks: faded, or dropped off the screen.
    for (int tick = 0; tick < 200; ++tick) VictoryParticles->Move();
    EXPECT_EQ(VictoryParticles->Count(), 0);
}

TEST_F(ParticleEffectsTest, WithoutAListNothingIsMade) {
    // TearDown puts the saved list back, so the null does not reach later tests.
    VictoryParticles = nullptr;
    EXPECT_EQ(VictoryParticlesMake(300.0f, 250.0f, PointerParticle, 50), 0);
    EXPECT_EQ(VictoryParticleMake(300.0f, 250.0f, PointerParticle), nullptr);
}

}  // namespace
