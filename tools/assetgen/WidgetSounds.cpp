// The tutorial's page-turn sounds (data/sound/tutprev.wav, tutnext.wav): a
// soft paper swish rising for a page forward and falling for a page back.
#include <cmath>

#include "assetgen/AssetModule.h"
#include "assetgen/Canvas.h"
#include "assetgen/Synth.h"

namespace assetgen {

namespace {

Samples Swish(double from, double to, uint64_t seed) {
    Rng rng(seed);
    const std::size_t frames = static_cast<std::size_t>(0.22 * kSampleRate);
    Samples s(frames);
    // Noise through a band that glides, swelling and fading like a page.
    Biquad band = Biquad::BandPass(from, 1.4);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(frames);
        if (i % 256 == 0) band = Biquad::BandPass(from + (to - from) * t, 1.4);
        const double envelope = std::sin(3.14159265358979323846 * t) * std::exp(-1.5 * t);
        s[i] = static_cast<float>(band.Process(static_cast<float>(rng.Uniform() * 2 - 1)) * envelope);
    }
    Fade(s, 0.005, 0.04);
    Normalise(s, 0.5);
    return s;
}

void PageSounds(AssetContext& context) {
    context.Write("data/sound/tutnext.wav", WavMono16(Swish(1800, 4200, 901)));
    context.Write("data/sound/tutprev.wav", WavMono16(Swish(4200, 1800, 902)));
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("sounds-widgets", assetgen::PageSounds);
