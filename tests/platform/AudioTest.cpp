/*
 * Checks sound from encoded bytes to audible output: decoding WAV and Ogg Vorbis, channel state in
 * the silent driver, choosing a driver by name, and playback through OpenAL. Input sounds are
 * generated in memory, so decoded levels and lengths can be compared with known values. The active
 * driver is shared by the whole process, so the tests that select OpenAL by name do it in child
 * processes, and the registry test ends with the silent driver active again. The last test owns
 * its driver directly, lets it write a wave file and measures what was recorded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/OpenALDriver.h"
#include "SoundFixture.h"

using namespace platform;
using namespace soundfixture;

namespace {

// One second of a 441 Hz sine at 44100 Hz. A period is exactly 100 samples and the second holds
// 441 of them, so a looped tone joins its own start without a click.
std::shared_ptr<Sound> Tone(double amplitude, bool looped) {
    auto sound = std::make_shared<Sound>();
    sound->rate = 44100;
    sound->channels = 1;
    sound->looped = looped;
    for (int i = 0; i < 44100; ++i) {
        // Scaling by 32767 keeps amplitudes up to 1 inside the 16-bit range; 0.5 peaks at about
        // 16384.
        sound->samples.push_back(static_cast<int16_t>(std::lround(32767 * amplitude * std::sin(2 * kPi * 441 * i / 44100.0))));
    }
    return sound;
}

// A channel of some other driver, to see that a driver silences it before
// putting a channel of its own in its place.
class ForeignChannel : public Channel {
public:
    // Counts the calls, so a test can tell one stop from none or several.
    int Stop() override {
        ++stops;
        return 0;
    }
    int stops = 0;
};

}  // namespace

// Unsigned 8-bit samples are centred on 0x80 and widened by 256: 0xFF gives 127 * 256 = 32512 and
// 0x00 gives -128 * 256 = -32768. Floats are scaled to the 16-bit range, so 0.5 becomes about
// 16384. Rate and channel count pass through without resampling or mixing.
TEST(AudioDecode, WavSamplesBecomeSigned16BitAtTheirOwnRateAndChannels) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int rate, channels;
        std::vector<int16_t> samples;
    };
    const Case cases[] = {
        {"8-bit unsigned mono", MakeWav(1, 1, 11025, 8, {0x80, 0xFF, 0x00, 0xC0}), 11025, 1, {0, 32512, -32768, 16384}},
        {"16-bit stereo", MakeWav(1, 2, 22050, 16, Le16({1000, -1000, 32767, -32768})), 22050, 2,
         {1000, -1000, 32767, -32768}},
        {"32-bit float mono", MakeWav(3, 1, 48000, 32, LeFloat({0.5f, -0.25f, 0.0f})), 48000, 1, {16384, -8192, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sound = DecodeWav(c.file);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->SampleRate(), c.rate);
        EXPECT_EQ(sound->Channels(), c.channels);
        ASSERT_EQ(sound->Samples().size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            // A difference of one leaves room for scaling floats by 32767 or by 32768.
            EXPECT_NEAR(sound->Samples()[i], c.samples[i], 1) << "sample " << i;
        }
        // Samples are interleaved, so the length divides by the channels too: the stereo case has
        // 4 samples but only 2 frames.
        EXPECT_DOUBLE_EQ(sound->Seconds(), static_cast<double>(c.samples.size()) / c.channels / c.rate);
    }
}

// The codec is lossy, so the level is compared as an RMS and not sample by sample: a sine of
// amplitude 0.5 has 0.5 / sqrt(2), about 0.354. The number of frames must still match exactly,
// with no padding left from the codec's blocks.
TEST(AudioDecode, OggVorbisDecodesWholeWithItsLengthAndLevelPerChannel) {
    // Stereo with a tone on the left only, so mixed-up channels show.
    const int rate = 44100, frames = 22050;
    std::vector<float> input;
    for (int f = 0; f < frames; ++f) {
        input.push_back(static_cast<float>(0.5 * std::sin(2 * kPi * 440 * f / rate)));
        input.push_back(0.0f);
    }
    auto sound = DecodeOgg(EncodeOgg(input, 2, rate));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->SampleRate(), rate);
    EXPECT_EQ(sound->Channels(), 2);
    ASSERT_EQ(sound->Samples().size(), static_cast<std::size_t>(frames) * 2);
    EXPECT_NEAR(sound->Seconds(), 0.5, 1e-9);
    // Leaves out 1000 frames at each end, where the tone starts and stops abruptly.
    EXPECT_NEAR(Rms(sound->Samples(), 2, 0, 1000, frames - 1000), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_LT(Rms(sound->Samples(), 2, 1, 1000, frames - 1000), 0.01);
}

// The driver gets bytes and flags but no file name, so only the content can tell the formats
// apart. Content that neither decoder accepts gives a null sound.
TEST(AudioDecode, LoadSoundPicksTheDecoderByContentAndKeepsTheLoopFlag) {
    SilentAudioDriver driver;
    const auto wav = MakeWav(1, 1, 8000, 16, Le16({1, 2, 3}));
    const auto ogg = EncodeOgg(std::vector<float>(4000, 0.0f), 1, 8000);

    auto looped = driver.LoadSound(wav, SOUND_LOOP);
    ASSERT_TRUE(looped);
    EXPECT_TRUE(looped->Looped());
    auto once = driver.LoadSound(ogg, 0);
    ASSERT_TRUE(once);
    EXPECT_FALSE(once->Looped());
    EXPECT_EQ(once->Samples().size(), 4000u);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Both cuts keep the format's opening signature, so these reach past the recognition of the
    // format. 16 bytes end inside the WAV header, and 30 bytes end just after the 27 fixed bytes
    // of an Ogg page header.
    std::vector<uint8_t> brokenWav(wav.begin(), wav.begin() + 16);
    std::vector<uint8_t> brokenOgg(ogg.begin(), ogg.begin() + 30);
    const Case rejects[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"WAV cut inside its header", brokenWav},
        {"Ogg cut inside its first page", brokenOgg},
    };
    for (const auto& c : rejects) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(driver.LoadSound(c.bytes, 0));
    }
}

// Nothing is heard here, so a channel's state is all there is to check. The steps share one
// channel, and each starts from the state the previous one left.
TEST(AudioSilent, ChannelsKeepTheirStateAndPlayOnlyWhileResumed) {
    SilentAudioDriver driver;
    auto sound = std::make_shared<Sound>();
    sound->samples.assign(441, 0);

    // Lifting the pause is not enough to play: the channel also needs a sound.
    auto idle = driver.AllocChannel();
    idle->SetPaused(0);
    EXPECT_EQ(idle->Playing(), 0) << "an empty channel has nothing to play";

    auto channel = driver.CueSound(sound, nullptr);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->Playing(), 0) << "a cued sound waits at its start";
    EXPECT_EQ(channel->DriverKind(), "None");

    struct Step {
        const char* what;
        std::function<void()> act;
        int playing;
    };
    // Stop is final where a pause is not: lifting the pause afterwards does not bring the sound
    // back, and it has to be cued or played again. The last two steps ignore the returned channel
    // and go on checking the old one, so the driver has to reuse the channel it is given.
    const Step steps[] = {
        {"resume", [&] { driver.ResumeChannel(*channel); }, 1},
        {"pause", [&] { channel->SetPaused(1); }, 0},
        {"resume again", [&] { channel->SetPaused(0); }, 1},
        {"stop", [&] { channel->Stop(); }, 0},
        {"resume after stop", [&] { channel->SetPaused(0); }, 0},
        {"cue anew", [&] { driver.CueSound(sound, channel); }, 0},
        {"play", [&] { driver.PlaySound(sound, channel); }, 1},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(channel->Playing(), s.playing) << s.what;
    }

    channel->SetVolume(0.25f);
    channel->SetPan(-0.5f);
    channel->SetRate(1.5f);
    // The getters belong to the silent channel, not to the base class. A cast to a reference
    // throws if the channel is of another type, which fails the test.
    auto& silent = dynamic_cast<SilentChannel&>(*channel);
    EXPECT_FLOAT_EQ(silent.Volume(), 0.25f);
    EXPECT_FLOAT_EQ(silent.Pan(), -0.5f);
    EXPECT_FLOAT_EQ(silent.Rate(), 1.5f);
    EXPECT_EQ(silent.CurrentSound(), sound);
}

// A driver cannot play through a channel of another kind. It has to stop that one once, so that
// its sound does not run on, and return a new channel; callers must therefore keep the returned
// channel and not the one they passed in.
TEST(AudioSilent, CueingIntoAnotherDriversChannelSilencesItAndUsesANewOne) {
    SilentAudioDriver driver;
    auto foreign = std::make_shared<ForeignChannel>();
    auto channel = driver.PlaySound(std::make_shared<Sound>(), foreign);
    ASSERT_TRUE(channel);
    EXPECT_NE(channel, foreign);
    EXPECT_EQ(foreign->stops, 1);
    EXPECT_EQ(channel->Playing(), 1);
}

// Names are matched exactly, so "openal" is unknown although "OpenAL" exists. Asking whether a
// driver exists does not select it, and a failed selection leaves the current driver in place.
TEST(AudioRegistry, UnavailableNamesFailAndLeaveTheActiveDriver) {
    EXPECT_EQ(ActiveAudio().Name(), "None");
    struct Case {
        const char* name;
        bool exists;
    };
    const Case cases[] = {
        {"OpenAL", true},          {"OpenAL Generic Software", true}, {"Kettlemix", true},
        {"None", true},            {"DirectSound", false},            {"openal", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AudioDriverExists(c.name), c.exists);
    }
    for (const char* name : {"DirectSound", "openal", "Sonvane", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SetAudioDriver(name));
        EXPECT_EQ(ActiveAudio().Name(), "None");
    }

    auto installed = std::make_unique<SilentAudioDriver>();
    // Taken before the move empties the pointer, so the test can compare the driver itself and not
    // just its name, which the default silent driver shares.
    AudioDriver* raw = installed.get();
    InstallAudioDriver(std::move(installed));
    EXPECT_EQ(&ActiveAudio(), raw);
    EXPECT_FALSE(SetAudioDriver("DirectSound"));
    EXPECT_EQ(&ActiveAudio(), raw);
    // Installing null brings back a silent driver, so there is still an active driver to call.
    InstallAudioDriver(nullptr);
    EXPECT_EQ(ActiveAudio().Name(), "None");
    EXPECT_NE(&ActiveAudio(), raw);
}

// The device stays open for the rest of the process once selected, so these
// run in a child process of their own with its own OpenAL configuration.
TEST(AudioRegistryDeathTest, OpenALNamesShareOneDeviceAndAFailedOpenKeepsSilence) {
    // In this style the child runs the test program afresh instead of continuing a fork, so it
    // does not inherit an audio library or mixer threads that are already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failed gtest checks in the child would not reach the parent, so the child counts its
    // failures, names them on stderr and exits with the count; 0 means that every check held. The
    // tone is looped so that it is still playing after the switch from Kettlemix to OpenAL, which
    // shows that both names use one device.
    EXPECT_EXIT(
        {
            const std::string folder = MakeTempFolder();
            ConfigureWaveOutput(folder, folder + "/out.wav");
            int failures = 0;
            auto check = [&](bool ok, const char* what) {
                if (!ok) {
                    std::fprintf(stderr, "failed: %s\n", what);
                    ++failures;
                }
            };
            check(SetAudioDriver("Kettlemix"), "Kettlemix selects OpenAL Soft");
            check(ActiveAudio().Name() == "Kettlemix", "the driver reports the name it was chosen by");
            auto channel = ActiveAudio().PlaySound(Tone(0.1, true));
            check(channel && channel->DriverKind() == "OpenAL", "its channels belong to OpenAL");
            check(channel && channel->Playing() == 1, "a played tone plays");
            check(SetAudioDriver("OpenAL"), "OpenAL selects the same device");
            check(channel && channel->Playing() == 1, "channels survive the switch");
            check(!SetAudioDriver("DirectSound"), "DirectSound fails");
            check(ActiveAudio().Name() == "OpenAL", "a failed switch keeps the driver");
            std::filesystem::remove_all(folder);
            std::exit(failures);   // the process ends with the device still open
        },
        ::testing::ExitedWithCode(0), "");

    // With the device refused, both OpenAL names fail and the silent driver stays active. Playing
    // still returns a channel that reports itself as playing, so callers need no special case for
    // a machine without sound.
    EXPECT_EXIT(
        {
            // A wave file that cannot be created: no device opens.
            const std::string folder = MakeTempFolder();
            ConfigureWaveOutput(folder, folder + "/no/such/folder/out.wav");
            int failures = 0;
            if (SetAudioDriver("OpenAL")) ++failures;
            if (SetAudioDriver("OpenAL Generic Software")) ++failures;
            if (ActiveAudio().Name() != "None") ++failures;
            auto channel = ActiveAudio().PlaySound(Tone(0.1, false));
            if (!channel || channel->Playing() != 1) ++failures;
            std::filesystem::remove_all(folder);
            std::exit(failures);
        },
        ::testing::ExitedWithCode(0), "");
}

// The one test that waits in real time: the mixer writes the wave file at
// the pace of a sound card.
TEST(AudioOpenAL, ATonePlaysAtItsLevelFollowsThePanAndStopsWhenAsked) {
    const std::string folder = MakeTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string waveFile = folder + "/out.wav";
    // Has to come before the driver is created, because the output is chosen when the device
    // opens.
    ConfigureWaveOutput(folder, waveFile);

    const double amplitude = 0.5;
    {
        auto driver = OpenALDriver::Create("OpenAL");
        ASSERT_TRUE(driver) << "OpenAL Soft could not open its wave output";
        std::vector<int16_t> pcm = Tone(amplitude, true)->Samples();
        // Wrapped as a WAV file so that the samples take the whole way through LoadSound, decoder
        // included.
        std::vector<uint8_t> wav = MakeWav(1, 1, 44100, 16, Le16(pcm));
        auto sound = driver->LoadSound(wav, SOUND_LOOP);
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->Samples().empty()) << "the library's buffer holds them, and plays them below";
        EXPECT_NEAR(sound->Seconds(), static_cast<double>(pcm.size()) / 44100, 1e-9);

        auto channel = driver->CueSound(sound, nullptr);
        EXPECT_EQ(channel->DriverKind(), "OpenAL");
        EXPECT_EQ(channel->Playing(), 0) << "a cued sound waits at its start";
        channel->SetVolume(0.5f);
        // Set while the sound still waits at its start, so the first recorded part has this volume
        // and pan from its beginning.
        channel->SetPan(-1.0f);
        driver->ResumeChannel(*channel);
        EXPECT_EQ(channel->Playing(), 1);
        Wait(300);
        // Changing the pan just before the pause splits the recording into a part hard on the left
        // and a part leaning right, which the window counts below tell apart.
        channel->SetPan(0.5f);
        channel->SetPaused(1);
        EXPECT_EQ(channel->Playing(), 0) << "a paused channel is not playing";
        channel->SetPaused(0);
        Wait(300);
        channel->Stop();
        EXPECT_EQ(channel->Playing(), 0);
        // A stopped channel must not be revived by lifting a pause; the wait that follows records
        // the silence that proves it.
        channel->SetPaused(0);
        EXPECT_EQ(channel->Playing(), 0) << "a stopped channel stays stopped";
        Wait(250);
    }   // the last owner closes the device, which completes the file

    auto wave = ReadWaveFile(waveFile);
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->channels, 2);
    ASSERT_EQ(wave->rate, 44100);
    const std::size_t frames = wave->samples.size() / 2, window = 441;   // 10 ms
    // 0.5 * 0.5 / sqrt(2) is about 0.177, the level of one side when the pan sends everything
    // there.
    const double expected = 0.5 * amplitude / std::sqrt(2.0);   // volume times a sine's RMS
    // Counts of 10 ms windows. Each 300 ms part yields about 30 of them and the final 250 ms about
    // 25, so the limits of 20, 20 and 15 leave room for delays in starting, mixing and stopping.
    int leftOnly = 0, rightOfCentre = 0, silentAtEnd = 0;
    bool heard = false;
    for (std::size_t from = 0; from + window <= frames; from += window) {
        const double left = Rms(wave->samples, 2, 0, from, from + window);
        const double right = Rms(wave->samples, 2, 1, from, from + window);
        const bool silent = left < 1e-4 && right < 1e-4;
        // A window holds 4.41 periods of the tone, so its RMS shifts by up to about 2 per cent
        // with the phase; the 5 per cent margin covers that.
        if (std::abs(left - expected) < 0.05 * expected && right < 0.01 * expected) ++leftOnly;
        // Half way to the right: louder on the right, yet still heard on the left.
        if (right > 0.5 * expected && left > 0.1 * right && left < 0.5 * right) ++rightOfCentre;
        // Sound sets the count back to zero, so the pause in the middle does not add to it and
        // only the last unbroken run of silence remains. Silence before the tone starts is not
        // counted at all.
        if (!silent) {
            heard = true;
            silentAtEnd = 0;
        } else if (heard) {
            ++silentAtEnd;
        }
    }
    EXPECT_GE(leftOnly, 20) << "hard left at half volume: full level on the left, none on the right";
    EXPECT_GE(rightOfCentre, 20) << "a pan of 0.5 leans right without leaving the left silent";
    EXPECT_GE(silentAtEnd, 15) << "silence after Stop, although the tone loops";
    std::filesystem::remove_all(folder);
}
