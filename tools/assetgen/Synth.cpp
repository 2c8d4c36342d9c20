/*
 * Shapes buffers of float samples and turns them into finished WAV or Ogg Vorbis bytes in memory.
 * Sounds are built by adding buffers together with MixInto and filtering them with a Biquad, then
 * faded, scaled to a peak and handed to one of the two writers. Scaling belongs last before
 * writing, because mixing can push samples past 1 and the WAV writer clips whatever is beyond
 * that. A Biquad carries its last two inputs and outputs from sample to sample, so one object
 * should serve one continuous signal. The small byte helpers write low byte first, as RIFF
 * requires.
 */
#include "assetgen/Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Masking also gives the two's complement bytes of a negative sample: -2 becomes FE FF.
void Put16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, static_cast<int>(v & 0xFFFF));
    Put16(out, static_cast<int>(v >> 16));
}

// The tag must have at least four characters; the terminating zero is not written.
void Tag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    // The page only points into memory owned by the ogg stream, which later calls reuse, so its
    // bytes are copied out at once.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

void Normalise(Samples& samples, double peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    // A silent or empty buffer leaves here, before the division by its peak of zero.
    if (top <= 0) return;
    const float gain = static_cast<float>(peak / top);
    for (float& s : samples) s *= gain;
}

// One gain, taken from the loudest sample of all channels, keeps the balance between them; scaling
// each on its own would shift the stereo image.
void NormaliseTogether(std::vector<Samples>& channels, double peak) {
    float top = 0;
    for (const Samples& c : channels)
        for (float s : c) top = std::max(top, std::fabs(s));
    if (top <= 0) return;
    const float gain = static_cast<float>(peak / top);
    for (Samples& c : channels)
        for (float& s : c) s *= gain;
}

void Fade(Samples& samples, double inSeconds, double outSeconds) {
    const auto n = samples.size();
    // Both lengths are cut to the buffer, so a short sound can't be overrun. If the two fades
    // overlap, their factors multiply. A length of zero skips its loop, and with it the division.
    const auto fin = std::min<std::size_t>(n, static_cast<std::size_t>(inSeconds * kSampleRate));
    const auto fout = std::min<std::size_t>(n, static_cast<std::size_t>(outSeconds * kSampleRate));
    for (std::size_t i = 0; i < fin; ++i) samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fin));
    for (std::size_t i = 0; i < fout; ++i) {
        samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fout));
    }
}

void MixInto(Samples& target, const Samples& source, std::size_t at, double gain) {
    // Mixing 50 samples at 80 into a buffer of 100 grows it to 130, the new 30 starting as
    // silence.
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[at + i] += static_cast<float>(source[i] * gain);
}

Biquad Biquad::LowPass(double frequency, double q) {
    // The frequency must lie between 0 and half the sample rate, and q must be above zero since it
    // divides. Dividing every coefficient by a0 here spares Process that step. A constant signal
    // passes at gain 1.
    const double w = 2 * kPi * frequency / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = (1 - c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double frequency, double q) {
    const double w = 2 * kPi * frequency / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    // The three b values add up to zero, so a constant offset is removed completely, while the
    // highest frequencies pass at gain 1.
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::BandPass(double frequency, double q) {
    const double w = 2 * kPi * frequency / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    // With b1 at zero and b2 opposite to b0, both a constant signal and one at half the sample
    // rate cancel; the centre frequency passes at gain 1.
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value has to be moved before the newer one overwrites it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void Biquad::Run(Samples& samples) {
    for (float& s : samples) s = Process(s);
}

std::vector<uint8_t> WavMono16(const Samples& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    Put32(out, 36 + dataBytes);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);                 // PCM
    Put16(out, 1);                 // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);   // bytes per second
    Put16(out, 2);                 // bytes per frame
    Put16(out, 16);
    Tag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps the result within -32767 to 32767, so it can't wrap round in 16
        // bits. A peak of 0.708 becomes 23199.
        Put16(out, static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    }
    return out;
}

std::vector<uint8_t> EncodeVorbis(const std::vector<Samples>& channels, float quality, int serial) {
    const int count = static_cast<int>(channels.size());
    // The first channel sets the length for all; a shorter one would be read past its end by the
    // copy below.
    const std::size_t frames = channels.empty() ? 0 : channels[0].size();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, count, kSampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::vector<uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing here closes the header pages, since Vorbis in Ogg requires the audio to begin on a
    // fresh page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

    const std::size_t chunk = 1024;
    std::size_t done = 0;
    bool finished = false;
    bool ended = false;
    while (!finished) {
        // 2500 frames go in as 1024, 1024 and 452; the next pass then submits zero frames, which
        // tells the encoder that the stream is over.
        if (done < frames) {
            const std::size_t n = std::min(chunk, frames - done);
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (int c = 0; c < count; ++c) std::memcpy(buffer[c], channels[c].data() + done, n * sizeof(float));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
            ended = true;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                // This hands out pages as they fill up; the page marked as the stream's last ends
                // the outer loop.
                while (ogg_stream_pageout(&os, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // If the end has been signalled but no last page came out above, whatever is still held is
        // flushed and the loop ends all the same.
        if (ended && !finished) {
            while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);
            finished = true;
        }
    }
    // Torn down in reverse order of setup, because the block depends on the encoder state and that
    // on the info.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace assetgen
