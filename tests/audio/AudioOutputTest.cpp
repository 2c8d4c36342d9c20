// The game's own operations heard through OpenAL Soft: its wave back end
// writes everything mixed to a file, which shows the level each sound came
// out at and that it went quiet when told to. This is the one audio test
// that runs in real time, since the mixer writes at a sound card's pace.
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "AudioFixture.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"

namespace {

using audiotest::ToneWav;

struct WaveFile {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;
};

// 16-bit PCM, plain or extensible. The data runs to the end of the file
// whatever the header says, because the device is still open.
std::optional<WaveFile> ReadWaveFile(const std::string& path) {
    auto bytes = platform::ReadWholeFile(path);
    if (!bytes || bytes->size() < 12) return std::nullopt;
    auto le = [&](std::size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint32_t>((*bytes)[at + i]) << (8 * i);
        return v;
    };
    WaveFile wave;
    std::size_t pos = 12;
    while (pos + 8 <= bytes->size()) {
        const uint32_t size = le(pos + 4, 4);
        if (std::memcmp(bytes->data() + pos, "fmt ", 4) == 0) {
            int tag = static_cast<int>(le(pos + 8, 2));
            wave.channels = static_cast<int>(le(pos + 10, 2));
            wave.rate = static_cast<int>(le(pos + 12, 4));
            if (tag == 0xFFFE) tag = static_cast<int>(le(pos + 32, 2));
            if (tag != 1 || le(pos + 22, 2) != 16) return std::nullopt;
        } else if (std::memcmp(bytes->data() + pos, "data", 4) == 0) {
            for (std::size_t at = pos + 8; at + 1 < bytes->size(); at += 2)
                wave.samples.push_back(static_cast<int16_t>(le(at, 2)));
            return wave.channels > 0 ? std::optional<WaveFile>(wave) : std::nullopt;
        }
        pos += 8 + size;
    }
    return std::nullopt;
}

double Rms(const WaveFile& wave, int channel, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t f = from; f < to; ++f) {
        const std::size_t at = f * static_cast<std::size_t>(wave.channels) + static_cast<std::size_t>(channel);
        const double v = wave.samples[at] / 32768.0;
        sum += v * v;
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class AudioOutputDeathTest : public coretest::CoreTest {
protected:
    int PlayAndListen(const std::string& waveFile, double amplitude);
};

// Plays through the game's operations, then reads what the mixer wrote;
// returns the number of failed checks, each told on stderr.
int AudioOutputDeathTest::PlayAndListen(const std::string& waveFile, double amplitude) {
    int failures = 0;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", what.c_str());
            ++failures;
        }
    };
    InitGame();   // the settings' driver, then OpenAL
    check(Game->SoundDriver == u"OpenAL", "start-up ends on the OpenAL driver");
    Game->ChannelsCreate(16);
    Game->SoundSetVolume(50, 0);
    Game->MusicSetVolume(80, 0);
    Game->MusicFadeIn = 0.0f;
    TSoundBank bank;
    bank.SetPath(Game->SoundPath);
    bank.Load(u"beep", 1.0f, 1.0f, u"", 0);

    auto used = Game->Channels->PlayGameSound(bank.Find(u"beep"), nullptr, 1.0f, -1.0f);
    check(used && used->Channel->DriverKind() == "OpenAL", "the effect plays on an OpenAL channel");
    Wait(400);
    Game->Channels->StopGameChannel(used);
    Wait(300);
    Game->MusicLoad(u"theme.wav", 1);
    Game->MusicPlay(1, 0, 0);
    check(Game->MusicChannel->Playing() == 1, "the music plays");
    Wait(400);
    Game->MusicStop();
    check(Game->MusicChannel->Playing() == 0, "a fresh music channel after the stop");
    Wait(300);

    const auto wave = ReadWaveFile(waveFile);
    check(wave && wave->channels == 2 && wave->rate == 44100, "a stereo 44100 Hz file");
    if (!wave) return failures;
    const std::size_t frames = wave->samples.size() / 2, window = 441;   // 10 ms
    const double effectLevel = 0.5 * amplitude / std::sqrt(2.0);   // sound volume x a sine's RMS
    const double musicLevel = 0.8 * amplitude / std::sqrt(2.0);
    int effect = 0, music = 0, firstMusic = -1, lastEffect = -1, lastSound = -1, quietBetween = 0;
    int index = 0;
    for (std::size_t from = 0; from + window <= frames; from += window, ++index) {
        const double left = Rms(*wave, 0, from, from + window);
        const double right = Rms(*wave, 1, from, from + window);
        if (std::abs(left - effectLevel) < 0.05 * effectLevel && right < 0.01 * effectLevel) {
            ++effect;
            lastEffect = index;
        }
        if (std::abs(right - musicLevel) < 0.05 * musicLevel && left < 0.01 * musicLevel) {
            ++music;
            if (firstMusic < 0) firstMusic = index;
        }
        const bool silent = left < 1e-4 && right < 1e-4;
        if (!silent) lastSound = index;
        if (silent && lastEffect >= 0 && firstMusic < 0) ++quietBetween;
    }
    std::fprintf(stderr, "windows %d: effect %d, music %d, quiet between %d, after %d\n", index, effect,
                 music, quietBetween, index - 1 - lastSound);
    check(effect >= 25, "the effect, hard left, at half its level");
    check(music >= 25, "the music at 80 per cent");
    check(quietBetween >= 20, "silence after the effect was stopped");
    check(index - 1 - lastSound >= 20, "silence after the music was stopped, although it loops");
    return failures;
}


// The child is a fresh process: OpenAL Soft reads its configuration once,
// and a device once opened stays open, so neither may happen in this one.
TEST_F(AudioOutputDeathTest, AnEffectAndTheMusicComeOutAtTheirLevelsAndStopWhenAsked) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = root + "/wave";
    const std::string waveFile = folder + "/out.wav";
    WriteFile(folder + "/alsoft.conf", "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n"
                                       "frequency = 44100\n[wave]\nfile = " + waveFile + "\n");
    // Two seconds each, so a stop that did not happen would still be heard.
    const double amplitude = 0.5;
    WriteFile(Resources() + "data/sound/beep.wav", ToneWav(2.0, amplitude));
    WriteFile(Resources() + "data/music/theme.wav", ToneWav(2.0, amplitude, 2, {1}));

    ::setenv("ALSOFT_CONF", (folder + "/alsoft.conf").c_str(), 1);
    ::unsetenv("ALSOFT_DRIVERS");
    EXPECT_EXIT(std::exit(PlayAndListen(waveFile, amplitude)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
