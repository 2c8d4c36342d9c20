// The sound effects of the sound bank, synthesised: dice rattling on felt,
// soft clicks and knocks, chimes for the start and the praise, and applause.
#include <cmath>
#include <string>

#include "assetgen/AssetModule.h"
#include "assetgen/Canvas.h"
#include "assetgen/Synth.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The product is cut down to a whole sample, never rounded up: 0.004 s is 176.4 samples and gives
// 176.
std::size_t Frames(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

// A struck wooden or ivory body: a few decaying partials.
Samples Knock(double frequency, double decay, double seconds, double brightness) {
    Samples s(Frames(seconds));
    const double partials[3] = {1.0, 2.31, 3.87};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            // The fundamental keeps full weight and the two overtones share the brightness
            // unequally. With brightness 0.5 they get 0.33 and 0.17, and they die two and three
            // times as fast as the fundamental.
            const double amp = k == 0 ? 1.0 : brightness / (k * 1.5);
            v += amp * std::sin(2 * kPi * frequency * partials[k] * t) * std::exp(-t / (decay / (1 + k)));
        }
        s[i] = static_cast<float>(v);
    }
    return s;
}

// A short burst of band-limited noise: the scratch of a die edge.
Samples Tick(Rng& rng, double centre, double q, double seconds) {
    Samples s(Frames(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Here t runs from 0 to 1 over the buffer and isn't in seconds, so the noise falls to
        // about 0.0025 of its start by the end, however short the tick is.
        const double t = static_cast<double>(i) / s.size();
        s[i] = static_cast<float>((rng.Uniform() * 2 - 1) * std::exp(-6.0 * t));
    }
    // The filter is a fresh temporary, so no tick carries over filter history from the one before.
    Biquad::BandPass(centre, q).Run(s);
    return s;
}

// A bell: inharmonic partials, the higher ones dying sooner.
Samples Bell(double frequency, double seconds, double decay) {
    Samples s(Frames(seconds));
    const double ratios[4] = {1.0, 2.0, 2.76, 5.40};
    const double amps[4] = {1.0, 0.45, 0.30, 0.12};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            // Each partial's time constant is decay / (1 + k): a decay of 0.45 s gives 0.45,
            // 0.225, 0.15 and 0.1125 s.
            v += amps[k] * std::sin(2 * kPi * frequency * ratios[k] * t) * std::exp(-t * (1 + k) / decay);
        }
        s[i] = static_cast<float>(v);
    }
    return s;
}

void Save(const AssetContext& context, const std::string& name, Samples samples, double fadeIn,
          double fadeOut) {
    // Fading comes first so that the peak is measured on what is left after it; the other way
    // round, a loud start or end that the fade removes would leave the file too quiet. The buffer
    // is taken by value, so both steps work on this function's own copy.
    Fade(samples, fadeIn, fadeOut);
    Normalise(samples);
    context.Write("data/sound/" + name, WavMono16(samples));
}

Samples DiceRattle() {
    Rng rng(801);
    Samples out(Frames(0.8), 0.0f);
    // Hits come quickly at first and thin out as the dice settle.
    double t = 0.01;
    // The last hit starts before 0.66 s and its knock lasts 0.06 s, so everything ends inside the
    // 0.8 s buffer and MixInto has no need to lengthen it.
    for (int hit = 0; hit < 26 && t < 0.66; ++hit) {
        const double strength = std::exp(-t * 3.2) * rng.Range(0.5, 1.0);
        MixInto(out, Tick(rng, rng.Range(1800, 4200), 3.0, rng.Range(0.004, 0.010)), Frames(t), strength * 0.9);
        MixInto(out, Knock(rng.Range(900, 1700), 0.012, 0.06, 0.5), Frames(t), strength * 0.5);
        // The gap stretches with time: 12 to 50 ms at the very start, but 24 to 100 ms at t = 0.4,
        // where the factor is 2.
        t += rng.Range(0.012, 0.05) * (1.0 + t * 2.5);
    }
    // The dull landing on the cloth.
    Samples thump(Frames(0.12));
    for (std::size_t i = 0; i < thump.size(); ++i) {
        thump[i] = static_cast<float>((rng.Uniform() * 2 - 1) * std::exp(-40.0 * i / kSampleRate));
    }
    // The low-pass takes away most of the noise's energy, and the gains above 1 below make up for
    // it. The same thump lands twice, the second time softer.
    Biquad::LowPass(260, 0.8).Run(thump);
    MixInto(out, thump, Frames(0.02), 2.5);
    MixInto(out, thump, Frames(0.21), 1.6);
    return out;
}

Samples Click(double frequency, double seconds, uint64_t seed) {
    Rng rng(seed);
    Samples s = Knock(frequency, 0.010, seconds, 0.3);
    // The scratch sits well above the knock's own pitch: a 1250 Hz click gets noise around 2750
    // Hz.
    MixInto(s, Tick(rng, frequency * 2.2, 2.0, 0.004), 0, 0.8);
    return s;
}

Samples HoverBlip() {
    Samples s(Frames(0.07));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The phase is f * t, so the pitch heard is the slope of that product, 1500 + 1000 * t /
        // 0.07: the blip climbs from 1500 to 2500 Hz.
        const double f = 1500 + 500 * t / 0.07;
        s[i] = static_cast<float>(std::sin(2 * kPi * f * t) * std::exp(-t / 0.02));
    }
    return s;
}

Samples Placed() {
    // Both bells end at about 0.39 s, inside the knock's 0.4 s, so the knock alone sets the
    // length.
    Samples s = Knock(420, 0.03, 0.4, 0.6);
    MixInto(s, Bell(1318.5, 0.38, 0.18), Frames(0.012), 0.35);
    MixInto(s, Bell(1975.5, 0.36, 0.15), Frames(0.03), 0.2);
    return s;
}

Samples StartChime() {
    // The buffer starts empty and grows as notes are mixed in. The last note starts at 0.27 s and
    // rings for 0.9 s, which makes 1.17 s in all.
    Samples s;
    const double notes[4] = {523.25, 659.25, 783.99, 1046.5};   // C E G C
    for (int i = 0; i < 4; ++i) MixInto(s, Bell(notes[i], 0.9, 0.45), Frames(0.09 * i), 1.0 - 0.1 * i);
    return s;
}

Samples BonusChime() {
    Samples s;
    const double notes[6] = {1046.5, 1318.5, 1568.0, 2093.0, 1568.0, 2093.0};
    for (int i = 0; i < 6; ++i) MixInto(s, Bell(notes[i], 1.1, 0.5), Frames(0.07 * i), 0.8);
    // The low bell lies under the whole run. It ends at 1.4 s, before the last note does at 1.45
    // s, so it adds no length.
    MixInto(s, Bell(523.25, 1.4, 0.8), 0, 0.7);
    return s;
}

// A room of people clapping: each hand pair keeps its own rate and tone.
Samples Applause(double seconds, int people, uint64_t seed) {
    Rng rng(seed);
    Samples out(Frames(seconds), 0.0f);
    for (int p = 0; p < people; ++p) {
        const double rate = rng.Range(3.5, 6.0), tone = rng.Range(900, 2600), loud = rng.Range(0.4, 1.0);
        double t = rng.Range(0.0, 0.35);
        // Claps stop 0.05 s before the end, which leaves room for the longest tick of 0.016 s. The
        // swell is 0.5 at t = 0.15, and in a 4.5 s clip it starts to sink after 2.475 s.
        while (t < seconds - 0.05) {
            // Everyone joins in quickly and trails off towards the end.
            const double swell = std::min(1.0, t / 0.3) * std::min(1.0, (seconds - t) / (seconds * 0.45));
            MixInto(out, Tick(rng, tone * rng.Range(0.9, 1.1), 1.2, rng.Range(0.008, 0.016)), Frames(t),
                    loud * swell * rng.Range(0.7, 1.0));
            // The gap varies by 15 percent either way, so at 5 claps a second it lies between 0.17
            // and 0.23 s and the pairs drift apart.
            t += (1.0 / rate) * rng.Range(0.85, 1.15);
        }
    }
    out.resize(Frames(seconds));
    Biquad::HighPass(250, 0.7).Run(out);
    return out;
}

void Effects(AssetContext& context) {
    Save(context, "cast.wav", DiceRattle(), 0.002, 0.08);
    Save(context, "hold.wav", Click(1250, 0.12, 811), 0.001, 0.04);
    Save(context, "unhold.wav", Click(860, 0.12, 812), 0.001, 0.04);
    Save(context, "placed.wav", Placed(), 0.001, 0.12);
    Save(context, "buttonclick.wav", Click(1900, 0.09, 813), 0.001, 0.03);
    Save(context, "buttonmo.wav", HoverBlip(), 0.003, 0.03);
    Save(context, "startgame.wav", StartChime(), 0.002, 0.25);
    Save(context, "bonus.wav", BonusChime(), 0.002, 0.35);

    // The applause is stored as Vorbis, so it can't go through Save, which writes WAV; the same
    // fade and normalise steps are repeated here in the same order.
    Samples applause = Applause(4.5, 36, 821);
    Fade(applause, 0.05, 0.6);
    Normalise(applause);
    context.Write("data/sound/applause.ogg", EncodeVorbis({applause}, 0.3f, 0x5A4D0001));
    Samples applause2 = Applause(2.8, 28, 822);
    Fade(applause2, 0.04, 0.5);
    Normalise(applause2);
    context.Write("data/sound/applause2.ogg", EncodeVorbis({applause2}, 0.3f, 0x5A4D0002));
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("sounds", assetgen::Effects);
