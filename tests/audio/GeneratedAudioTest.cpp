// The generated sounds and music as the game decodes them: short effects,
// nothing clipped after encoding, and the two looping sounds without a
// seam where the end runs back into the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Audio.h"
#include "platform/Files.h"

namespace {

struct Level {
    double peak = 0;        // of full scale
    double seam = 0;        // step from the last frame back to the first
    double largestStep = 0; // between neighbouring frames inside the sound
    double edge = 0;        // loudest of the first and last frame
};

Level Measure(const platform::Sound& sound) {
    Level level;
    const auto& s = sound.Samples();
    const std::size_t channels = static_cast<std::size_t>(sound.Channels());
    const std::size_t frames = s.size() / channels;
    for (std::size_t c = 0; c < channels; ++c) {
        auto at = [&](std::size_t f) { return s[f * channels + c] / 32768.0; };
        for (std::size_t f = 0; f < frames; ++f) {
            level.peak = std::max(level.peak, std::abs(at(f)));
            if (f > 0) level.largestStep = std::max(level.largestStep, std::abs(at(f) - at(f - 1)));
        }
        level.seam = std::max(level.seam, std::abs(at(0) - at(frames - 1)));
        level.edge = std::max({level.edge, std::abs(at(0)), std::abs(at(frames - 1))});
    }
    return level;
}

TEST(GeneratedAudio, EffectsAreShortTheLoopsSeamlessAndNothingClips) {
    struct Case {
        const char* file;
        double minSeconds, maxSeconds;
        bool loops;
    };
    const Case cases[] = {
        {"sound/cast.wav", 0.2, 1.5, false},       {"sound/hold.wav", 0.03, 0.5, false},
        {"sound/unhold.wav", 0.03, 0.5, false},    {"sound/placed.wav", 0.1, 1.0, false},
        {"sound/buttonclick.wav", 0.03, 0.3, false}, {"sound/buttonmo.wav", 0.03, 0.3, false},
        {"sound/startgame.wav", 0.3, 2.0, false},  {"sound/bonus.wav", 0.3, 2.5, false},
        {"sound/applause.ogg", 1.5, 6.0, false},   {"sound/applause2.ogg", 1.0, 4.0, false},
        {"sound/splash.wav", 2.0, 8.0, true},      {"music/music.ogg", 30.0, 180.0, true},
    };
    platform::SilentAudioDriver decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = platform::ReadWholeFile(std::string(ZM_RESOURCES_DIR) + "/data/" + c.file);
        ASSERT_TRUE(bytes);
        const auto sound = decoder.LoadSound(*bytes, 0);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->SampleRate(), 44100);
        EXPECT_GE(sound->Seconds(), c.minSeconds);
        EXPECT_LE(sound->Seconds(), c.maxSeconds);
        const Level level = Measure(*sound);
        // Loud enough to be normalised, with headroom left after encoding.
        EXPECT_GT(level.peak, 0.5);
        EXPECT_LT(level.peak, 0.9);
        if (c.loops) {
            EXPECT_LE(level.seam, level.largestStep) << "a click where the loop starts again";
        } else {
            EXPECT_LT(level.edge, 0.01) << "starts or ends on a step";
        }
    }
}

}  // namespace
