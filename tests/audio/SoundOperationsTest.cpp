// The application object's sound side: the one effect player, the
// switches and volumes and what they save, the driver choice, speech and
// the Escape click.
#include <functional>

#include "AudioFixture.h"
#include "audio/AudioHelpers.h"
#include "audio/TGameSound.h"

namespace {

using audiotest::AudioTest;
using audiotest::FatalOf;
using audiotest::Silent;

// A silent channel that remembers every level it was given.
class LevelLog : public platform::SilentChannel {
public:
    int SetVolume(float volume) override {
        // Logs the level before passing it on, so brief levels that the next call overwrites can
        // still be checked.
        levels.push_back(volume);
        return SilentChannel::SetVolume(volume);
    }
    std::vector<float> levels;
};

class SoundOperationsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // One effect object is shared by the whole test. Its volume and pitch are changed by plays
        // and by the tests, so a test that depends on them sets them first.
        effect = TGameSound::Create(Game->SoundPath + u"tone.wav", 0);
    }
    std::shared_ptr<TGameSound> effect;
};

TEST_F(SoundOperationsTest, TheEffectPlayerAppliesSwitchVolumeFadePanAndRate) {
    struct Case {
        const char* what;
        int sound;
        int soundVolume;
        float volume, pitch, pan;
        float fadeRatio;  // < 0: no fade running
        bool plays;
        float level;
    };
    // The channel level is the sound volume as a fraction, times the effect's volume, times the
    // fade ratio while a fade runs: 0.5 * 1.0 * 0.5 = 0.25 in the second row.
    const Case cases[] = {
        {"volume times the effect's level", 1, 50, 1.0f, 1.0f, 0.0f, -1.0f, true, 0.5f},
        {"a running screen fade scales it", 1, 50, 1.0f, 1.0f, 0.0f, 0.5f, true, 0.25f},
        {"pan and rate reach the channel", 1, 100, 0.8f, 1.5f, -0.5f, -1.0f, true, 0.8f},
        {"with sound off nothing starts", 0, 100, 1.0f, 1.0f, 0.0f, -1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game->Sound = c.sound;
        Game->SoundSetVolume(c.soundVolume, 0);
        effect->volume = c.volume;
        effect->pitch = c.pitch;
        // The ratio counts only while Active is 1. The rows without a fade leave it at -1, which
        // would give a negative level if it were used.
        Game->GameFade->Active = c.fadeRatio >= 0.0f ? 1 : 0;
        Game->GameFade->Ratio = c.fadeRatio;
        std::shared_ptr<platform::Channel> slot = platform::ActiveAudio().AllocChannel();
        const auto before = slot;
        // The result is 0 whether or not anything starts, so a caller cannot learn from it that
        // sound is off.
        EXPECT_EQ(Game->GameSoundPlay(slot, effect, c.pan), 0);
        auto* channel = Silent(slot);
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->Playing(), c.plays ? 1 : 0);
        if (!c.plays) {
            EXPECT_EQ(channel->CurrentSound(), nullptr);
            continue;
        }
        EXPECT_EQ(channel->CurrentSound(), effect->sound);
        EXPECT_FLOAT_EQ(channel->Volume(), c.level);
        EXPECT_FLOAT_EQ(channel->Pan(), c.pan);
        EXPECT_FLOAT_EQ(channel->Rate(), c.pitch);
    }
    // The fade belongs to the shared game object and would scale the levels logged below.
    Game->GameFade->Active = 0;

    // A playing channel is turned down before the new effect takes it over.
    Game->Sound = 1;
    effect->volume = 1.0f;
    auto log = std::make_shared<LevelLog>();
    std::shared_ptr<platform::Channel> slot = log;
    Game->GameSoundPlay(slot, effect, 0.0f);
    Game->GameSoundPlay(slot, effect, 0.0f);
    // The first start finds the channel idle and sets 1.0 directly. The second finds it playing,
    // drops it to 0.1 and then sets 1.0 for the new start. The full level comes from the sound
    // volume of 100 left by the last row.
    EXPECT_EQ(log->levels, (std::vector<float>{1.0f, 0.1f, 1.0f}));
    // No channel in the slot: nothing plays and none is made.
    std::shared_ptr<platform::Channel> none;
    EXPECT_EQ(Game->GameSoundPlay(none, effect, 0.0f), 0);
    EXPECT_FALSE(none);
}

TEST_F(SoundOperationsTest, AnEffectStartedDuringAFadeIsRebalancedWithoutIt) {
    Game->SoundSetVolume(50, 0);
    Game->GameFade->Active = 1;
    Game->GameFade->Ratio = 0.5f;
    auto first = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(first->Channel->Volume(), 0.25f);
    Game->GameFade->Active = 0;
    // Starting any effect works out the levels of the pool again. With the fade over, the first
    // effect rises from 0.5 * 0.5 = 0.25 to 0.5.
    Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(first->Channel->Volume(), 0.5f);
}

TEST_F(SoundOperationsTest, SoundOffStillAdvancesThePool) {
    Game->SoundOff();
    auto used = Game->Channels->PlayGameSound(effect, nullptr, 0.5f, 0.0f);
    // The first effect lands on position 2, and the next one on 3, because the place moves on even
    // when nothing is heard.
    EXPECT_EQ(Position(used), 2);
    EXPECT_EQ(Game->Channels->Current, used);
    EXPECT_FLOAT_EQ(effect->volume, 0.5f);
    EXPECT_EQ(used->Channel->Playing(), 0);
    Game->SoundOn();
    EXPECT_EQ(Position(Game->Channels->PlayGameSound(effect, nullptr, 0.5f, 0.0f)), 3);
}

TEST_F(SoundOperationsTest, SwitchesAndVolumesSaveOnlyWhenTheySay) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> act;
        std::function<int()> value;
        int expected;
        const char* line;   // in the settings file, or "" when nothing is written
        bool marker;
    };
    auto& g = *Game;
    // Results are held to 0 to 100: 10 - 30 gives 0 and 90 + 15 gives 100. Adding 2147483647 to 90
    // would not fit in an int, yet it must also end at 100. The set calls write the file only when
    // their last argument is 1, while the change and toggle calls always do. Music is switched off
    // with MusicRestart at 0 because a waiting track would refuse it. In the driver rows the file
    // is written either way, and the flag decides only whether the marker appears.
    const Case cases[] = {
        {"sound volume above 100, not saved", [] {}, [&] { g.SoundSetVolume(150, 0); },
         [&] { return g.SoundVolume; }, 100, "", false},
        {"sound volume saved", [] {}, [&] { g.SoundSetVolume(30, 1); }, [&] { return g.SoundVolume; }, 30,
         "SOUND VOLUME=30", true},
        {"sound volume lowered past 0", [&] { g.SoundVolume = 10; }, [&] { g.SoundChangeVolume(-30); },
         [&] { return g.SoundVolume; }, 0, "SOUND VOLUME=0", true},
        {"music volume above 100, not saved", [] {}, [&] { g.MusicSetVolume(120, 0); },
         [&] { return g.MusicVolume; }, 100, "", false},
        {"music volume raised past 100", [&] { g.MusicVolume = 90; }, [&] { g.MusicChangeVolume(15); },
         [&] { return g.MusicVolume; }, 100, "MUSIC VOLUME=100", true},
        {"speech volume below 0, not saved", [] {}, [&] { g.SpeechSetVolume(-5, 0); },
         [&] { return g.SpeechVolume; }, 0, "", false},
        {"speech volume changed", [&] { g.SpeechVolume = 50; }, [&] { g.SpeechChangeVolume(20); },
         [&] { return g.SpeechVolume; }, 70, "SPEECH VOLUME=70", true},
        {"a huge change does not overflow", [&] { g.SoundVolume = 90; }, [&] { g.SoundChangeVolume(2147483647); },
         [&] { return g.SoundVolume; }, 100, "SOUND VOLUME=100", true},
        {"sound toggled off", [&] { g.Sound = 1; }, [&] { g.ToggleSound(); }, [&] { return g.Sound; }, 0,
         "SOUND=0", true},
        {"music toggled off while playing", [&] { g.MusicRestart = 0; }, [&] { g.ToggleMusic(); },
         [&] { return g.Music; }, 0, "MUSIC=0", true},
        {"music toggle while paused does nothing", [&] { g.Paused = 1; }, [&] { g.ToggleMusic(); },
         [&] { return g.Music; }, 1, "", false},
        {"plain switches save nothing", [] {},
         [&] {
             g.SoundOff();
             g.SpeechOff();
             g.SpeechOn();
         },
         [&] { return g.Sound; }, 0, "", false},
        {"an unknown driver leaves None and marks the change", [] {},
         [&] { g.ChangeSoundDriver(u"DirectSound", 1); }, [&] { return g.SoundDriver == u"None" ? 1 : 0; }, 1,
         "SOUND DRIVER=None", true},
        {"a driver change always rewrites the file", [] {}, [&] { g.ChangeSoundDriver(u"None", 0); },
         [&] { return g.SoundDriver == u"None" ? 1 : 0; }, 1, "SOUND DRIVER=None", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one game, so switches and pause return to a known state before arrange
        // makes its own changes.
        g.Sound = g.Music = g.Speech = 1;
        g.Paused = 0;
        c.arrange();
        // Files from setup or an earlier case are removed after arrange, so any file found later
        // was written by act.
        ForgetSettingsFiles();
        // Moving the clock on makes LastTime out of date, so the check below passes only if saving
        // really restarts the tick clock.
        services.clock->Advance(1000);
        c.act();
        EXPECT_EQ(c.value(), c.expected);
        const bool written = std::string(c.line) != "";
        EXPECT_EQ(coretest::Exists(SettingsPath()), written);
        EXPECT_EQ(coretest::Exists(MarkerPath()), c.marker);
        if (written) {
            // The line end is part of the search, so the value must match to its last digit and
            // not just begin the same way.
            EXPECT_NE(Settings().find(std::string(c.line) + "\r\n"), std::string::npos) << Settings();
            EXPECT_DOUBLE_EQ(Game->FixedRateLogic->LastTime, static_cast<double>(platform::GetClock().Millisecs()))
                << "the tick clock restarts";
        }
    }
}

TEST_F(SoundOperationsTest, SpeechAndMusicLevelsChangeAtOnceEffectsAtTheNextStart) {
    Game->SpeechSetVolume(40, 0);
    EXPECT_FLOAT_EQ(Game->SpeechChannel->Volume(), 0.4f) << "speech at once";
    // A track's own share of 50 makes a music volume of 80 come out as 0.8 * 0.5 = 0.4.
    Game->CustomMusicVolume = 50;
    Game->MusicSetVolume(80, 0);
    EXPECT_FLOAT_EQ(Game->MusicChannel->Volume(), 0.4f) << "music at once, with the track's own share";
    Game->SoundSetVolume(50, 0);
    auto used = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    // Only the stored volume changes here. The channel keeps 0.5 until the next PlayGameSound
    // applies 0.2 to the whole pool.
    Game->SoundSetVolume(20, 0);
    EXPECT_FLOAT_EQ(used->Channel->Volume(), 0.5f) << "a playing effect keeps its level";
    Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(used->Channel->Volume(), 0.2f) << "until the next effect rebalances the pool";
}

// Start-up picks the first driver from the settings, then always OpenAL.
class DriverProbe : public TQuorvanelGame {
public:
    // Records the request and then runs the real change, so Init goes on as it would without the
    // probe.
    int ChangeSoundDriver(const String& name, int save) override {
        asked.push_back(platform::ToUtf8(name));
        saves.push_back(save);
        return TQuorvanelGame::ChangeSoundDriver(name, save);
    }
    std::vector<std::string> asked;
    std::vector<int> saves;
};

TEST_F(SoundOperationsTest, TheSoundDriverSettingChoosesTheFirstDriverTried) {
    struct Case {
        const char* stored;   // nullptr: no such line
        const char* first;
    };
    // A missing line and a stored "None" both lead to Kettlemix first, so a run that ended on the
    // silent driver does not tie the next one to it. Any other text is tried as it stands, even a
    // name that is not a known driver.
    const Case cases[] = {
        {nullptr, "Kettlemix"}, {"None", "Kettlemix"}, {"Kettlemix", "Kettlemix"},
        {"OpenAL Generic Software", "OpenAL Generic Software"}, {"DirectSound", "DirectSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        auto probe = std::make_shared<DriverProbe>();
        // Game is replaced by the probe before Init, while the typed pointer stays at hand to read
        // what was recorded.
        Game = probe;
        // The data prefix and settings folder must be in place before Init, which reads the driver
        // setting from there.
        Game->DataPrefix = platform::FromUtf8(Resources());
        Game->SetSubPathWrapper(u"Quorvanel Games/Zellomar", 0);
        // The row without a driver still gets a settings file with another line in it, so it tests
        // a missing entry and not a missing file.
        WriteFile(SettingsPath(), c.stored ? std::string("SOUND DRIVER=") + c.stored + "\r\n" : "FADE=1\r\n");
        // Any marker from the fixture's own start-up is removed, so the check after Init shows
        // whether Init wrote one.
        platform::DeleteFile(MarkerPath());
        Game->Init(0, 0);
        // OpenAL is asked for second in every row, also after a first choice that was given by
        // name.
        EXPECT_EQ(probe->asked, (std::vector<std::string>{c.first, "OpenAL"}));
        EXPECT_EQ(probe->saves, (std::vector<int>{0, 0}));
        // No sound device here: the game runs on the silent driver.
        EXPECT_EQ(Game->SoundDriver, u"None");
        // The driver that was finally chosen is written back although both requests carried a save
        // flag of 0.
        EXPECT_NE(Settings().find("SOUND DRIVER=None\r\n"), std::string::npos);
        EXPECT_FALSE(coretest::Exists(MarkerPath()));
        for (const auto& channel : {Game->MusicChannel, Game->SpeechChannel, Game->EscapeChannel})
            EXPECT_TRUE(Silent(channel));
    }
}

TEST_F(SoundOperationsTest, WithoutASoundDeviceEveryOperationStillSucceeds) {
    ASSERT_EQ(Game->SoundDriver, u"None");
    Game->SetEscapeSound(u"tone");
    EXPECT_EQ(Game->EscapeSoundPlay(), 0);
    EXPECT_EQ(Silent(Game->EscapeChannel)->Playing(), 1);
    // The click follows the sound volume, not the music or speech volume.
    EXPECT_FLOAT_EQ(Game->EscapeChannel->Volume(), Game->SoundVolume / 100.0f);
    EXPECT_NE(Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f), nullptr);
    EXPECT_EQ(Game->MusicLoad(u"tune.wav", 1), 0);
    EXPECT_EQ(Game->MusicPlay(1, 0, 0), 0);
    EXPECT_EQ(Game->MusicChannel->Playing(), 1);
    EXPECT_EQ(Game->SpeechPlay(effect, 0), 0);
    EXPECT_EQ(Game->SpeechChannel->Playing(), 1);
    std::shared_ptr<platform::Channel> own;
    EXPECT_EQ(Game->SoundPlay(effect->sound), 0);
    // Takes the empty pointer by reference and fills in the channel it used. It must run before
    // SoundPlaySameChannel, which is given that same channel.
    EXPECT_EQ(Game->SoundPlayReturnChannel(own, effect->sound, 1.2f), 0);
    EXPECT_EQ(Game->SoundPlaySameChannel(own, effect->sound), 0);
    EXPECT_EQ(own->Playing(), 1);
    // SoundStop is called through the derived class, hence the cast from the base pointer.
    auto* q = dynamic_cast<TQuorvanelGame*>(Game.get());
    EXPECT_EQ(q->SoundStop(), 0);
    EXPECT_EQ(Game->Channels->CountPlaying(), 0);
    // SoundStop emptied the effect pool above; StopChannels also ends the music, which was still
    // playing until here.
    EXPECT_EQ(Game->StopChannels(), 0);
    EXPECT_EQ(Game->MusicChannel->Playing(), 0);
    // Kill comes last because the checks above still need the channels.
    EXPECT_EQ(Game->Kill(), 0);
}

TEST_F(SoundOperationsTest, TheEscapeClickIsItsOwnEffectFromTheSoundFolder) {
    Game->SetEscapeSound(u"tone");
    EXPECT_EQ(Game->EscapeSound->name, u"TONE");
    // The click has a channel of its own but obeys the sound switch like any other effect.
    Game->SoundOff();
    Game->EscapeSoundPlay();
    EXPECT_EQ(Game->EscapeChannel->Playing(), 0);
    EXPECT_EQ(FatalOf([] { Game->SetEscapeSound(u"nothere"); }),
              "Error loading sample " + Resources() + "data/sound/nothere.wav");
}

TEST_F(SoundOperationsTest, SpeechStopsIntoAFreshChannelAndAFinishedOneStaysQuiet) {
    Game->SpeechPlay(effect, 0);
    // Keeps hold of the first channel, so its state can still be read after SpeechStop puts
    // another in its place.
    const auto playing = Game->SpeechChannel;
    auto other = TGameSound::Create(Game->SoundPath + u"tone.wav", 0);
    Game->SpeechPlay(other, 0);
    EXPECT_EQ(Silent(playing)->CurrentSound(), effect->sound) << "not interrupted without the flag";
    // A second argument of 1 lets the new speech take over from the one that is playing.
    Game->SpeechPlay(other, 1);
    EXPECT_EQ(Silent(Game->SpeechChannel)->CurrentSound(), other->sound);
    Game->SpeechStop();
    EXPECT_TRUE(Silent(playing)->Stopped());
    EXPECT_NE(Game->SpeechChannel, playing);
    EXPECT_EQ(Game->SpeechChannel->Playing(), 0);

    Game->SpeechPlay(effect, 0);
    Game->SpeechOff();
    // SpeechOn still reports a change with 1, but a speech marked as ended is not resumed. The
    // second call returns 0 because speech is already on.
    Game->SpeechStopped = 1;   // as the window check finds it ended
    EXPECT_EQ(Game->SpeechOn(), 1);
    EXPECT_EQ(Game->SpeechChannel->Playing(), 0);
    EXPECT_EQ(Game->SpeechOn(), 0);
}

TEST(AudioHelpersTest, RangeCheckClampsToAHundred) {
    struct Case {
        int in, out;
    };
    // Each case is taken by value because ccRangeCheck100 changes its argument in place and the
    // check then reads c.in.
    for (auto c : {Case{-5, 0}, Case{150, 100}, Case{0, 0}, Case{100, 100}, Case{42, 42}}) {
        ccRangeCheck100(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

}  // namespace
