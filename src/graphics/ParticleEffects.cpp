/*
 * Makes the pointer's sparkles and the victory sparks, giving each a random spin, size, speed and
 * light tint. The pointer hook counts down by Delta and adds one sparkle to the mouse's list when
 * its time is up; a burst calls the single-spark maker in a loop and fills VictoryParticles. Both
 * makers return null without their list, and their callers then stop quietly. Nothing here moves
 * or draws a particle.
 */
#include "graphics/ParticleEffects.h"

#include <cstdint>

#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/Globals.h"
#include "graphics/TColor.h"
#include "graphics/TParticleList.h"
#include "platform/Random.h"

namespace {

// Each channel from 100 to 255, drawn blue first; opacity comes from the fade.
void GiveLightTint(TParticle& particle) {
    const int blue = platform::Rand(100, 255);
    const int green = platform::Rand(100, 255);
    const int red = platform::Rand(100, 255);
    particle.Color = TColor::Create(red, green, blue, 1.0f);
}

int RandomSpin() {
    // Maps 0 to -1, so the result is a direction, -1 or 1, and not a standstill.
    const int spin = platform::Rand(0, 1);
    return spin == 0 ? -1 : spin;
}

float RandomReal(double lo, double hi) { return static_cast<float>(platform::Rnd(lo, hi)); }

}  // namespace

// Game and its Mouse must exist, as neither is checked. At most one sparkle is made a call: with
// SparkleLength 10, a counter of 0.5 and a Delta of 1, the counter goes to -0.5, then to 9.5.
int PointerParticles() {
    TMousePointer& mouse = *Game->Mouse;
    mouse.SparkleCounter -= Delta;
    if (mouse.SparkleCounter > 0.0f) return 0;
    // The remainder carries over, so the rate holds whatever the tick sizes.
    mouse.SparkleCounter += static_cast<float>(mouse.SparkleLength);
    const float y = static_cast<float>(mouse.y + platform::Rand(1, mouse.h - 25) - 5);
    const float x = static_cast<float>(mouse.x + platform::Rand(1, mouse.w - 20) - 5);
    auto particle = PointerParticleMake(x, y, PointerParticle);
    if (!particle) return 0;
    GiveLightTint(*particle);
    particle->SetFade(200, 300, 1000);
    return 0;
}

std::shared_ptr<TParticle> PointerParticleMake(float x, float y, const std::shared_ptr<TGameImage>& picture) {
    const std::shared_ptr<TParticleList>& list = Game->Mouse->ParticleList;
    if (!list) return nullptr;
    // Each random value is drawn in its own statement, because C++ does not fix the order in which
    // call arguments are evaluated.
    const int spin = RandomSpin();
    const float scale = RandomReal(0.2, 0.5);
    const float rotationSpeed = RandomReal(0.2, 0.5);
    const float dx = RandomReal(-0.05, 0.05);
    return list->AddNew(static_cast<int>(x), static_cast<int>(y), picture, dx, 0.0f, 0.0016f, 1000.0f, 1, spin,
                        rotationSpeed, scale, 0.0f, 0, 0);
}

int VictoryParticlesMake(float x, float y, const std::shared_ptr<TGameImage>& picture, int count) {
    // The setting is read unclamped; 64 bits keep a large one from overflowing.
    const int64_t sparks = static_cast<int64_t>(count) * Game->Particles / 100;
    for (int64_t i = 0; i < sparks; ++i) {
        auto particle = VictoryParticleMake(x, y, picture);
        // Null means there is no list to fill, so the remaining turns would fail too.
        if (!particle) return 0;
        GiveLightTint(*particle);
    }
    return 0;
}

std::shared_ptr<TParticle> VictoryParticleMake(float x, float y, const std::shared_ptr<TGameImage>& picture) {
    if (!VictoryParticles) return nullptr;
    const int spin = RandomSpin();
    const float scale = RandomReal(0.3, 1.0);
    const float rotationSpeed = RandomReal(0.5, 3.0);
    // dy is never positive, while dx may go to either side.
    const float dy = RandomReal(-2.0, 0.0);
    const float dx = RandomReal(-1.5, 1.5);
    return VictoryParticles->AddNew(static_cast<int>(x), static_cast<int>(y), picture, dx, dy, 0.01f, 1000.0f, 1,
                                    spin, rotationSpeed, scale, 0.0f, 0, 0);
}
