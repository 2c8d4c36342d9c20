#pragma once
// Sound building blocks: sample buffers at 44100 Hz, a few filters and
// envelopes, and the WAV and Ogg Vorbis writers for the game's sounds.
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// Scales the buffer so that its loudest sample sits at `peak` (0.708 is
// -3 dBFS); silence stays silence.
void Normalise(Samples& samples, double peak = 0.708);
void NormaliseTogether(std::vector<Samples>& channels, double peak = 0.708);
// Raised-cosine fade in and out, so a sound never starts or stops on a step.
void Fade(Samples& samples, double inSeconds, double outSeconds);
// Adds `source` into `target` from sample `at`, growing `target` as needed.
void MixInto(Samples& target, const Samples& source, std::size_t at, double gain = 1.0);

// A second-order filter (RBJ cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double frequency, double q);
    static Biquad HighPass(double frequency, double q);
    static Biquad BandPass(double frequency, double q);
    float Process(float x);
    void Run(Samples& samples);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// 16-bit PCM, 44100 Hz, mono; samples are clamped to [-1, 1].
std::vector<uint8_t> WavMono16(const Samples& samples);
// Ogg Vorbis at the given quality (-0.1 to 1.0), one buffer per channel,
// all the same length. The stream serial number is fixed so the bytes are
// the same on every run.
std::vector<uint8_t> EncodeVorbis(const std::vector<Samples>& channels, float quality, int serial);

}  // namespace assetgen
