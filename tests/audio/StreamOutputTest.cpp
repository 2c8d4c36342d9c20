// Music streamed through OpenAL Soft, heard in what its wave back end
// writes: a looping WAV and a looping Ogg Vorbis source come out as their
// own samples over and over, joins included, and a one-shot WAV at half
// the output's rate plays at its own speed to its end. The streams are fed
// by the module's timer as the game's event pump delivers its ticks, in
// real time, since the mixer writes at a sound card's pace.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "StreamFixture.h"
#include "platform/OpenALDriver.h"
#include "platform/SoundFixture.h"

namespace {

using namespace streamtest;

constexpr int kRate = 44100;

// Interleaved samples of a sound that never repeats itself within its
// length and is loud from its first sample on, so that where it starts and
// where it joins its next round both show.
std::vector<int16_t> Signature(int channels, int frames, double amplitude) {
    std::vector<int16_t> out;
    for (int f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / kRate;
        for (int c = 0; c < channels; ++c) {
            const double v = std::cos(2 * soundfixture::kPi * (330.0 + 110 * c) * t) * (0.6 + 0.4 * std::sin(7.0 * t)) +
                             0.25 * std::cos(2 * soundfixture::kPi * (1234.5 - 200 * c) * t);
            out.push_back(static_cast<int16_t>(std::lround(amplitude * v / 1.25 * 32767)));
        }
    }
    return out;
}

class StreamOutputDeathTest : public StreamTest {
protected:
    // Delivers events as the game's loop does, at the real time passed
    // since the output opened, for ms milliseconds.
    void Pump(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened);
            services.clock->Set(startMs + static_cast<int>(elapsed.count()));
            platform::Events().PumpOnce();
            while (platform::Events().Size() > 0) platform::Events().Take();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    int StreamAndListen(const std::string& waveFile);

    std::chrono::steady_clock::time_point opened;
    int startMs = 0;
};

// One played stretch of the output: where it starts and how well the
// source, repeated, explains it.
struct Fit {
    std::size_t start = 0;          // the output frame of the source's first frame
    double residual = 1.0;          // the error's RMS against the sound's own
    double worst = 1.0;             // the largest error, full scale 1
    std::vector<double> gains;      // per output channel, then source channel
};

bool Loud(const soundfixture::WaveFile& out, std::size_t frame) {
    return std::abs(out.samples[2 * frame]) >= 300 || std::abs(out.samples[2 * frame + 1]) >= 300;
}

// The next tenth of a second or more of silence from `from` on: its first
// frame and the first loud frame after it (the end of the output where
// there is none).
struct Silence {
    std::size_t from, to;
};
Silence NextSilence(const soundfixture::WaveFile& out, std::size_t from) {
    const std::size_t frames = out.samples.size() / 2;
    std::size_t quiet = 0;
    for (std::size_t f = from; f < frames; ++f) {
        if (!Loud(out, f)) {
            ++quiet;
        } else if (quiet >= kRate / 10) {
            return {f - quiet, f};
        } else {
            quiet = 0;
        }
    }
    return {frames, frames};
}

// Fits `frames` frames of the output from `start` on, each output channel
// as a mix of the source's channels, against the source over and over
// from its frame `sourceFrom` on.
Fit Compare(const soundfixture::WaveFile& out, std::size_t start, const std::vector<int16_t>& source, int channels,
            std::size_t frames, std::size_t sourceFrom = 0) {
    Fit fit;
    const std::size_t length = source.size() / static_cast<std::size_t>(channels);
    if (start + frames > out.samples.size() / 2) return fit;
    fit.start = start;
    auto ref = [&](std::size_t frame, int c) {
        const std::size_t at = (sourceFrom + frame) % length;
        return source[at * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] / 32768.0;
    };
    double errorSum = 0, signalSum = 0;
    fit.worst = 0;
    for (int oc = 0; oc < 2; ++oc) {
        // Least squares over one or two source channels.
        double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
        for (std::size_t f = 0; f < frames; ++f) {
            const double y = out.samples[2 * (start + f) + static_cast<std::size_t>(oc)] / 32768.0;
            const double x1 = ref(f, 0), x2 = channels == 2 ? ref(f, 1) : 0.0;
            a11 += x1 * x1, a12 += x1 * x2, a22 += x2 * x2, b1 += x1 * y, b2 += x2 * y;
        }
        double g1 = b1 / a11, g2 = 0.0;
        if (channels == 2) {
            const double det = a11 * a22 - a12 * a12;
            g1 = (b1 * a22 - b2 * a12) / det;
            g2 = (a11 * b2 - a12 * b1) / det;
        }
        fit.gains.push_back(g1);
        if (channels == 2) fit.gains.push_back(g2);
        for (std::size_t f = 0; f < frames; ++f) {
            const double y = out.samples[2 * (start + f) + static_cast<std::size_t>(oc)] / 32768.0;
            const double e = y - g1 * ref(f, 0) - (channels == 2 ? g2 * ref(f, 1) : 0.0);
            errorSum += e * e;
            signalSum += y * y;
            fit.worst = std::max(fit.worst, std::abs(e));
        }
    }
    fit.residual = std::sqrt(errorSum / signalSum);
    return fit;
}

// Plays the three streams and reads back what the mixer wrote; returns
// the number of failed checks, each told on stderr.
int StreamOutputDeathTest::StreamAndListen(const std::string& waveFile) {
    int failures = 0;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", what.c_str());
            ++failures;
        }
    };
    // A third of a second: not a whole number of blocks, so every join
    // falls inside one.
    const std::vector<int16_t> wavSound = Signature(1, 14000, 0.5);
    const std::vector<int16_t> oggPlan = Signature(2, 11000, 0.5);
    std::vector<float> oggInput;
    for (int16_t s : oggPlan) oggInput.push_back(static_cast<float>(s / 32768.0));
    const std::vector<uint8_t> ogg = EncodeOgg(oggInput, 2, kRate);
    const auto decoded = platform::DecodeOgg(ogg);
    check(decoded && decoded->Samples().size() == oggPlan.size(), "the Ogg source decodes to its length");
    if (!decoded) return failures;
    const std::vector<int16_t>& oggSound = decoded->Samples();
    // 8-bit at 22050 Hz: 441 Hz for 0.4 s, were it played at its own rate.
    std::vector<uint8_t> slow;
    for (int f = 0; f < 8820; ++f)
        slow.push_back(static_cast<uint8_t>(128 + std::lround(60 * std::sin(2 * soundfixture::kPi * 441.0 * f / 22050))));

    std::weak_ptr<TAudioStream> oneShot;
    {
        auto device = platform::OpenALDriver::Create("OpenAL");
        check(static_cast<bool>(device), "OpenAL Soft opens its wave output");
        if (!device) return failures;
        platform::InstallAudioDriver(std::move(device));
        opened = std::chrono::steady_clock::now();
        startMs = services.clock->Millisecs();

        // Made paused, resumed, paused in the middle and resumed again.
        auto wav = CreateAudioStream(InMemory(MakeWav(1, 1, kRate, 16, Le16(wavSound))), 1, 1);
        check(wav && wav->DriverKind() == "OpenAL", "a WAV stream on OpenAL");
        if (!wav) return failures;
        Pump(300);
        check(wav->Playing() == 0, "made paused, it waits");
        wav->SetPaused(0);
        Pump(1000);   // three rounds
        wav->SetPaused(1);
        Pump(300);
        wav->SetPaused(0);
        Pump(1000);
        check(wav->Playing() == 1, "the looping WAV plays on");
        wav->Stop();
        Pump(300);

        auto looped = CreateAudioStream(InMemory(ogg), 1, 0);
        check(static_cast<bool>(looped), "an Ogg stream");
        Pump(1300);
        if (looped) looped->Stop();
        Pump(300);

        oneShot = CreateAudioStream(InMemory(MakeWav(1, 1, 22050, 8, slow)), 0, 0);
        check(!oneShot.expired(), "a one-shot stream");
        Pump(900);
        check(oneShot.expired(), "the one-shot stream stopped by itself once played out");
        Pump(200);
        platform::InstallAudioDriver(nullptr);
    }   // the last holder closes the device, which completes the file

    const auto out = soundfixture::ReadWaveFile(waveFile);
    check(out && out->channels == 2 && out->rate == kRate, "a stereo 44100 Hz file");
    if (!out) return failures;

    // Each stretch of sound starts after silence: the output's own start,
    // then the pause and the stop after each stream.
    std::size_t wavStart = 0;
    while (wavStart < out->samples.size() / 2 && !Loud(*out, wavStart)) ++wavStart;
    const Silence paused = NextSilence(*out, wavStart);
    const std::size_t oggStart = NextSilence(*out, paused.to).to;
    const std::size_t oneShotStart = NextSilence(*out, oggStart).to;

    // The looping WAV up to its pause: its rounds from its very first frame,
    // which waited queued while the stream was made paused.
    const std::size_t before = paused.from - wavStart;
    const Fit wavFit = Compare(*out, wavStart, wavSound, 1, before - 200);
    std::fprintf(stderr, "WAV from %zu for %zu: gains %.4f %.4f, residual %.6f, worst %.6f\n", wavFit.start, before,
                 wavFit.gains.empty() ? 0.0 : wavFit.gains[0], wavFit.gains.size() < 2 ? 0.0 : wavFit.gains[1],
                 wavFit.residual, wavFit.worst);
    check(before > 40000, "about a second before the pause");
    check(wavFit.residual < 0.002 && wavFit.worst < 0.002, "the WAV's own samples, round after round");
    check(wavFit.gains.size() == 2 && wavFit.gains[0] > 0.3 && std::abs(wavFit.gains[0] - wavFit.gains[1]) < 0.01,
          "the mono WAV in the middle");
    // After the pause it goes on where it was held.
    std::size_t goesOn = 0;
    double best = 1e9;
    for (std::size_t at = before - 1000; at < before + 1000; ++at) {
        const double residual = Compare(*out, paused.to, wavSound, 1, 3000, at).residual;
        if (residual < best) best = residual, goesOn = at;
    }
    const Fit resumedFit = Compare(*out, paused.to, wavSound, 1, 40000, goesOn);
    std::fprintf(stderr, "resumed at source frame %zu after %zu heard: residual %.6f, worst %.6f\n", goesOn, before,
                 resumedFit.residual, resumedFit.worst);
    check(goesOn + 50 > before && goesOn < before + 50, "resumed where it was paused");
    check(resumedFit.residual < 0.002 && resumedFit.worst < 0.002, "and plays on, round after round");

    // The looping Ogg after it: 1.1 s, nearly five rounds.
    const Fit oggFit = Compare(*out, oggStart, oggSound, 2, 48000);
    std::fprintf(stderr, "Ogg from %zu: gains LL %.4f LR %.4f RL %.4f RR %.4f, residual %.6f, worst %.6f\n",
                 oggFit.start, oggFit.gains.size() > 3 ? oggFit.gains[0] : 0.0,
                 oggFit.gains.size() > 3 ? oggFit.gains[1] : 0.0, oggFit.gains.size() > 3 ? oggFit.gains[2] : 0.0,
                 oggFit.gains.size() > 3 ? oggFit.gains[3] : 0.0, oggFit.residual, oggFit.worst);
    check(oggFit.residual < 0.002 && oggFit.worst < 0.002, "the Ogg's decoded samples, round after round");
    check(oggFit.gains.size() == 4 && oggFit.gains[0] > 0.3 && oggFit.gains[3] > 0.3 &&
              std::abs(oggFit.gains[1]) < 0.01 && std::abs(oggFit.gains[2]) < 0.01,
          "its left channel on the left, its right on the right");

    // The one-shot WAV: 0.4 s of a 441 Hz tone, then silence.
    const std::size_t first = oneShotStart;
    const std::size_t frames = out->samples.size() / 2;
    std::size_t last = first, crossings = 0;
    for (std::size_t f = first + 1; f < frames; ++f) {
        if (Loud(*out, f)) last = f;
        if ((out->samples[2 * f - 2] < 0) != (out->samples[2 * f] < 0) && f < first + 17640) ++crossings;
    }
    const double seconds = static_cast<double>(last - first) / kRate;
    std::fprintf(stderr, "one-shot: %.3f s, %zu crossings in its first 0.4 s\n", seconds, crossings);
    check(seconds > 0.38 && seconds < 0.41, "the one-shot WAV lasts its 0.4 s");
    check(crossings > 340 && crossings < 365, "at its own rate: 441 Hz, not twice that");
    return failures;
}

// The child is a fresh process: OpenAL Soft reads its configuration once,
// and a device once opened stays open, so neither may happen in this one.
TEST_F(StreamOutputDeathTest, LoopingWavAndOggStreamsComeOutAsTheirSamplesAndAOneShotAtItsRate) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string waveFile = root + "/out.wav";
    // No dither and no limiter: what was mixed is written as it is.
    soundfixture::ConfigureWaveOutput(root, waveFile, "dither = false\noutput-limiter = false\n");
    ::unsetenv("ALSOFT_DRIVERS");
    EXPECT_EXIT(std::exit(StreamAndListen(waveFile)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
