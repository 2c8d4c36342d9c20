#pragma once
// Sound made and heard by the audio tests: WAV and Ogg Vorbis bytes of
// known samples, and OpenAL Soft's wave back end, which writes everything
// it mixes to a file that the tests read back.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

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

namespace soundfixture {

using platform::ReadWholeFile;
using platform::WriteFileAtomic;

inline constexpr double kPi = 3.14159265358979323846;

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline std::vector<uint8_t> MakeWav(int formatTag, int channels, int rate, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    PutLe(out, static_cast<uint32_t>(36 + data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(out, 16, 4);
    PutLe(out, static_cast<uint32_t>(formatTag), 2);
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, static_cast<uint32_t>(rate), 4);
    PutLe(out, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    PutLe(out, static_cast<uint32_t>(channels * bits / 8), 2);
    PutLe(out, static_cast<uint32_t>(bits), 2);
    tag("data");
    PutLe(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

inline std::vector<uint8_t> Le16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    for (int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

inline std::vector<uint8_t> LeFloat(const std::vector<float>& samples) {
    std::vector<uint8_t> out;
    for (float f : samples) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        PutLe(out, bits, 4);
    }
    return out;
}

// Encodes interleaved float samples as Ogg Vorbis with libvorbisenc.
inline std::vector<uint8_t> EncodeOgg(const std::vector<float>& interleaved, int channels, int rate) {
    std::vector<uint8_t> out;
    auto append = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.5f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) append(page);

    const int frames = static_cast<int>(interleaved.size()) / channels;
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) buffer[c][f] = interleaved[static_cast<std::size_t>(f * channels + c)];
    }
    vorbis_analysis_wrote(&dsp, frames);
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) append(page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) append(page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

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
inline std::string ConfigureWaveOutput(const std::string& folder, const std::string& waveFile) {
    const std::string config = folder + "/alsoft.conf";
    const std::string text = "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n"
                             "frequency = 44100\n[wave]\nfile = " + waveFile + "\n";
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
