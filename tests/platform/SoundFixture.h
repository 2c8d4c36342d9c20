#pragma once
// Sound heard by the audio tests: OpenAL Soft's wave back end, which
// writes everything it mixes to a file that the tests read back, and the
// measures taken of it. The sound files themselves come from SoundFiles.h.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "SoundFiles.h"

namespace soundfixture {

using platform::ReadWholeFile;
using platform::WriteFileAtomic;
using soundtest::EncodeOgg;
using soundtest::Le16;
using soundtest::LeFloat;
using soundtest::MakeWav;

inline constexpr double kPi = 3.14159265358979323846;

inline double Rms(const std::vector<int16_t>& samples, int channels, int channel, std::size_t from, std::size_t to) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t f = from; f < to; ++f, ++n) {
        double v = samples[f * channels + channel] / 32768.0;
        sum += v * v;
    }
    return n ? std::sqrt(sum / n) : 0.0;
}

inline std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zm-audio-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

// OpenAL Soft reads its configuration once per process, before the first
// device opens; the wave back end then writes everything mixed to a file.
// `general` adds settings of its own, one a line.
inline std::string ConfigureWaveOutput(const std::string& folder, const std::string& waveFile,
                                       const std::string& general = "") {
    const std::string config = folder + "/alsoft.conf";
    const std::string text = "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n"
                             "frequency = 44100\n" + general + "[wave]\nfile = " + waveFile + "\n";
    EXPECT_TRUE(WriteFileAtomic(config, text));
    ::setenv("ALSOFT_CONF", config.c_str(), 1);
    return config;
}

struct WaveFile {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;
};

// Reads 16-bit PCM, plain or extensible; the data runs to the end of the
// file whatever its header says.
inline std::optional<WaveFile> ReadWaveFile(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes || bytes->size() < 12 || std::memcmp(bytes->data(), "RIFF", 4) != 0) return std::nullopt;
    auto le = [&](std::size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint32_t>((*bytes)[at + i]) << (8 * i);
        return v;
    };
    WaveFile wave;
    int bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes->size()) {
        const uint32_t size = le(pos + 4, 4);
        if (std::memcmp(bytes->data() + pos, "fmt ", 4) == 0) {
            int tag = static_cast<int>(le(pos + 8, 2));
            wave.channels = static_cast<int>(le(pos + 10, 2));
            wave.rate = static_cast<int>(le(pos + 12, 4));
            bits = static_cast<int>(le(pos + 22, 2));
            if (tag == 0xFFFE) tag = static_cast<int>(le(pos + 32, 2));
            if (tag != 1 || bits != 16) return std::nullopt;
        } else if (std::memcmp(bytes->data() + pos, "data", 4) == 0) {
            for (std::size_t at = pos + 8; at + 1 < bytes->size(); at += 2) {
                wave.samples.push_back(static_cast<int16_t>(le(at, 2)));
            }
            return wave.channels > 0 ? std::optional<WaveFile>(wave) : std::nullopt;
        }
        pos += 8 + size;
    }
    return std::nullopt;
}

inline void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace soundfixture
