// The music track: its level through fade-in and fade-out tick by tick,
// the track's own share of the volume, and the on/off switch.
#include <functional>

#include "AudioFixture.h"
#include "platform/StreamedSound.h"

namespace {

using audiotest::AudioTest;
using audiotest::FatalOf;
using audiotest::Silent;

// Drives the shared Game object's music calls and reads the outcome off the music channel and the
// game's music fields. Tests that tick call Run first, which puts a game on screen, then Tick,
// which moves the headless clock one step and runs the logic loop, so a level depends on the
// number of ticks and not on real time. Tests of the switch and of the volume share call load,
// play, off and on directly. MusicRestart links those calls: it is 1 while a track still waits to
// start and 0 once MusicPlay has started it.
class MusicTest : public AudioTest {
protected:
    // The frame loop running, one 5 ms tick per frame.
    void Run() {
        screen = RunningGame();
        Game->ChannelsCreate(16);
    }
    // One logic tick measured from the headless clock (no drawing, so no
    // frame sleep adds to the time).
    void Tick() {
        services.clock->Advance(5);
        // A failed ASSERT only returns from Tick. The calling test carries on, so its later level
        // checks can fail as a consequence.
        ASSERT_NE(Game->MainLogicLoop(), -1);
        // The fades move by Delta each tick, so the tick counts in the tests hold only while one
        // tick gives a Delta of 1.
        ASSERT_FLOAT_EQ(Delta, 1.0f);
    }
    float Level() const { return Game->MusicChannel->Volume(); }
    std::shared_ptr<coretest::ProbeScreen> screen;
};

TEST_F(MusicTest, FadeInRisesATenthATickFromJustAboveSilence) {
    Run();
    // 50 ms at 5 ms a tick makes a fade of 10 ticks.
    Game->MusicFadeIn = 50.0f;
    Game->MusicSetVolume(80, 0);
    Game->MusicLoad(u"tune.wav", 1);
    Game->MusicPlay(1, 0, 0);
    EXPECT_TRUE(Game->MusicSample->Looped());
    EXPECT_EQ(Game->MusicChannel->Playing(), 1);
    // The track starts at 2% of its level and not at zero: 0.02 * 0.8 = 0.016.
    EXPECT_NEAR(Level(), 0.02f * 0.8f, 1e-5);
    struct Step {
        int tick;
        float ratio;
    };
    // Each tick adds 0.1 to the starting 0.02, so tick 9 stands at 0.92. Tick 10 would reach 1.02
    // and is held at 1, where later ticks leave it.
    const Step steps[] = {{1, 0.12f}, {2, 0.22f}, {5, 0.52f}, {9, 0.92f}, {10, 1.0f}, {11, 1.0f}, {20, 1.0f}};
    int done = 0;
    for (const Step& s : steps) {
        // The tick numbers count from the start of the track, so only the ticks since the previous
        // row are run.
        while (done < s.tick) {
            Tick();
            ++done;
        }
        EXPECT_NEAR(Level(), s.ratio * 0.8f, 1e-4) << "tick " << s.tick;
    }
    EXPECT_FLOAT_EQ(Game->MusicFadeInCounter, 0.0f);
}

TEST_F(MusicTest, WithoutAFadeInTheTrackStartsAtItsLevelAtOnce) {
    Run();
    Game->MusicFadeIn = 0.0f;   // as start-up sets it
    Game->MusicSetVolume(50, 0);
    Game->MusicLoad(u"tune.wav", 1);
    Game->MusicPlay(1, 0, 0);
    EXPECT_FLOAT_EQ(Level(), 0.5f);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_FLOAT_EQ(Level(), 0.5f);
    // Without a fade-in the counter sits below 0, whereas a finished fade leaves it at exactly 0.
    EXPECT_LT(Game->MusicFadeInCounter, 0.0f);
}

TEST_F(MusicTest, FadeInWaitsOutItsDelay) {
    Run();
    Game->MusicFadeIn = 50.0f;
    Game->MusicLoad(u"tune.wav", 1);
    Game->MusicPlay(1, 0, 0);
    struct Case {
        float delay;
        float counterAfterTwoTicks;
    };
    // A delay that lands on 0 holds that tick; one that overshoots goes on.
    const Case cases[] = {{2.0f, 9.8f}, {1.5f, 8.8f}, {0.0f, 7.8f}};
    for (const Case& c : cases) {
        // Counter and delay are set by hand so that every row starts from the same point. With a
        // delay of 1.5 the first tick leaves 0.5 and the second uses it up and still takes one
        // step, giving 8.8. With 2 the second tick lands on 0 and takes no step.
        Game->MusicFadeInCounter = 9.8f;
        Game->MusicFadeInDelay = c.delay;
        Tick();
        Tick();
        EXPECT_NEAR(Game->MusicFadeInCounter, c.counterAfterTwoTicks, 1e-4) << "delay " << c.delay;
        EXPECT_FLOAT_EQ(Game->MusicFadeInDelay, 0.0f);
    }
}

TEST_F(MusicTest, FadeOutFallsToSilenceAndTheTrackPlaysOn) {
    Run();
    Game->MusicSetVolume(60, 0);
    Game->MusicLoad(u"tune.wav", 1);
    Game->MusicPlay(0, 0, 0);
    Game->MusicFadeOutSet(50);
    EXPECT_FLOAT_EQ(Game->MusicFadeOutCounter, 10.0f);
    // The counter starts at 10 and loses 1 a tick, so the level is the remaining tenths of 0.6:
    // after tick 4 it is 0.6 * 0.6 = 0.36. Tick 12 checks that the level does not go below zero.
    const std::pair<int, float> steps[] = {{1, 0.9f}, {4, 0.6f}, {9, 0.1f}, {10, 0.0f}, {12, 0.0f}};
    int done = 0;
    for (const auto& [tick, remaining] : steps) {
        while (done < tick) {
            Tick();
            ++done;
        }
        EXPECT_NEAR(Level(), remaining * 0.6f, 1e-5) << "tick " << tick;
    }
    // Reaching silence does not stop the channel.
    EXPECT_EQ(Game->MusicChannel->Playing(), 1);
}

TEST_F(MusicTest, PausingStopsTheFadeTicks) {
    Run();
    Game->MusicLoad(u"tune.wav", 1);
    Game->MusicPlay(0, 0, 0);
    Game->MusicFadeOutSet(50);
    Tick();
    const float counter = Game->MusicFadeOutCounter;
    // MainLogicLoop still runs while paused and Tick's own checks still hold; only the fade
    // counter stands still.
    Game->Paused = 1;
    Tick();
    EXPECT_FLOAT_EQ(Game->MusicFadeOutCounter, counter);
}

TEST_F(MusicTest, ATrackCanPlayAtAShareOfTheMusicVolume) {
    struct Case {
        int volume, custom, silent;
        int expected;
        float level;
    };
    // The track's share is a percentage of the music volume, and a fraction is dropped: 33 at 50%
    // is 16.5 and becomes 16. A share of 0 means the whole volume, not silence. The silent flag
    // brings the channel to 0 while GetMusicVolume still reports 70.
    const Case cases[] = {
        {80, 50, 0, 40, 0.4f}, {33, 50, 0, 16, 0.16f}, {50, 0, 0, 50, 0.5f}, {100, 100, 0, 100, 1.0f},
        {70, 0, 1, 70, 0.0f},
    };
    // With no fade-in the full level can be read straight after MusicPlay.
    Game->MusicFadeIn = 0.0f;
    Game->MusicLoad(u"tune.wav", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " at " << c.custom << "%" << (c.silent ? ", silent" : ""));
        Game->MusicSetVolume(c.volume, 0);
        Game->MusicPlay(1, c.custom, c.silent);
        EXPECT_EQ(Game->GetMusicVolume(), c.expected);
        EXPECT_FLOAT_EQ(Level(), c.level);
        EXPECT_EQ(Game->MusicChannel->Playing(), 1);
        EXPECT_EQ(Game->MusicRestart, 0);
    }
}

TEST_F(MusicTest, TheSwitchPausesResumesOrRestartsTheTrack) {
    struct Case {
        const char* what;
        std::function<void()> steps;
        int music, restart;
        bool playing;
        bool sameSample;   // the sample first loaded is still the one cued
    };
    auto& g = *Game;
    std::shared_ptr<platform::Sound> first;
    // Remembers the sample it loaded, so that the end of each case can tell a resumed track from
    // one that was loaded again.
    auto loadAndPlay = [&](int loop) {
        g.MusicLoad(u"tune.wav", loop);
        first = g.MusicSample;
        g.MusicPlay(1, 0, 0);
    };
    const Case cases[] = {
        {"off right after a load keeps music on", [&] {
             g.MusicLoad(u"tune.wav", 1);
             first = g.MusicSample;
             // Switching off is refused, with result 0, while a loaded track has not yet been
             // played.
             EXPECT_EQ(g.MusicOff(), 0);
         }, 1, 1, false, true},
        {"off pauses a playing track", [&] {
             loadAndPlay(1);
             EXPECT_EQ(g.MusicOff(), 1);
         }, 0, 0, false, true},
        {"on resumes a looping track where it was", [&] {
             loadAndPlay(1);
             g.MusicOff();
             EXPECT_EQ(g.MusicOn(), 1);
         }, 1, 0, true, true},
        {"on leaves a one-shot track that had ended", [&] {
             loadAndPlay(0);
             g.MusicOff();
             // Set by hand to stand for a track that ran out. MusicOn then turns music on but does
             // not resume the channel.
             g.MusicStopped = 1;
             EXPECT_EQ(g.MusicOn(), 1);
         }, 1, 0, false, true},
        {"on when already on changes nothing", [&] {
             loadAndPlay(1);
             EXPECT_EQ(g.MusicOn(), 0);
         }, 1, 0, true, true},
        {"a track asked for while off plays when music comes on", [&] {
             loadAndPlay(1);
             g.MusicOff();
             // While music is off, load and play only record the request. MusicOn does the real
             // load, which is why the sample is no longer the first one.
             g.MusicLoad(u"tune.wav", 1);
             g.MusicPlay(1, 0, 0);
             EXPECT_EQ(g.MusicOn(), 1);
         }, 1, 0, true, false},
        {"a stop while off restarts the track from its start when music comes on", [&] {
             loadAndPlay(1);
             g.MusicOff();
             // The stop gives up the paused position, so MusicOn has to load the track afresh and
             // cannot resume it.
             g.MusicStop();
             g.MusicOn();
         }, 1, 0, true, false},
        {"on after the track was cleared loads nothing", [&] {
             loadAndPlay(1);
             g.MusicOff();
             // Once the track is cleared there is no file to load, so MusicOn changes the switch
             // alone and the restart flag stays set.
             g.MusicNone();
             EXPECT_EQ(g.MusicOn(), 1);
         }, 1, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one Game, so the switch, flags, names and sample go back to a known
        // state first. The fresh channel keeps a track left playing or paused by one case out of
        // the next one's Playing check.
        g.Music = 1;
        g.MusicRestart = 1;
        g.MusicStopped = 0;
        g.MusicSample.reset();
        g.MusicFileName = g.MusicName = u"none";
        g.MusicChannel = platform::ActiveAudio().AllocChannel();
        c.steps();
        EXPECT_EQ(g.Music, c.music);
        EXPECT_EQ(g.MusicRestart, c.restart);
        EXPECT_EQ(g.MusicChannel->Playing(), c.playing ? 1 : 0);
        EXPECT_EQ(g.MusicSample == first, c.sameSample);
    }
}

TEST_F(MusicTest, ALoadWhileOffOnlyRecordsTheTrack) {
    Game->MusicOff();
    // MusicOff is refused while the restart flag is 1, so the flag is cleared before the second
    // call. The ASSERT confirms that music is off before the load.
    Game->MusicRestart = 0;
    Game->MusicOff();
    ASSERT_EQ(Game->Music, 0);
    Game->MusicLoad(u"missing.ogg", 0);
    EXPECT_EQ(Game->MusicSample, nullptr) << "nothing is read while music is off";
    EXPECT_EQ(Game->MusicFileName, u"missing.ogg");
    EXPECT_EQ(Game->MusicLooped, 0);
    Game->MusicPlay(1, 0, 0);
    // MusicPlay takes over the recorded file name and raises the restart flag. The missing file
    // goes unnoticed until MusicOn tries to open it.
    EXPECT_EQ(Game->MusicName, u"missing.ogg");
    EXPECT_EQ(Game->MusicRestart, 1);
    EXPECT_EQ(FatalOf([] { Game->MusicOn(); }),
              "Error loading sample " + Resources() + "data/music/missing.ogg");
}

// The title music as the game ships it: kept as its Ogg Vorbis bytes and
// decoded while it plays, the same track through every operation.
TEST_F(MusicTest, TheOggTrackStaysCompressedThroughLoadPlayAndTheSwitch) {
    const auto shipped = platform::ReadWholeFile(std::string(ZM_RESOURCES_DIR) + "/data/music/music.ogg");
    ASSERT_TRUE(shipped);
    WriteFile(Resources() + "data/music/music.ogg", std::string(shipped->begin(), shipped->end()));
    Run();
    Game->MusicFadeIn = 0.0f;
    Game->MusicSetVolume(50, 0);
    Game->MusicLoad(u"music.ogg", 1);
    auto streamed = std::dynamic_pointer_cast<platform::StreamedSound>(Game->MusicSample);
    ASSERT_TRUE(streamed);
    // No decoded samples are held, which is what keeps a long track small in memory.
    EXPECT_TRUE(streamed->Samples().empty());
    EXPECT_EQ(streamed->Bytes().size(), shipped->size()) << "held once, as the file's bytes";
    EXPECT_TRUE(streamed->Looped());
    Game->MusicPlay(1, 0, 0);
    EXPECT_EQ(Silent(Game->MusicChannel)->CurrentSound(), Game->MusicSample);
    EXPECT_EQ(Game->MusicChannel->Playing(), 1);
    EXPECT_FLOAT_EQ(Level(), 0.5f);
    Game->MusicOff();
    EXPECT_EQ(Game->MusicChannel->Playing(), 0);
    Game->MusicOn();
    EXPECT_EQ(Game->MusicChannel->Playing(), 1);
    // The same object is still cued, so off and on paused and resumed the channel without opening
    // the file again.
    EXPECT_EQ(Silent(Game->MusicChannel)->CurrentSound(), streamed) << "resumed, not loaded again";

    // The first 40 bytes break off before the headers are complete. A file that cannot be decoded
    // ends in the same fatal error as one that is absent.
    WriteFile(Resources() + "data/music/broken.ogg", std::string(shipped->begin(), shipped->begin() + 40));
    EXPECT_EQ(FatalOf([] { Game->MusicLoad(u"broken.ogg", 1); }),
              "Error loading sample " + Resources() + "data/music/broken.ogg");
}

TEST_F(MusicTest, TheSpecialChannelFollowsTheSwitch) {
    Game->SpecialChannel = platform::ActiveAudio().PlaySound(std::make_shared<platform::Sound>(), nullptr);
    Game->MusicLoad(u"tune.wav", 1);
    Game->MusicOff();   // refused while the track waits, but the extra channel still pauses
    EXPECT_EQ(Game->SpecialChannel->Playing(), 0);
    Game->MusicOn();
    EXPECT_EQ(Game->SpecialChannel->Playing(), 1);
}

}  // namespace
