#pragma once
// Sound files made in memory for the decoder tests: WAV with any header,
// and Ogg Vorbis encoded with libvorbisenc.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace soundtest {

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The sixteen bytes of a "fmt " chunk's fields, byte rate and block
// alignment worked out from the rest.
inline void PutFormatFields(std::vector<uint8_t>& out, int formatTag, int channels, int rate, int bits) {
    PutLe(out, static_cast<uint32_t>(formatTag), 2);
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, static_cast<uint32_t>(rate), 4);
    PutLe(out, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    PutLe(out, static_cast<uint32_t>(channels * bits / 8), 2);
    PutLe(out, static_cast<uint32_t>(bits), 2);
}

// A canonical WAV: RIFF header, a 16-byte "fmt " chunk and the data chunk,
// every size telling the truth.
inline std::vector<uint8_t> MakeWav(int formatTag, int channels, int rate, int bits,
                                    const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutLe(out, static_cast<uint32_t>(36 + data.size()), 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutFormatFields(out, formatTag, channels, rate, bits);
    PutTag(out, "data");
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

// Encodes interleaved float samples as Ogg Vorbis. With headerRate set, the
// identification header states that rate instead of the one encoded at, so
// the same samples claim to last longer or shorter.
inline std::vector<uint8_t> EncodeOgg(const std::vector<float>& interleaved, int channels, int rate,
                                      uint32_t headerRate = 0) {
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
    // "\x01vorbis", version (4 bytes), channels (1 byte), then the rate.
    std::vector<uint8_t> identification(header.packet, header.packet + header.bytes);
    if (headerRate != 0) {
        for (int i = 0; i < 4; ++i) identification[12 + i] = static_cast<uint8_t>(headerRate >> (8 * i));
        header.packet = identification.data();
    }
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

}  // namespace soundtest
