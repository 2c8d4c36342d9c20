// The music-streaming module's registry of loaders, its start-up, the
// properties every music source shares and the choice of loader.
#include "StreamFixture.h"
#include "audio/SonvaneLoader.h"
#include "audio/TOGGStream.h"
#include "audio/TWavStream.h"

namespace {

using namespace streamtest;

// Checks the path from a file or stream to a music source: start-up fills SonvaneLoader::List,
// LoadMusic walks that list in order, and the first loader that accepts the data supplies the
// source. The order of registration is therefore part of the behaviour, and it also fixes the
// order of the file filter text. The list, the last loader tried and the stream timer are static
// state shared by all sources, so repeated start-up calls must leave them alone.
const String kWavName = u"Microsoft Wave \".wav\"";
const String kOggName = u"Ogg Vorbis \".ogg\"";

TEST_F(StreamTest, StartUpRegistersTheWavThenTheOggLoaderOnceAndOneTimer) {
    ASSERT_TRUE(SonvaneLoader::List);
    // Builds the text from the live list on each call, so the same lambda serves before and after
    // the repeated start-up.
    auto names = [] {
        std::vector<String> out;
        for (const auto& loader : *SonvaneLoader::List) out.push_back(loader->Name + u"|" + loader->Ext);
        return out;
    };
    const std::vector<String> expected = {kWavName + u"|wav", kOggName + u"|ogg"};
    EXPECT_EQ(names(), expected);

    // Keeps the pointer so that a replaced timer shows up, even one with the same rate.
    platform::Timer* timer = TAudioStream::Timer;
    SonvaneMusicInit();
    SonvaneAudioStreamInit();
    SonvaneOggInit();
    EXPECT_EQ(names(), expected) << "a second start registers nothing";
    EXPECT_EQ(TAudioStream::Timer, timer) << "and starts no second timer";
    EXPECT_EQ(timer->Hz(), 120.0);
}

TEST_F(StreamTest, TheFilterTextListsTheLoadersByItsFlags) {
    struct Case {
        int allSupported, allFiles;
        String text;
    };
    // The combined entry puts a comma before each extension, the first included. Entries are
    // joined by semicolons with none at the end, so leaving out All Files also leaves out the
    // separator before it.
    const Case cases[] = {
        {1, 1, u"All supported:,wav,ogg;" + kWavName + u":wav;" + kOggName + u":ogg;All Files:*"},
        {0, 1, kWavName + u":wav;" + kOggName + u":ogg;All Files:*"},
        {1, 0, u"All supported:,wav,ogg;" + kWavName + u":wav;" + kOggName + u":ogg"},
        {0, 0, kWavName + u":wav;" + kOggName + u":ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allSupported << c.allFiles);
        EXPECT_EQ(MusicExtensions(c.allSupported, c.allFiles), c.text);
    }
}

TEST_F(StreamTest, SourcePropertiesAreReadAndSetByCode) {
    TWavStream music;
    struct Get {
        int code, value;
    };
    // A new source starts with format 203, rate 44100 and looping on. An unknown code such as 99
    // reads as 0 and is no error.
    for (const Get& g : {Get{1, 0}, Get{2, 0}, Get{3, 0}, Get{4, 203}, Get{5, 44100}, Get{6, 0}, Get{7, 1}, Get{99, 0}})
        EXPECT_EQ(music.Geti(g.code), g.value) << "code " << g.code << " of a new source";

    struct Set {
        int code, value, result, readBack;
    };
    // The rows run in order on one source, so each readBack depends on the rows before it. Format
    // 203 survives the two refused values on either side of the valid range and only then changes
    // to 200. Seti returns 1 when it stored the value and 0 when it refused it.
    const Set sets[] = {
        {1, 500, 0, 0},         // size, position and play status are the source's own
        {2, 500, 0, 0},
        {3, 1, 0, 0},
        {6, 1, 0, 0},           // there is no code 6
        {4, 204, 0, 203},       // not a stream format: refused, the format stays
        {4, 199, 0, 203},
        {4, 200, 1, 200},
        {5, 0, 1, 0},           // any rate is taken
        {7, 5, 1, 5},           // any loop value is taken; only 1 loops
    };
    for (const Set& s : sets) {
        SCOPED_TRACE(testing::Message() << "Seti(" << s.code << ", " << s.value << ")");
        EXPECT_EQ(music.Seti(s.code, s.value), s.result);
        EXPECT_EQ(music.Geti(s.code), s.readBack);
    }
    // Code 5 exists only as an integer property. Setting it as a float is refused, and the float
    // and string getters give 0 and empty text.
    EXPECT_EQ(music.Setf(5, 1.0f), 0);
    EXPECT_EQ(music.Getf(5), 0.0f);
    EXPECT_EQ(music.GetS(5), u"");
    music.WriteBug(u"one ");
    // Each call appends to the text already there.
    music.WriteBug(u"two");
    EXPECT_EQ(music.DebugData, u"one two");

    // Codes just outside 200 to 203 give 0 bytes, so a caller that divides by the result must
    // check the format first.
    for (const Get& g : {Get{199, 0}, Get{200, 1}, Get{201, 2}, Get{202, 2}, Get{203, 4}, Get{204, 0}})
        EXPECT_EQ(GetBytesPerSample(g.code), g.value) << "format " << g.code;
}

TEST_F(StreamTest, EachLoaderIsTriedInTurnOnAStreamRewoundToItsStart) {
    const auto wav = MakeWav(1, 1, 8000, 16, Le16({1, 2, 3, 4}));
    const auto ogg = EncodeOgg(Sine(2, 44100, 2000, 440, 0.3), 2, 44100);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* type;
    };
    const Case cases[] = {
        {"WAV", wav, "wav"},
        {"Ogg Vorbis, which the WAV loader reads into first", ogg, "ogg"},
        {"neither", {'n', 'o', 't', ' ', 'm', 'u', 's', 'i', 'c', '!', '!', '!'}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stream = InMemory(c.bytes);
        // LoadMusic has to rewind before each loader, since reading from byte 7 would miss the
        // header. The Ogg case needs the rewind twice, because the WAV loader has already read
        // from the stream.
        stream->Seek(7);   // read past its start by its owner
        std::shared_ptr<TMusic> music = LoadMusic(stream);
        // A null result fails both casts and so counts as "none".
        const char* type = dynamic_cast<TWavStream*>(music.get())   ? "wav"
                           : dynamic_cast<TOGGStream*>(music.get()) ? "ogg"
                                                                    : "none";
        EXPECT_STREQ(type, c.type);
        const auto& loaders = *SonvaneLoader::List;
        // The search stops at the first loader that accepts, so a WAV leaves the front loader
        // recorded. Ogg data and unknown data both get as far as the last one.
        EXPECT_EQ(SonvaneLoader::MMLoader, std::string(c.type) == "wav" ? loaders.front()->Func : loaders.back()->Func)
            << "the loader tried last";
    }

    WriteFile(root + "/music/theme.ogg", std::string(ogg.begin(), ogg.end()));
    EXPECT_TRUE(dynamic_cast<TOGGStream*>(LoadMusic(platform::FromUtf8(root + "/music/theme.ogg")).get()));
    // A path that cannot be opened gives a null source and not a fatal error, so callers must test
    // the result.
    EXPECT_FALSE(LoadMusic(platform::FromUtf8(root + "/music/absent.ogg")));
    EXPECT_FALSE(LoadMusic(platform::FromUtf8(root + "/music")))  << "a folder is no source";
    EXPECT_EQ(FreeMusic(nullptr), 0);
}

}  // namespace
