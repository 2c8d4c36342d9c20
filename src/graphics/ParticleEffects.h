#pragma once
// The game's two particle effects: the sparkles that trail the pointer on
// the menu screens and the bursts of coloured sparks of the victory
// display. These only make particles; the pointer and the table move, draw
// and drop them through their lists. Both draw in light blend with a
// random light tint, so overlapping sparks brighten each other.
#include <memory>

class TGameImage;
class TParticle;

// The pointer's sparkle hook: one sparkle every SparkleLength ticks.
int PointerParticles();
// One sparkle at (x, y) in the pointer's list; null when the pointer has no list.
std::shared_ptr<TParticle> PointerParticleMake(float x, float y, const std::shared_ptr<TGameImage>& picture);
// A burst of count x the "Particles" setting / 100 sparks into VictoryParticles.
int VictoryParticlesMake(float x, float y, const std::shared_ptr<TGameImage>& picture, int count);
// One spark in VictoryParticles; null while there is no such list.
std::shared_ptr<TParticle> VictoryParticleMake(float x, float y, const std::shared_ptr<TGameImage>& picture);
