#pragma once
// The program's one pseudo-random generator: minimal standard
// (multiplier 48271, modulus 2^31 - 1), initial state 4660.
#include <cstdint>

namespace platform {

class Random {
public:
    void Seed(int seed);
    int State() const { return state_; }
    // Next state in 1 .. 2^31 - 2.
    int Next();
    // A double in [0, 1).
    double NextDouble();
    // Inclusive integer range; the ends may come in either order.
    int Rand(int lo, int hi);
    // Float in [lo, hi).
    double Rnd(double lo, double hi);

private:
    int state_ = 4660;
};

Random& Rng();
// Shorthands on the program's generator.
inline int Rand(int lo, int hi) { return Rng().Rand(lo, hi); }
inline double Rnd(double lo = 0.0, double hi = 1.0) { return Rng().Rnd(lo, hi); }
inline void SeedRnd(int seed) { Rng().Seed(seed); }

}  // namespace platform
