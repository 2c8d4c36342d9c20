// A particle's life: it waits out its delay, fades in, holds, fades out,
// spins, grows and dies on the tick its fade, size, life, last phase or the
// screen edge says, advancing by Delta like every other counter.
#include "graphics/TParticle.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "graphics/TColor.h"
#include "graphics/TParticleList.h"

namespace {

using gfxtest::EffectsTest;
using TParticleTest = EffectsTest;

// A particle of a 40 x 40 mid-handled picture in the middle of the screen.
std::shared_ptr<TParticle> Make(float fadeMs, float scale, float scaleSpeed, int lifeMs) {
    // The picture is mid-handled, so x and y are its centre. Fade, scale, scale speed and life are
    // the caller's; speeds start at 0 and tests set them where they need movement.
    auto picture = TGameImage::CreateFromImage(
        platform::Image::FromPixmap(platform::Pixmap(40, 40, 0xFFFFFFFFu)), u"SPARK", 1);
    return TParticle::CreateSpecial(picture, 400.0f, 300.0f, 0.0f, 0.0f, 0.0f, fadeMs, 0, 0, 0.0f, scale,
                                    scaleSpeed, lifeMs);
}

TEST_F(TParticleTest, DiesOnTheTickItsFadeSizeLifeOrTheScreenSays) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<TParticle>()> make;
        // The Delta for each call in turn, starting over when the list runs out, which imitates
        // uneven frames.
        std::vector<float> deltas;   // repeated
        int deathTick;
        // Move returns 1 on the tick that a fade, shrinking or the end of life kills the particle,
        // but 0 when it leaves the screen.
        int moveResultOnDeath;
    };
    // A tick is 5 ms, so 1000 ms is 200 units of Delta: 800 calls at 0.25. Frames of 1, 1 and 0.5
    // add up to 2.5 for every three calls, so 200 takes 80 rounds, or 240 calls. Shrinking goes
    // 0.5, 0.25, 0 and ends in tick 2.
    const Case cases[] = {
        {"fade-in 200, sustain 300, fade-out 1000 ms: 300 ticks",
         [] {
             auto p = Make(1000, 1, 0, 0);
             // 200 + 300 + 1000 ms make 40 + 60 + 200 = 300 ticks.
             p->SetFade(200, 300, 1000);
             return p;
         },
         {1.0f}, 300, 1},
        {"a 1000 ms fade alone: 200 ticks", [] { return Make(1000, 1, 0, 0); }, {1.0f}, 200, 1},
        {"a 1000 ms fade in quarter ticks", [] { return Make(1000, 1, 0, 0); }, {0.25f}, 800, 1},
        {"a 1000 ms fade in frames of 1, 1, 0.5: the summed time reaches 200 in call 240",
         [] { return Make(1000, 1, 0, 0); }, {1.0f, 1.0f, 0.5f}, 240, 1},
        {"life of 500 ms, no fade: 100 ticks", [] { return Make(0, 1, 0, 500); }, {1.0f}, 100, 1},
        {"shrinking to nothing", [] { return Make(0, 0.5f, -0.25f, 0); }, {1.0f}, 2, 1},
        {"leaving past the right edge by more than half its unscaled width",
         [] {
             auto p = Make(0, 0.2f, 0, 0);
             // The limit is 800 + 40 / 2 = 820. The particle goes 815, 820, 825 and dies in the
             // third tick, as 820 is not yet past. Using the scaled width of 8 would put the limit
             // at 804 and kill it in the first.
             p->x = 810.0f;
             p->dx = 5.0f;
             return p;
         },
         {1.0f}, 3, 0},
    };
    for (const auto& c : cases) {
        auto list = TParticleList::Create();
        auto particle = c.make();
        list->AddLast(particle);
        int tick = 0;
        int result = 1;
        // The cap ends the loop when a particle fails to die; the tick check below then reports
        // it.
        while (particle->active != 0 && tick < 1000) {
            // Read before tick is raised, so the first call uses the first entry.
            Delta = c.deltas[static_cast<std::size_t>(tick) % c.deltas.size()];
            ++tick;
            result = particle->Move();
        }
        EXPECT_EQ(tick, c.deathTick) << c.name;
        EXPECT_EQ(result, c.moveResultOnDeath) << c.name;
        EXPECT_EQ(list->Count(), 0) << c.name << ": out of its list";
        // The test still owns the particle, so its state can be read after the list has let go of
        // it.
        EXPECT_EQ(particle->Particles, nullptr) << c.name;
        EXPECT_EQ(particle->Draw(), 0) << c.name << ": a dead particle draws nothing";
    }
}

TEST_F(TParticleTest, OpacityFollowsTheThreeStageFade) {
    auto particle = Make(1000, 1, 0, 0);
    particle->SetFade(200, 300, 1000);
    EXPECT_FLOAT_EQ(particle->Alpha, 0.0f) << "starts invisible";
    struct Step {
        int tick;
        float alpha;
    };
    // Fading in takes 40 ticks, so alpha is tick / 40. It holds at 1 up to tick 100, then falls as
    // (300 - tick) / 200, which gives 199 / 200 at 101 and 1 / 200 at 299.
    const Step steps[] = {{1, 1.0f / 40}, {2, 2.0f / 40}, {39, 39.0f / 40}, {40, 1.0f},     {41, 1.0f},
                          {100, 1.0f},    {101, 199.0f / 200}, {200, 100.0f / 200}, {299, 1.0f / 200}};
    int tick = 0;
    for (const auto& step : steps) {
        while (tick < step.tick) {
            particle->Move();
            ++tick;
        }
        EXPECT_EQ(particle->Draw(), 1) << "tick " << tick;
        EXPECT_NEAR(particle->Alpha, step.alpha, 1e-5) << "tick " << tick;
        // Checks the alpha in force when the picture was drawn, not just the particle's own field.
        EXPECT_NEAR(Images().back().state.alpha, step.alpha, 1e-5) << "drawn at tick " << tick;
    }
}

TEST_F(TParticleTest, SpinWrapsRoundTheCircle) {
    struct Case {
        // The direction: -1 turns backwards, 1 forwards and 0 not at all, whatever the speed.
        int spin;
        float start, speed;
        std::vector<float> deltas;
        float expected;
    };
    // 1 - 2 = -1 wraps to 359 and 359 + 2 = 361 wraps to 1. With Deltas of 1 and 0.25 the angle
    // goes 10, 12, 12.5.
    const Case cases[] = {
        {-1, 1.0f, 2.0f, {1.0f}, 359.0f},
        {1, 359.0f, 2.0f, {1.0f}, 1.0f},
        {1, 10.0f, 2.0f, {1.0f, 0.25f}, 12.5f},
        {0, 10.0f, 2.0f, {1.0f}, 10.0f},
    };
    for (const auto& c : cases) {
        auto particle = Make(0, 1, 0, 0);
        particle->DoRotate = c.spin;
        particle->RotationSpeed = c.speed;
        particle->Rotation = c.start;
        for (float d : c.deltas) {
            Delta = d;
            particle->Move();
        }
        EXPECT_FLOAT_EQ(particle->Rotation, c.expected) << "spin " << c.spin << " from " << c.start;
    }
}

TEST_F(TParticleTest, DelayHidesAndHoldsItThenItMovesInTheSameTick) {
    auto particle = Make(0, 1, 0, 0);
    particle->dx = 1.0f;
    particle->SetDelay(100);   // 20 ticks
    // Stops one tick short of the end of the delay. Move still answers 1 while it waits, but the
    // position stays at 400 despite dx.
    for (int tick = 1; tick <= 19; ++tick) {
        EXPECT_EQ(particle->Move(), 1);
        ASSERT_EQ(particle->Hidden, 1) << tick;
        ASSERT_FLOAT_EQ(particle->x, 400.0f) << tick;
        EXPECT_EQ(particle->Draw(), 0) << tick;
    }
    // The twentieth tick ends the delay and moves the particle at once, so no tick is lost between
    // the two.
    particle->Move();
    EXPECT_EQ(particle->Hidden, 0);
    EXPECT_FLOAT_EQ(particle->x, 401.0f);
    EXPECT_EQ(particle->Draw(), 1);
}

// Shared by the hooks of both phases, so the count shows how many have ended. The test sets it
// back to 0 first.
int phaseEnds = 0;
int CountPhaseEnd(TParticle&) { return ++phaseEnds; }

TEST_F(TParticleTest, PhasesApplyInTurnAndTheLastOneEndsTheParticle) {
    phaseEnds = 0;
    auto list = TParticleList::Create();
    auto particle = Make(0, 1, 0, 0);
    list->AddLast(particle);
    particle->SetDelay(5);   // 1 tick: phases start when the delay ends
    auto first = particle->AddPhase(50);   // 10 ticks
    first->dx = 2.0f;
    first->Hidden = 1;
    first->UserFunction = &CountPhaseEnd;
    auto second = particle->AddPhase(25);   // 5 ticks
    second->dy = -1.0f;
    second->Scale = 3.0f;
    // An alpha of 0 is a value to apply, not a sign that none was given.
    second->Alpha = 0;
    second->UserFunction = &CountPhaseEnd;

    // One call does three things: it ends the delay, applies the first phase and moves by that
    // phase's dx, so x goes from 400 to 402.
    particle->Move();
    EXPECT_EQ(particle->CurrentPhase, first);
    EXPECT_FLOAT_EQ(particle->x, 402.0f) << "moves in the tick the delay ends";
    EXPECT_EQ(particle->Hidden, 1) << "hidden by its phase while it moves";
    // The tick that ended the delay counts towards the first phase, so its ten ticks are 1 to 10
    // and the second phase takes over within tick 10.
    for (int tick = 2; tick <= 10; ++tick) particle->Move();
    EXPECT_EQ(particle->CurrentPhase, second);
    EXPECT_EQ(phaseEnds, 1);
    EXPECT_FLOAT_EQ(particle->ScaleX, 3.0f);
    EXPECT_FLOAT_EQ(particle->Alpha, 0.0f);
    // The second phase does not ask to be hidden, so the first one's setting must not carry over.
    EXPECT_EQ(particle->Hidden, 0);
    // The second phase covers ticks 11 to 15, so the particle is still alive after 14.
    for (int tick = 11; tick <= 14; ++tick) ASSERT_EQ(particle->Move(), 1) << tick;
    EXPECT_EQ(particle->Move(), 0) << "the last phase's end kills";
    EXPECT_EQ(phaseEnds, 2);
    EXPECT_EQ(particle->active, 0);
    EXPECT_EQ(list->Count(), 0);
}

int arrivals = 0;
int CountArrival(TParticle&) { return ++arrivals; }

TEST_F(TParticleTest, DestinationCountsPerAxisByTheDirectionOfTravel) {
    struct Case {
        const char* name;
        float dx, dy;
        float x, y;   // position before the tick (it moves by dx, dy first)
        int reached;
    };
    // Both axes have to count. An axis at rest counts at 100 but not at 101. A moving axis has to
    // reach or pass the point: 99 + 1 arrives, 98 + 1 falls short, and going up from 100 to 99 is
    // past it.
    const Case cases[] = {
        {"standing still left of the point", 0, 0, 100, 100, 1},
        {"standing still right of the point", 0, 0, 101, 100, 0},
        {"moving right, arriving", 1, 0, 99, 100, 1},
        {"moving right, short of it", 1, 0, 98, 100, 0},
        {"moving up, past it", 0, -1, 100, 100, 1},
        {"moving down, short of it", 0, 1, 100, 98, 0},
    };
    for (const auto& c : cases) {
        // The counter is shared by the cases, so an arrival in one would otherwise be counted in
        // the next.
        arrivals = 0;
        auto particle = Make(0, 1, 0, 0);
        particle->DestX = 100;
        particle->DestY = 100;
        particle->x = c.x;
        particle->y = c.y;
        particle->dx = c.dx;
        particle->dy = c.dy;
        particle->DestinationReached = &CountArrival;
        particle->Move();
        EXPECT_EQ(arrivals, c.reached) << c.name;
    }
}

int kills = 0;
int CountKill(TParticle&) { return ++kills; }

TEST_F(TParticleTest, SecondKillOnlyCallsTheHookAgain) {
    kills = 0;
    auto list = TParticleList::Create();
    auto particle = list->AddNew(10, 10, Picture(8, 8, 1), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    auto attached = list->AddNew(20, 20, Picture(8, 8, 1), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    // Killing the first particle has to kill this one too, although both are also held by the
    // test.
    particle->AttachedParticle = attached;
    particle->UserKill = &CountKill;
    particle->Kill();
    EXPECT_EQ(list->Count(), 0) << "the attached particle went with it";
    EXPECT_EQ(attached->active, 0);
    // By now both particles are out of the list. The hook runs a second time, while the list and
    // the active flag stay as they were.
    particle->Kill();
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(particle->active, 0);
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(TParticleTest, LightBlendDrawsAdditivelyInItsTintAndReturnsToAlphaAndWhite) {
    auto particle = TParticle::CreateSpecial(Picture(16, 16, 1), 50, 60, 0, 0, 0, 1000, 1, 1, 1, 0.5f, 0, 0);
    particle->Color = TColor::Create(100, 200, 150, 1.0f);
    // Sets a known starting blend, so that the check after Draw has a definite value to find
    // again.
    Gfx().SetBlend(platform::ALPHABLEND);
    EXPECT_EQ(particle->Draw(), 1);
    const auto draws = Images();
    ASSERT_EQ(draws.size(), 1u);
    // These are the settings recorded with the draw itself; the checks on Gfx() below read what
    // Draw left behind.
    EXPECT_EQ(draws[0].state.blend, platform::LIGHTBLEND);
    EXPECT_EQ(draws[0].state.r, 100);
    EXPECT_FLOAT_EQ(draws[0].state.scaleX, 0.5f);
    EXPECT_EQ(Gfx().State().blend, platform::ALPHABLEND);
    // 255 rather than the tint's 100: the colour goes back to white, so the next thing drawn is
    // not tinted.
    EXPECT_EQ(Gfx().State().r, 255);
    EXPECT_FLOAT_EQ(Gfx().State().alpha, 1.0f);
}

}  // namespace
