// The output streams of the music-streaming module on a driver whose
// voices record their blocks: how a stream is made, fed at the timer's
// ticks, paused, placed, ended and released.
#include "StreamFixture.h"
#include "audio/TKettlemixAudioStream.h"
#include "audio/TOGGStream.h"
#include "audio/TOpenALAudioStream.h"
#include "audio/TWavStream.h"

namespace {

using namespace streamtest;

// A source the test makes and watches: it counts its blocks and its
// releases, and ends after `blocks` blocks unless it loops.
class CountingMusic : public TMusic {
public:
    explicit CountingMusic(int blocks) : blocks_(blocks) {}
    int FillBuffer(uint8_t* buffer, int length) override {
        // The count goes up before the fill, so every byte of a block holds its 1-based number:
        // the first block is all 1s, the seventeenth all 17s. A test can then tell from one byte
        // which read made a queued block.
        ++filled;
        std::fill(buffer, buffer + length, static_cast<uint8_t>(filled));
        // The status drops inside the call that delivers the last block, so that block is still
        // valid sound: with blocks_ at 3, the third call fills its buffer and then ends the
        // source. Only a loop flag of exactly 1 prevents the end.
        if (filled >= blocks_ && STREAM_LOOP != 1) PlayStatus = 0;
        return 0;
    }
    int Free() override {
        // Nothing is released here; the count shows whether a stream freed its source or left it
        // to the caller.
        ++freed;
        return 0;
    }
    int filled = 0, freed = 0;

private:
    int blocks_;
};

// Yields null both for an empty pointer and for a channel of another kind, so it serves as a type
// check too. The result shares ownership, so holding it keeps the stream alive.
std::shared_ptr<TOpenALAudioStream> AsOpenAL(const std::shared_ptr<platform::Channel>& stream) {
    return std::dynamic_pointer_cast<TOpenALAudioStream>(stream);
}

TEST_F(StreamTest, AStreamQueuesSixteenBlocksAndStartsAtTheFirstTick) {
    // Long enough that the sixteen blocks are all sound.
    const std::vector<uint8_t> data = Ramp(200000);
    const auto music = TWavStream::Load(InMemory(MakeWav(1, 2, 44100, 16, data)));
    ASSERT_TRUE(music);
    const auto stream = AsOpenAL(CreateAudioStream(music, 1, 0));
    ASSERT_TRUE(stream);
    // The stream owns this voice, so the reference is good only while the stream lives.
    FakeVoice& voice = *driver->last;
    EXPECT_EQ(voice.Queued(), 16u);
    EXPECT_EQ(music->Geti(TMusic::propPos), 16 * 8192) << "131072 bytes of the source read";
    EXPECT_EQ(music->PlayStatus, 1);
    EXPECT_EQ(voice.plays, 0) << "not started while being made";
    std::vector<uint8_t> queued;
    for (const Block& block : voice.given) queued.insert(queued.end(), block.bytes.begin(), block.bytes.end());
    EXPECT_EQ(queued, std::vector<uint8_t>(data.begin(), data.begin() + 16 * 8192));

    Ticks(1);
    EXPECT_EQ(voice.plays, 1);
    EXPECT_EQ(stream->Playing(), 1);

    // The blocks played are refilled, one by one, with what follows.
    voice.PlayOut(3);
    Ticks(1);
    EXPECT_EQ(voice.Queued(), 16u);
    // The record keeps blocks that have left the queue: 16 from creation plus 3 refills make 19,
    // and index 16 is the first refill, source bytes 131072 up to 139264. The 19 blocks need
    // 155648 bytes, so the 200000-byte source has not wrapped yet.
    ASSERT_EQ(voice.given.size(), 19u);
    EXPECT_EQ(voice.given[16].bytes, std::vector<uint8_t>(data.begin() + 16 * 8192, data.begin() + 17 * 8192));
    EXPECT_EQ(voice.plays, 1) << "a playing voice is not started again";

    // A queue that ran dry while the stream was not paused starts again.
    voice.PlayOut(16);
    EXPECT_EQ(stream->Playing(), 0);
    // All 16 blocks are spent and the fake voice has stopped itself, so this one tick has to
    // replace the whole queue and also call Play again; refilling alone would leave the stream
    // silent.
    Ticks(1);
    EXPECT_EQ(voice.Queued(), 16u);
    EXPECT_EQ(voice.plays, 2);
    EXPECT_EQ(stream->Playing(), 1);
}

TEST_F(StreamTest, EachBlockCarriesItsSourcesLayoutAndRate) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int channels, bits, rate;
    };
    // Every source is shorter than the 131072 bytes queued at creation. The mono Ogg, 3000 frames
    // of 2 bytes, is shorter than a single block, so it has to wrap within one.
    const Case cases[] = {
        {"8-bit mono WAV", MakeWav(1, 1, 11025, 8, Ramp(9000)), 1, 8, 11025},
        {"16-bit mono WAV", MakeWav(1, 1, 22050, 16, Ramp(9000)), 1, 16, 22050},
        {"8-bit stereo WAV", MakeWav(1, 2, 32000, 8, Ramp(9000)), 2, 8, 32000},
        {"16-bit stereo WAV", MakeWav(1, 2, 48000, 16, Ramp(9000)), 2, 16, 48000},
        {"a WAV without a rate, at the stream's", MakeWav(1, 2, 0, 16, Ramp(9000)), 2, 16, 44100},
        {"mono Ogg", EncodeOgg(Sine(1, 22050, 3000, 300, 0.3), 1, 22050), 1, 16, 22050},
        {"stereo Ogg", EncodeOgg(Sine(2, 48000, 3000, 300, 0.3), 2, 48000), 2, 16, 48000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made paused and looping: the queue is filled during creation, so the blocks can be
        // checked without a single tick.
        const auto stream = CreateAudioStream(InMemory(c.file), 1, 1);
        ASSERT_TRUE(stream);
        ASSERT_EQ(driver->last->given.size(), 16u);
        for (const Block& block : driver->last->given) {
            EXPECT_EQ(block.bytes.size(), 8192u);
            EXPECT_EQ(block.channels, c.channels);
            EXPECT_EQ(block.bits, c.bits);
            EXPECT_EQ(block.rate, c.rate);
        }
        // A running stream outlives its last outside holder, so it is stopped here to keep it out
        // of the next case.
        stream->Stop();
    }
}

TEST_F(StreamTest, APausedStreamWaitsAndResumingPlaysItsSourceAgain) {
    auto music = std::make_shared<CountingMusic>(100);
    const auto stream = AsOpenAL(CreateAudioStream(music, 1, 1));
    ASSERT_TRUE(stream);
    FakeVoice& voice = *driver->last;
    Ticks(5);
    EXPECT_EQ(voice.plays, 0) << "made paused, it stays silent";
    EXPECT_EQ(stream->paused, 1);
    EXPECT_EQ(music->filled, 16) << "and keeps the start of its source queued";

    // Set by hand because this source is far from its end: 16 of its 100 blocks are read. It shows
    // that resuming itself puts the status back to 1.
    music->PlayStatus = 0;   // as though its data had ended
    stream->SetPaused(0);
    EXPECT_EQ(stream->paused, 0);
    EXPECT_EQ(music->PlayStatus, 1) << "resuming plays the source again";
    // Resuming starts the voice at once; no tick has passed since the call.
    EXPECT_EQ(voice.plays, 1);
    EXPECT_EQ(stream->Playing(), 1);
    voice.PlayOut(2);
    Ticks(1);
    ASSERT_EQ(voice.given.size(), 18u);
    EXPECT_EQ(voice.given[0].bytes[0], 1) << "from its first block on";
    EXPECT_EQ(voice.given[16].bytes[0], 17);

    stream->SetPaused(0);
    EXPECT_EQ(voice.plays, 1) << "resuming a stream that is not paused does nothing";
    // These five must be played before the pause, since a fake voice that is not playing ignores
    // PlayOut. They are the five blocks that the ticks refill below, taking the reads from 18 to
    // 23.
    voice.PlayOut(5);
    stream->SetPaused(1);
    EXPECT_EQ(stream->Playing(), 0);
    stream->SetPaused(1);
    EXPECT_EQ(stream->paused, 1) << "a second pause does nothing";
    // Held, the voice keeps what it has not played; the ticks refill what
    // it had played before the pause and never start it.
    Ticks(3);
    EXPECT_EQ(voice.plays, 1);
    EXPECT_EQ(music->filled, 18 + 5);
    EXPECT_EQ(voice.Queued(), 16u);
    stream->SetPaused(0);
    EXPECT_EQ(stream->Playing(), 1);
    EXPECT_EQ(voice.plays, 2);
    stream->Stop();
}

TEST_F(StreamTest, AnEndedSourcePlaysOutWhatIsQueuedAndThenTheStreamStops) {
    struct Case {
        const char* what;
        int blocks;   // the source's length
        int keep;     // made by the caller, who keeps it
    };
    const Case cases[] = {
        {"a long source the stream loaded", 40, 0},
        {"a long source the caller keeps", 40, 1},
        {"a source shorter than the queue", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto music = std::make_shared<CountingMusic>(c.blocks);
        std::weak_ptr<TAudioStream> watch;
        FakeVoice* voice = nullptr;
        {
            // Create is called directly so that each case can set KeepMusic itself;
            // CreateAudioStream given a ready source sets it to 1.
            const auto stream = TAudioStream::Create(music, 0, 0);
            ASSERT_TRUE(stream);
            stream->KeepMusic = c.keep;
            // A weak pointer, so that watching the stream does not keep it alive.
            watch = stream;
            // This raw pointer outlives the block but not the stream. It may be used only until
            // the tick that lets the stream go, which is why nothing below touches the voice after
            // its last block is played.
            voice = driver->last;
        }
        EXPECT_FALSE(watch.expired()) << "the stream lives on while it plays";
        Ticks(1);
        EXPECT_EQ(voice->plays, 1) << "started at the first tick, even when its source has ended already";
        // With 40 blocks, 16 are read at creation and 4 more in each round, so the source ends
        // after six rounds. The 3-block source ended while the queue was being filled, and the
        // loop is skipped.
        while (music->PlayStatus != 0) {
            voice->PlayOut(4);
            Ticks(1);
        }
        EXPECT_EQ(music->filled, c.blocks) << "nothing is read after the end";
        // The rest plays out block by block, never refilled.
        ASSERT_FALSE(watch.expired());
        const std::size_t left = voice->Queued();
        // One block is held back so that the voice does not run dry yet. For the 40-block source
        // 16 are left and 15 are played; the tick then removes those 15 without reading the source
        // again.
        voice->PlayOut(static_cast<int>(left) - 1);
        Ticks(1);
        EXPECT_FALSE(watch.expired()) << "one block is still to be heard";
        EXPECT_EQ(voice->Queued(), 1u);
        voice->PlayOut(1);
        Ticks(1);
        EXPECT_TRUE(watch.expired()) << "stopped and let go once all was heard";
        // The stream frees its source on ending only when KeepMusic is 0; a kept one stays the
        // caller's to free.
        EXPECT_EQ(music->freed, c.keep ? 0 : 1);
        EXPECT_EQ(music->filled, c.blocks);
    }
}

TEST_F(StreamTest, AStreamPassesVolumeRateAndPanToItsVoice) {
    const auto stream = AsOpenAL(CreateAudioStream(std::make_shared<CountingMusic>(100), 1, 0));
    ASSERT_TRUE(stream);
    FakeVoice& voice = *driver->last;
    // A new voice sits at the origin, which differs from pan 0: setting pan 0 moves it to z -1, in
    // front of the listener.
    EXPECT_EQ(voice.x, 0.0f);
    EXPECT_EQ(voice.z, 0.0f) << "made at the listener";
    stream->SetVolume(0.25f);
    stream->SetRate(1.5f);
    EXPECT_EQ(voice.gain, 0.25f);
    EXPECT_EQ(stream->Volume(), 0.25f);
    EXPECT_EQ(voice.pitch, 1.5f);
    struct Case {
        float pan, x, z;
    };
    // Pan is an angle on a quarter circle to either side, not a straight x offset: 0.5 is 45
    // degrees, giving x = sin 45 = 0.7071 and z = -cos 45 = -0.7071. Values beyond -1 and 1 are
    // clamped, so 2 lands where 1 does.
    const float half = std::sqrt(0.5f);
    for (const Case& c : {Case{-1.0f, -1.0f, 0.0f}, Case{0.0f, 0.0f, -1.0f}, Case{1.0f, 1.0f, 0.0f},
                          Case{0.5f, half, -half}, Case{2.0f, 1.0f, 0.0f}, Case{-5.0f, -1.0f, 0.0f}}) {
        stream->SetPan(c.pan);
        EXPECT_NEAR(voice.x, c.x, 1e-6) << "pan " << c.pan;
        EXPECT_EQ(voice.y, 0.0f);
        EXPECT_NEAR(voice.z, c.z, 1e-6) << "pan " << c.pan;
    }
    // The loop's last case, pan -5, left the voice at x -1, which is the value that has to survive
    // this call.
    stream->SetDepth(3.0f);
    EXPECT_NEAR(voice.x, -1.0f, 1e-6) << "depth changes nothing";
    stream->Stop();
}

TEST_F(StreamTest, AStoppedStreamStaysStoppedAndLeavesTheHookChain) {
    auto music = std::make_shared<CountingMusic>(100);
    std::weak_ptr<TAudioStream> watch;
    {
        const auto stream = CreateAudioStream(music, 1, 0);
        ASSERT_TRUE(stream);
        watch = stream;
        Ticks(1);
        EXPECT_EQ(stream->Playing(), 1);
        EXPECT_EQ(stream->Stop(), 0);
        EXPECT_EQ(stream->Playing(), 0);
        EXPECT_FALSE(stream->Music);
        EXPECT_EQ(music->freed, 0) << "the caller keeps its source";
        // Taken after the first Stop, so any read caused by the calls or ticks below would show as
        // a difference.
        const int filled = music->filled;
        // From here on each call meets a stream whose Music is already null. None may fail, and
        // neither SetPaused(0) nor a tick may start it again.
        EXPECT_EQ(stream->Stop(), 0);
        stream->SetPaused(0);
        stream->SetVolume(0.5f);
        stream->SetPan(1.0f);
        stream->SetRate(2.0f);
        Ticks(3);
        EXPECT_EQ(stream->Playing(), 0);
        EXPECT_EQ(music->filled, filled) << "no tick reaches it";
    }
    EXPECT_TRUE(watch.expired()) << "nothing holds a stopped stream";
}

TEST_F(StreamTest, OnlyTheModulesTimerTicksRefillAStream) {
    const auto stream = CreateAudioStream(std::make_shared<CountingMusic>(100), 1, 0);
    ASSERT_TRUE(stream);
    FakeVoice& voice = *driver->last;
    // At 500 Hz this timer ticks every 2 ms, the module's at 120 Hz only about every 8.3 ms.
    // Advancing 3 ms therefore ticks this one and not the other.
    platform::Timer* other = platform::Events().CreateTimer(500.0);
    // Another timer's ticks, and events of every other kind, pass by.
    services.clock->Advance(3);
    platform::Events().PumpOnce();
    ASSERT_GT(other->Ticks(), 0);
    for (int id : {platform::EVENT_KEYDOWN, platform::EVENT_MOUSEMOVE, platform::EVENT_APPSUSPEND}) {
        platform::Event event;
        event.id = id;
        // These events carry the right source but the wrong id, while the other timer's ticks
        // carry the right id and the wrong source. Between them they show that a stream checks
        // both.
        event.source = TAudioStream::Timer;
        platform::Events().Post(event);
    }
    // A stream starts its voice at the first tick it accepts, so a zero here means that none of
    // those events was taken for one.
    EXPECT_EQ(voice.plays, 0);
    // PumpOnce leaves the events queued, unlike Ticks, which empties the queue when it is done;
    // that is why the count must come before the next Ticks.
    EXPECT_EQ(platform::Events().Size(), static_cast<std::size_t>(other->Ticks()) + 3)
        << "every event goes on along the chain";
    Ticks(1);
    EXPECT_EQ(voice.plays, 1);
    stream->Stop();
}

TEST_F(StreamTest, AStreamIsMadeOnlyWhereTheDriverCanPlayOne) {
    const std::vector<uint8_t> wav = MakeWav(1, 2, 44100, 16, Ramp(9000));
    struct Case {
        const char* what;
        std::string kind;
        bool voices;
        std::vector<uint8_t> file;
        const char* made;   // "openal", "kettlemix" or "none"
    };
    const Case cases[] = {
        {"OpenAL", "OpenAL", true, wav, "openal"},
        {"the software mixer", "Kettlemix", true, wav, "kettlemix"},
        {"the silent driver", "None", true, wav, "none"},
        {"OpenAL out of voices", "OpenAL", false, wav, "none"},
        {"no source in the bytes", "OpenAL", true, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'x', 'y', 'z', 'w'}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        driver->kind = c.kind;
        driver->voicesLeft = c.voices;
        const int voicesBefore = driver->voicesAsked;
        const auto stream = CreateAudioStream(InMemory(c.file), 1, 0);
        const char* made = AsOpenAL(stream)                                          ? "openal"
                           : std::dynamic_pointer_cast<TKettlemixAudioStream>(stream) ? "kettlemix"
                                                                                      : "none";
        EXPECT_STREQ(made, c.made);
        // A voice is asked for only under OpenAL and only once the bytes have proved to be a
        // source. Being out of voices still counts as one request, while the unrecognised bytes
        // make none.
        EXPECT_EQ(driver->voicesAsked - voicesBefore, c.kind == "OpenAL" && c.file == wav ? 1 : 0);
        if (stream) {
            EXPECT_EQ(stream->KeepMusic, 0);
            EXPECT_TRUE(stream->Music);
            EXPECT_EQ(stream->Music->Geti(TMusic::propLoop), 1);
        }
    }
    // The last case left the driver on OpenAL with voices to give, so these two come back empty
    // for want of a source, not because of the driver. The typed null picks the overload that
    // takes a source.
    EXPECT_FALSE(CreateAudioStream(std::shared_ptr<TMusic>(), 1, 0));
    EXPECT_FALSE(CreateAudioStream(platform::FromUtf8(root + "/absent.wav"), 1, 0));
}

TEST_F(StreamTest, TheLoopFlagGoesToTheSourceAndALoadedSourceIsFreedWithItsStream) {
    driver->kind = "OpenAL";
    auto own = std::make_shared<CountingMusic>(100);
    const auto kept = CreateAudioStream(own, 5, 0);
    ASSERT_TRUE(kept);
    // The flag reaches the source unchanged rather than reduced to 0 or 1.
    EXPECT_EQ(own->Geti(TMusic::propLoop), 5);
    EXPECT_EQ(kept->KeepMusic, 1);
    kept->Stop();
    EXPECT_EQ(own->freed, 0);

    const auto loaded =
        CreateAudioStream(InMemory(EncodeOgg(Sine(2, 44100, 3000, 300, 0.3), 2, 44100)), 0, 0);
    ASSERT_TRUE(loaded);
    // This second holder keeps the source alive after Stop drops the stream's own pointer, so that
    // its members can still be examined.
    const auto ogg = std::dynamic_pointer_cast<TOGGStream>(loaded->Music);
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->Geti(TMusic::propLoop), 0);
    loaded->Stop();
    EXPECT_FALSE(ogg->stream) << "freed: its stream and decoder are gone";
    EXPECT_FALSE(ogg->ogg);
}

TEST_F(StreamTest, TheSoftwareMixersStreamTakesEveryCallAndPlaysNothing) {
    driver->kind = "Kettlemix";
    auto music = std::make_shared<CountingMusic>(100);
    std::weak_ptr<TAudioStream> watch;
    {
        const auto stream = CreateAudioStream(music, 1, 0);
        ASSERT_TRUE(std::dynamic_pointer_cast<TKettlemixAudioStream>(stream));
        watch = stream;
        EXPECT_EQ(stream->SetPaused(0), 0);
        EXPECT_EQ(stream->SetVolume(0.5f), 0);
        EXPECT_EQ(stream->Playing(), 0);
        EXPECT_EQ(stream->Stop(), 0);
    }
    Ticks(3);
    // Not even creation reads the source here, whereas an OpenAL stream takes up to sixteen blocks
    // while being made.
    EXPECT_EQ(music->filled, 0);
    EXPECT_FALSE(watch.expired()) << "it stays on the hook chain";
}

}  // namespace

namespace {

TEST_F(StreamTest, TheGamesStreamedTrackPlaysOnAStreamThatIsItsMusicChannel) {
    InitGame();
    WriteFile(Resources() + "data/music/theme.wav", [] {
        // The string is built from the whole byte range, so zero bytes in the WAV do not cut it
        // short.
        const auto bytes = MakeWav(1, 2, 44100, 16, Ramp(200000));
        return std::string(bytes.begin(), bytes.end());
    }());
    // The cast is unchecked and relies on Game already pointing to a TQuorvanelGame.
    auto& game = static_cast<TQuorvanelGame&>(*Game);
    Game->Music = 1;
    Game->MusicSetVolume(40, 0);
    // The file on disk is theme.wav in lower case, so loading has to find it despite the capital,
    // while MusicFileName keeps the caller's spelling.
    game.MusicStreamLoad(u"Theme.wav", 1);
    // Holding the stream here lets it be examined after MusicStreamStop has put another channel in
    // its place.
    const auto stream = AsOpenAL(Game->MusicChannel);
    ASSERT_TRUE(stream) << "the stream is the music channel";
    EXPECT_EQ(stream->paused, 1) << "made paused until played";
    EXPECT_EQ(Game->MusicRestart, 1);
    EXPECT_EQ(Game->MusicFileName, u"Theme.wav");
    ASSERT_TRUE(stream->Music);
    EXPECT_EQ(stream->Music->Geti(TMusic::propLoop), 1);

    game.MusicStreamPlay();
    FakeVoice& voice = *driver->last;
    // The volume of 40 set before loading is a percentage: 40 / 100 gives the gain 0.4.
    EXPECT_EQ(voice.gain, 0.4f);
    EXPECT_EQ(stream->Playing(), 1);
    // MusicRestart is 1 while a track is loaded but not playing, 0 once it plays, and 1 again
    // after the stop.
    EXPECT_EQ(Game->MusicRestart, 0);
    EXPECT_EQ(Game->MusicName, u"Theme.wav");

    game.MusicStreamStop();
    EXPECT_EQ(stream->Playing(), 0);
    EXPECT_FALSE(stream->Music) << "stopped for good";
    EXPECT_FALSE(AsOpenAL(Game->MusicChannel)) << "a fresh channel in its place";
    EXPECT_EQ(Game->MusicRestart, 1);

    // No file, or music off: the channel stays what it was.
    const auto channel = Game->MusicChannel;
    game.MusicStreamLoad(u"absent.wav", 1);
    EXPECT_EQ(Game->MusicChannel, channel);
    Game->Music = 0;
    game.MusicStreamLoad(u"theme.wav", 1);
    EXPECT_EQ(Game->MusicChannel, channel);
    // With music off the name is still recorded although no stream is made. The lower-case t shows
    // that it comes from this call and not from the first load.
    EXPECT_EQ(Game->MusicFileName, u"theme.wav");
}

}  // namespace
