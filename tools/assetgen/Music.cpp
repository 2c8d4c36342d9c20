// The title music and the maker's splash sound. Both loop, so every note is
// mixed into a circular buffer: whatever rings past the end continues at the
// start, and the last sample leads smoothly into the first.
#include <cmath>
#include <vector>

#include "assetgen/AssetModule.h"
#include "assetgen/Canvas.h"
#include "assetgen/Synth.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Loop {
    std::vector<Samples> channels;   // left, right
    std::size_t length;

    explicit Loop(std::size_t frames) : channels(2, Samples(frames, 0.0f)), length(frames) {}

    void Add(std::size_t at, const Samples& voice, double gain, double pan) {
        const double left = gain * std::cos((pan + 1) * kPi / 4), right = gain * std::sin((pan + 1) * kPi / 4);
        for (std::size_t i = 0; i < voice.size(); ++i) {
            const std::size_t k = (at + i) % length;
            channels[0][k] += static_cast<float>(voice[i] * left);
            channels[1][k] += static_cast<float>(voice[i] * right);
        }
    }
};

// A decaying sine made by rotating a phasor: one complex multiply a sample,
// which keeps the 48-second mix quick to render.
struct Partial {
    double re, im, cr, ci;
    Partial(double frequency, double decaySeconds, double amplitude) : re(0), im(amplitude) {
        const double w = 2 * kPi * frequency / kSampleRate;
        const double d = decaySeconds > 0 ? std::exp(-1.0 / (decaySeconds * kSampleRate)) : 1.0;
        cr = std::cos(w) * d;
        ci = std::sin(w) * d;
    }
    double Next() {
        const double r = re * cr - im * ci;
        im = re * ci + im * cr;
        re = r;
        return re;
    }
};

// A soft pad note: a few harmonics, slow attack, long release.
Samples Pad(double frequency, double seconds) {
    const double attack = 0.6, release = 1.4;
    Samples s(static_cast<std::size_t>((seconds + release) * kSampleRate));
    Partial p1(frequency, 0, 1.0), p2(2 * frequency, 0, 0.25), p3(3 * frequency, 0, 0.08);
    const std::size_t hold = static_cast<std::size_t>(seconds * kSampleRate);
    const double fall = std::exp(-4.0 / (release * kSampleRate));
    double env = 0, tail = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        env = std::min(1.0, static_cast<double>(i) / (attack * kSampleRate));
        if (i > hold) tail *= fall;
        s[i] = static_cast<float>((p1.Next() + p2.Next() + p3.Next()) * env * tail);
    }
    return s;
}

// A mallet note: bright at the strike, mellow as it rings.
Samples Mallet(double frequency, double seconds) {
    Samples s(static_cast<std::size_t>(seconds * kSampleRate));
    Partial body(frequency, 0.55, 1.0), knock(4 * frequency, 0.06, 0.35), tick(10 * frequency, 0.015, 0.12);
    const double attack = 0.002 * kSampleRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double v = body.Next() + knock.Next() + tick.Next();
        s[i] = static_cast<float>(v * std::min(1.0, i / attack));
    }
    return s;
}

Samples Bass(double frequency, double seconds) {
    Samples s(static_cast<std::size_t>(seconds * kSampleRate));
    Partial low(frequency, 0.9, 1.0), second(2 * frequency, 0.9, 0.3);
    const double attack = 0.01 * kSampleRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>((low.Next() + second.Next()) * std::min(1.0, i / attack));
    }
    return s;
}

// Sixteen bars at 80 beats a minute in D major: 48 seconds, calm and warm.
void TitleMusic(const AssetContext& context) {
    const double beat = 60.0 / 80.0, bar = 4 * beat;
    const int bars = 16;
    Loop loop(static_cast<std::size_t>(std::lround(bars * bar * kSampleRate)));
    // Chord roots and qualities (semitones above the root).
    struct Chord { int root; int third; int fifth; int extra; };
    const Chord chords[bars] = {
        {50, 4, 7, 11}, {47, 3, 7, 10}, {43, 4, 7, 11}, {45, 4, 7, 10},
        {50, 4, 7, 14}, {42, 3, 7, 10}, {43, 4, 7, 14}, {45, 5, 7, 10},
        {47, 3, 7, 10}, {43, 4, 7, 11}, {50, 4, 7, 11}, {45, 4, 7, 10},
        {43, 4, 7, 14}, {45, 4, 7, 10}, {47, 3, 7, 10}, {45, 5, 7, 12},
    };
    const int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int b = 0; b < bars; ++b) {
        const Chord& c = chords[b];
        const auto start = static_cast<std::size_t>(std::lround(b * bar * kSampleRate));
        const int tones[4] = {c.root + 12, c.root + 12 + c.third, c.root + 12 + c.fifth, c.root + 12 + c.extra};
        for (int k = 0; k < 3; ++k) {
            // Two slightly detuned copies, one a side, make the pad wide and slow-beating.
            loop.Add(start, Pad(Midi(tones[k]) * 0.998, bar), 0.11, -0.5);
            loop.Add(start, Pad(Midi(tones[k]) * 1.002, bar), 0.11, 0.5);
        }
        for (int half = 0; half < 2; ++half) {
            loop.Add(start + static_cast<std::size_t>(half * 2 * beat * kSampleRate),
                     Bass(Midi(c.root - 12 + (half == 1 ? c.fifth : 0)), 2 * beat), 0.35, 0.0);
        }
        for (int e = 0; e < 8; ++e) {
            // Every fourth bar the line climbs an octave for a little lift.
            const int note = tones[arpeggio[e]] + 12 + ((b % 4 == 3 && e >= 4) ? 12 : 0);
            const auto at = start + static_cast<std::size_t>(e * beat / 2 * kSampleRate);
            loop.Add(at, Mallet(Midi(note), 1.6), e % 2 == 0 ? 0.22 : 0.16, e % 2 == 0 ? -0.3 : 0.3);
        }
    }
    NormaliseTogether(loop.channels);
    context.Write("data/music/music.ogg", EncodeVorbis(loop.channels, 0.35f, 0x5A4D0010));
}

// A warm swell for the maker's logo, played looped (slightly slowed) while
// it fades in and out. Every partial fits a whole number of cycles into the
// loop, so the loop has no seam.
void SplashSound(const AssetContext& context) {
    const double seconds = 4.0;
    const auto frames = static_cast<std::size_t>(seconds * kSampleRate);
    Samples s(frames, 0.0f);
    const int notes[5] = {50, 57, 62, 66, 69};   // D A D F# A
    for (int n = 0; n < 5; ++n) {
        const double cycles = std::round(Midi(notes[n]) * seconds);
        for (int h = 1; h <= 3; ++h) {
            const double amp = (h == 1 ? 1.0 : h == 2 ? 0.3 : 0.1) / (1 + n * 0.15);
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / frames;
                const double swell = 0.75 + 0.25 * std::sin(2 * kPi * (t * 2 + n * 0.2));
                s[i] += static_cast<float>(amp * swell * std::sin(2 * kPi * cycles * h * t));
            }
        }
    }
    Normalise(s);
    context.Write("data/sound/splash.wav", WavMono16(s));
}

void MusicModule(AssetContext& context) {
    TitleMusic(context);
    SplashSound(context);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("music", assetgen::MusicModule);
