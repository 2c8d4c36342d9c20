// Sound decoded while it plays: the Ogg Vorbis source read a block at a
// time, the streamed sound that keeps only its compressed bytes, and an
// OpenAL channel fed from it by its stream, heard through OpenAL Soft's
// wave back end.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "platform/Audio.h"
#include "platform/OpenALDriver.h"
#include "platform/PcmSource.h"
#include "platform/StreamedSound.h"

using namespace platform;
using namespace soundfixture;

namespace {

// Interleaved float samples of a sine per channel, frequency f * (channel + 1).
std::vector<float> Sine(int channels, int rate, double seconds, double frequency, double amplitude) {
    const int frames = static_cast<int>(seconds * rate);
    std::vector<float> out;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<float>(amplitude * std::sin(2 * kPi * frequency * (c + 1) * f / rate)));
    return out;
}

std::shared_ptr<const std::vector<uint8_t>> Shared(std::vector<uint8_t> bytes) {
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

TEST(AudioStream, OggSourceReadsInBlocksWhatTheWholeDecodeGivesAndRewinds) {
    const auto ogg = Shared(EncodeOgg(Sine(2, 44100, 1.3, 300, 0.4), 2, 44100));
    const auto whole = DecodeOgg(*ogg);
    ASSERT_TRUE(whole);
    auto source = OpenOggSource(ogg);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Rate(), 44100);
    EXPECT_EQ(source->Channels(), 2);

    std::vector<int16_t> streamed, block(2 * 1000);
    for (std::size_t n; (n = source->Read(block.data(), 1000)) > 0;)
        streamed.insert(streamed.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * n));
    EXPECT_EQ(streamed, whole->Samples());
    EXPECT_EQ(source->Read(block.data(), 1000), 0u) << "the end stays the end";

    ASSERT_TRUE(source->Rewind());
    ASSERT_EQ(source->Read(block.data(), 500), 500u);
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + 1000, whole->Samples().begin()));

    const std::vector<uint8_t> cut(ogg->begin(), ogg->begin() + 30);
    EXPECT_FALSE(OpenOggSource(Shared(cut)));
    EXPECT_FALSE(OpenOggSource(Shared({'n', 'o', 't', ' ', 'o', 'g', 'g'})));
    EXPECT_FALSE(OpenOggSource(nullptr));
}

TEST(AudioStream, LongTracksStayCompressedAndWavLoadsWhole) {
    const std::vector<uint8_t> ogg = EncodeOgg(Sine(2, 22050, 0.5, 300, 0.4), 2, 22050);
    const std::vector<uint8_t> wav = MakeWav(1, 1, 8000, 16, Le16(std::vector<int16_t>(800, 1000)));
    SilentAudioDriver driver;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int flags;
        bool loads, streamed;
        int rate, channels;
    };
    const Case cases[] = {
        {"Ogg Vorbis, looped", ogg, SOUND_LOOP, true, true, 22050, 2},
        {"Ogg Vorbis, once", ogg, 0, true, true, 22050, 2},
        {"WAV", wav, 0, true, false, 8000, 1},
        {"Ogg cut inside its first page", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 30), 0, false, false, 0, 0},
        {"neither", {'R', 'I', 'F', 'X'}, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sound = driver.LoadStreamedSound(c.bytes, c.flags);
        ASSERT_EQ(static_cast<bool>(sound), c.loads);
        if (!sound) continue;
        auto streamed = std::dynamic_pointer_cast<StreamedSound>(sound);
        EXPECT_EQ(static_cast<bool>(streamed), c.streamed);
        EXPECT_EQ(sound->SampleRate(), c.rate);
        EXPECT_EQ(sound->Channels(), c.channels);
        EXPECT_EQ(sound->Looped(), (c.flags & SOUND_LOOP) != 0);
        EXPECT_EQ(sound->Samples().empty(), c.streamed) << "a streamed sound holds no samples";
        if (streamed) {
            EXPECT_EQ(streamed->Bytes(), c.bytes);
        }
    }
}

// Plays streamed tracks through the driver's own channel operations, then
// reads what the mixer wrote; returns the number of failed checks, each told
// on stderr.
int PlayStreamsAndListen(const std::string& waveFile, double amplitude) {
    int failures = 0;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", what.c_str());
            ++failures;
        }
    };
    {
        auto driver = OpenALDriver::Create("OpenAL");
        check(static_cast<bool>(driver), "OpenAL Soft opens its wave output");
        if (!driver) return failures;
        // 0.3 s of a 500 Hz tone: a whole number of periods, so that the
        // loop joins without a seam of its own.
        const std::vector<uint8_t> ogg = EncodeOgg(Sine(1, 44100, 0.3, 500, amplitude), 1, 44100);
        auto looped = driver->LoadStreamedSound(ogg, SOUND_LOOP);
        auto once = driver->LoadStreamedSound(ogg, 0);
        check(looped && once, "both load");
        if (!looped || !once) return failures;

        auto channel = driver->CueSound(looped, nullptr);
        check(channel->DriverKind() == "OpenAL", "an OpenAL channel");
        check(channel->Playing() == 0, "a cued track waits at its start");
        channel->SetVolume(0.5f);
        driver->ResumeChannel(*channel);
        check(channel->Playing() == 1, "it plays once resumed");
        Wait(1300);   // more than four rounds of the track
        check(channel->Playing() == 1, "a looped track plays on");
        channel->SetPaused(1);
        check(channel->Playing() == 0, "a paused channel is not playing");
        Wait(400);
        channel->SetPaused(0);
        check(channel->Playing() == 1, "it plays again where it was");
        Wait(400);

        channel = driver->CueSound(once, channel);
        driver->ResumeChannel(*channel);
        Wait(800);
        check(channel->Playing() == 0, "a one-shot track ends");
        channel->SetPaused(0);
        check(channel->Playing() == 0, "an ended track stays silent");
        channel->Stop();
        Wait(300);
    }   // the last owner closes the device, which completes the file

    const auto wave = ReadWaveFile(waveFile);
    check(wave && wave->channels == 2 && wave->rate == 44100, "a stereo 44100 Hz file");
    if (!wave) return failures;
    // Windows of 10 ms: loud (the tone at its level), silent, or neither.
    const double level = 0.5 * amplitude / std::sqrt(2.0) / std::sqrt(2.0);   // volume, sine RMS, centred pan
    std::string pattern;
    const std::size_t frames = wave->samples.size() / 2, window = 441;
    for (std::size_t from = 0; from + window <= frames; from += window) {
        const double left = Rms(wave->samples, 2, 0, from, from + window);
        pattern += left > 0.8 * level && left < 1.2 * level ? 'L' : left < 1e-3 ? '.' : '~';
    }
    const std::size_t start = pattern.find('L');
    check(start != std::string::npos, "the tone was heard");
    if (start == std::string::npos) return failures;
    // The looped track: 1.3 s without a break, then the pause, then more.
    const std::size_t firstBreak = pattern.find_first_not_of('L', start);
    std::fprintf(stderr, "%s\n", pattern.substr(start).c_str());
    check(firstBreak - start >= 120, "1.2 s of the looped track without a gap at its joins");
    const std::size_t resumed = pattern.find('L', firstBreak);
    check(resumed != std::string::npos && pattern.substr(firstBreak, resumed - firstBreak).find_first_not_of(".~") ==
                                              std::string::npos && resumed - firstBreak >= 30,
          "silence while paused");
    // The one-shot track is about 30 windows of tone after the loop, then
    // silence to the end.
    const std::size_t lastLoud = pattern.rfind('L');
    const std::size_t tail = pattern.size() - 1 - lastLoud;
    check(tail >= 40 && pattern.find_first_not_of(".~", lastLoud + 1) == std::string::npos,
          "silence after the one-shot track ended");
    return failures;
}

TEST(AudioStreamDeathTest, StreamedTracksLoopSeamlesslyPauseAndEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = MakeTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string waveFile = folder + "/out.wav";
    ConfigureWaveOutput(folder, waveFile);
    ::unsetenv("ALSOFT_DRIVERS");
    EXPECT_EXIT(std::exit(PlayStreamsAndListen(waveFile, 0.5)), ::testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
