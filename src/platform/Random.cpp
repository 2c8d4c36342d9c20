#include "platform/Random.h"

#include <cstdint>
#include <utility>

namespace platform {

namespace {
constexpr int64_t kModulus = 2147483647;   // 2^31 - 1
constexpr int64_t kMultiplier = 48271;
constexpr int kInitialState = 4660;
}  // namespace

void Random::Seed(int seed) {
    // Reduce into 0 .. modulus - 1 (negative clock readings included). The
    // recurrence never leaves 0, so a seed of 0 or of a multiple of the
    // modulus would give a generator that only answers 0; such a seed
    // restarts from the initial state instead.
    int64_t s = static_cast<int64_t>(seed) % kModulus;
    if (s < 0) s += kModulus;
    state_ = s == 0 ? kInitialState : static_cast<int>(s);
}

int Random::Next() {
    // The product fits in 64 bits, so no Schrage splitting is needed.
    state_ = static_cast<int>(static_cast<int64_t>(state_) * kMultiplier % kModulus);
    return state_;
}

double Random::NextDouble() { return static_cast<double>(Next()) / static_cast<double>(kModulus); }

int Random::Rand(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const int64_t span = static_cast<int64_t>(hi) - lo + 1;
    // NextDouble is below 1, so the offset stays below span.
    return static_cast<int>(lo + static_cast<int64_t>(NextDouble() * static_cast<double>(span)));
}

double Random::Rnd(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    return lo + (hi - lo) * NextDouble();
}

Random& Rng() {
    static Random generator;
    return generator;
}

}  // namespace platform
