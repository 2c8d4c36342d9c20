// The WAV music source: the files it takes and refuses, and the blocks it
// reads from the "data" chunk, looping within a block or ending in silence.
#include "StreamFixture.h"
#include "audio/TWavStream.h"
#include "platform/Exceptions.h"

namespace {

using namespace streamtest;

// A RIFF WAVE file made of the chunks as given, every header telling its
// size unless a test says otherwise.
struct WavBuilder {
    // The chunks lie here in the order of the calls, because every builder method appends and
    // returns the same object. A test that chains Format, Chunk and Data therefore spells out the
    // file layout, and copies this field at the end of the chain.
    std::vector<uint8_t> bytes;

    WavBuilder() {
        PutTag(bytes, "RIFF");
        PutLe(bytes, 0, 4);   // the RIFF size is not read
        PutTag(bytes, "WAVE");
    }
    // A format chunk of `size` bytes: the sixteen of the fields, then zeros.
    WavBuilder& Format(int tag, int channels, int rate, int bits, uint32_t size = 16) {
        PutTag(bytes, "fmt ");
        PutLe(bytes, size, 4);
        std::vector<uint8_t> fields;
        PutFormatFields(fields, tag, channels, rate, bits);
        // The resize never drops below sixteen, so the format fields are never cut. A size of 18
        // or 19 adds two or three zero bytes, which a loader has to step over to find the next
        // chunk.
        fields.resize(std::max<std::size_t>(size, 16), 0);
        bytes.insert(bytes.end(), fields.begin(), fields.end());
        // RIFF chunks start at even offsets, so an odd chunk is followed by one byte that its size
        // does not count. A non-zero pad makes a loader that forgets it read 0xEE as the first
        // letter of the next tag.
        if (size % 2 == 1) bytes.push_back(0xEE);   // the pad byte
        return *this;
    }
    // Passing false for pad leaves an odd chunk bare, which is only well placed at the end of the
    // file: a chunk after it would start one byte too early for a loader that skips the pad.
    WavBuilder& Chunk(const char* tag, const std::vector<uint8_t>& content, bool pad = true) {
        PutTag(bytes, tag);
        PutLe(bytes, static_cast<uint32_t>(content.size()), 4);
        bytes.insert(bytes.end(), content.begin(), content.end());
        if (pad && content.size() % 2 == 1) bytes.push_back(0xEE);
        return *this;
    }
    // A "data" chunk that claims `claimed` bytes and holds `content`.
    WavBuilder& Data(const std::vector<uint8_t>& content, uint32_t claimed) {
        // No pad byte is written here even for odd content, so this chunk belongs last in the
        // chain.
        PutTag(bytes, "data");
        PutLe(bytes, claimed, 4);
        bytes.insert(bytes.end(), content.begin(), content.end());
        return *this;
    }
    WavBuilder& Data(const std::vector<uint8_t>& content) {
        return Data(content, static_cast<uint32_t>(content.size()));
    }
};

// The tests tell two kinds of failure apart: a null pointer for a file that is not this loader's
// kind, and a TException for one that ends too soon.
std::shared_ptr<TWavStream> LoadWav(const std::vector<uint8_t>& bytes) { return TWavStream::Load(InMemory(bytes)); }

// What reading a file raised; "" when nothing was.
std::string RaisedBy(const std::vector<uint8_t>& bytes) {
    // The loaded source is dropped, so an empty result only says that nothing was raised. A file
    // refused with a null pointer gives the same answer.
    try {
        LoadWav(bytes);
    } catch (const TException& e) {
        return platform::ToUtf8(e.Message());
    }
    return "";
}

TEST_F(StreamTest, WavFilesOfTheFourLayoutsLoadWithTheirRateAndSize) {
    // A thousand bytes is a whole number of frames in all four layouts, whose frames are 1, 2, 2
    // and 4 bytes long, so no case loses a partial frame.
    const std::vector<uint8_t> audio = Ramp(1000);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        // The format codes follow 200 + 2 * (channels - 1), plus 1 for 16-bit samples: 16-bit
        // stereo gives 200 + 2 + 1 = 203. The size is in bytes, whereas the Ogg source counts
        // frames.
        int format, rate, size;
    };
    const Case cases[] = {
        {"8-bit mono", WavBuilder().Format(1, 1, 11025, 8).Data(audio).bytes, 200, 11025, 1000},
        {"16-bit mono", WavBuilder().Format(1, 1, 22050, 16).Data(audio).bytes, 201, 22050, 1000},
        {"8-bit stereo", WavBuilder().Format(1, 2, 8000, 8).Data(audio).bytes, 202, 8000, 1000},
        {"16-bit stereo", WavBuilder().Format(1, 2, 44100, 16).Data(audio).bytes, 203, 44100, 1000},
        {"a list chunk before the data", WavBuilder().Format(1, 2, 44100, 16).Chunk("LIST", Ramp(26)).Data(audio).bytes,
         203, 44100, 1000},
        {"an odd-sized chunk with its pad byte before the data",
         WavBuilder().Format(1, 2, 44100, 16).Chunk("note", Ramp(25)).Data(audio).bytes, 203, 44100, 1000},
        {"an odd-sized chunk last, without its pad byte",
         WavBuilder().Format(1, 2, 44100, 16).Chunk("note", Ramp(25), false).bytes, 203, 44100, 0},
        {"a format chunk of 18 bytes", WavBuilder().Format(1, 1, 44100, 16, 18).Data(audio).bytes, 201, 44100, 1000},
        {"a format chunk of 19 bytes and its pad byte", WavBuilder().Format(1, 1, 44100, 16, 19).Data(audio).bytes, 201,
         44100, 1000},
        {"no data chunk", WavBuilder().Format(1, 1, 44100, 16).bytes, 201, 44100, 0},
        {"data claiming more than the file holds", WavBuilder().Format(1, 1, 44100, 16).Data(audio, 5000).bytes, 201,
         44100, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto wav = LoadWav(c.file);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->Geti(TMusic::propFormat), c.format);
        EXPECT_EQ(wav->Geti(TMusic::propSampleRate), c.rate);
        EXPECT_EQ(wav->Geti(TMusic::propSize), c.size);
        EXPECT_EQ(wav->Geti(TMusic::propPos), 0);
        EXPECT_EQ(wav->Geti(TMusic::propPlayStatus), 0);
        EXPECT_EQ(wav->Geti(TMusic::propLoop), 1);
        // Without audio there is no first block to compare.
        if (c.size == 0) continue;
        std::vector<uint8_t> first(8);
        wav->FillBuffer(first.data(), 8);
        EXPECT_EQ(first, std::vector<uint8_t>(audio.begin(), audio.begin() + 8)) << "the audio starts the first block";
    }
}

TEST_F(StreamTest, WavFilesOfOtherKindsAreLeftToTheNextLoader) {
    const std::vector<uint8_t> audio = Ramp(100);
    std::vector<uint8_t> notRiff = WavBuilder().Format(1, 1, 8000, 8).Data(audio).bytes;
    notRiff[0] = 'X';
    std::vector<uint8_t> notWave = WavBuilder().Format(1, 1, 8000, 8).Data(audio).bytes;
    // Offset 8 is the first letter of "WAVE", after the four bytes of "RIFF" and the four of the
    // size.
    notWave[8] = 'X';
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    // The last case has valid chunks in an unaccepted order: other chunks are skipped only after
    // the format chunk, which must come directly after "WAVE".
    const Case cases[] = {
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"float samples", WavBuilder().Format(3, 1, 8000, 32).Data(audio).bytes},
        {"24-bit samples", WavBuilder().Format(1, 2, 8000, 24).Data(audio).bytes},
        {"six channels", WavBuilder().Format(1, 6, 8000, 16).Data(audio).bytes},
        {"a chunk before the format chunk", WavBuilder().Chunk("LIST", Ramp(4)).Format(1, 1, 8000, 8).Data(audio).bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(LoadWav(c.file));
        EXPECT_FALSE(LoadMusic(InMemory(c.file))) << "nor does the Ogg loader take it";
    }
}

TEST_F(StreamTest, AWavFileEndingInsideItsHeaderRaisesTheReadError) {
    // The cut points below depend on this layout: the RIFF header fills bytes 0 to 11, the format
    // chunk 12 to 35 with its fields from 20, the list chunk 36 to 83 with its content from 44,
    // and the data header 84 to 91. Changing a chunk size here moves them.
    const std::vector<uint8_t> whole =
        WavBuilder().Format(1, 1, 8000, 16).Chunk("LIST", Ramp(40)).Data(Ramp(100)).bytes;
    struct Case {
        const char* what;
        std::size_t keep;
    };
    const Case cases[] = {
        {"three bytes", 3},
        {"inside the RIFF header", 10},
        {"inside the format fields", 30},
        {"inside the chunk being skipped", 60},
        {"inside the data chunk's header", 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RaisedBy({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.keep)}),
                  "Error reading from stream");
    }
    // The uncut file must raise nothing, which shows that the errors above come from the cuts.
    EXPECT_EQ(RaisedBy(whole), "");
}

// The bytes of `count` blocks of a looping source: the data over and over.
std::vector<uint8_t> Repeated(const std::vector<uint8_t>& data, std::size_t count) {
    // The data must not be empty, or the loop below would never reach the count. With 3000 bytes
    // and a count of 8192, three copies make 9000 bytes, which are then cut to 8192.
    std::vector<uint8_t> out;
    while (out.size() < count) out.insert(out.end(), data.begin(), data.end());
    out.resize(count);
    return out;
}

TEST_F(StreamTest, ALoopingWavSourceGoesOnFromItsFirstAudioByteWithinTheBlock) {
    struct Case {
        const char* what;
        int channels, bits;
        std::size_t dataBytes, soundBytes;   // the data, and the whole frames of it
        std::vector<int> positions;          // STREAM_POS after each block of 8192
    };
    // Each position is the bytes read so far modulo the whole-frame length. For 10000 bytes, 16384
    // - 10000 = 6384 and 24576 - 20000 = 4576; for 3001 bytes, 8192 - 2 * 3001 = 2190. A block
    // that ends exactly with the sound reports 0, not the length. Of 10002 bytes the last two are
    // half a stereo frame and are never played, since playing them would shift every later sample.
    const Case cases[] = {
        {"10000 bytes", 2, 16, 10000, 10000, {8192, 6384, 4576}},
        {"exactly one block", 2, 16, 8192, 8192, {0, 0, 0}},
        {"one frame", 2, 16, 4, 4, {0, 0, 0}},
        {"a part of a frame at the end", 2, 16, 10002, 10000, {8192, 6384, 4576}},
        {"8-bit mono, odd", 1, 8, 3001, 3001, {2190, 1379, 568}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> data = Ramp(c.dataBytes);
        // The nine-byte list chunk and its pad push the audio to offset 62, so a source that
        // rewound to the usual offset of 44 would replay header bytes and fail the comparison.
        const auto wav = LoadWav(WavBuilder().Format(1, c.channels, 44100, c.bits).Chunk("LIST", Ramp(9)).Data(data).bytes);
        ASSERT_TRUE(wav);
        const std::vector<uint8_t> sound(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(c.soundBytes));
        std::vector<uint8_t> block(8192), heard;
        for (int position : c.positions) {
            wav->FillBuffer(block.data(), 8192);
            heard.insert(heard.end(), block.begin(), block.end());
            EXPECT_EQ(wav->Geti(TMusic::propPos), position);
        }
        EXPECT_EQ(heard, Repeated(sound, heard.size()));
        EXPECT_EQ(wav->Geti(TMusic::propPlayStatus), 0) << "the source never ended";
    }
}

TEST_F(StreamTest, AWavSourceThatDoesNotLoopEndsInSilenceAndRewinds) {
    struct Case {
        const char* what;
        int bits;
        uint8_t silence;
        std::vector<uint8_t> file;
        std::size_t sound;   // bytes of audio before the silence
    };
    const std::vector<uint8_t> data = Ramp(10000);
    // The 10000 bytes of sound fill the first block and 1808 bytes of the second, leaving 6384
    // bytes of silence. With a claim of 50000 the silence still starts where the file ends.
    const Case cases[] = {
        {"16-bit", 16, 0x00, WavBuilder().Format(1, 2, 44100, 16).Data(data).bytes, 10000},
        {"8-bit, silent at its middle value", 8, 0x80, WavBuilder().Format(1, 2, 44100, 8).Data(data).bytes, 10000},
        {"a file shorter than its data chunk says", 16, 0x00,
         WavBuilder().Format(1, 2, 44100, 16).Data(data, 50000).bytes, 10000},
        {"no data chunk", 16, 0x00, WavBuilder().Format(1, 2, 44100, 16).bytes, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto wav = LoadWav(c.file);
        ASSERT_TRUE(wav);
        // Looping is on after loading, so it has to be switched off here.
        wav->Seti(TMusic::propLoop, 0);
        // The status starts at 0, so it is set to 1 to make the later 0 show that the source ended
        // itself.
        wav->PlayStatus = 1;
        std::vector<uint8_t> heard = Blocks(*wav, 2, 8192);
        std::vector<uint8_t> expected(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(c.sound));
        expected.resize(2 * 8192, c.silence);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(wav->PlayStatus, 0);
        EXPECT_EQ(wav->Geti(TMusic::propPos), 0) << "rewound";
        if (c.sound == 0) continue;
        std::vector<uint8_t> again(16);
        // The status is still 0 here: filling a block delivers audio whether or not the source is
        // marked as playing.
        wav->FillBuffer(again.data(), 16);
        EXPECT_EQ(again, std::vector<uint8_t>(data.begin(), data.begin() + 16)) << "played again from the start";
    }
}

TEST_F(StreamTest, ALoopingWavSourceWithoutAudioEndsInsteadOfGoingRoundForEver) {
    const auto wav = LoadWav(WavBuilder().Format(1, 2, 44100, 16).Data({}).bytes);
    ASSERT_TRUE(wav);
    wav->PlayStatus = 1;
    // The filler value is neither audio nor silence, so the zeros expected below must have been
    // written by the call.
    std::vector<uint8_t> block(8192, 0x55);
    wav->FillBuffer(block.data(), 8192);
    EXPECT_EQ(block, std::vector<uint8_t>(8192, 0));
    // Looping is still on, yet the source stops, because going back to the start of an empty sound
    // would never fill the block.
    EXPECT_EQ(wav->PlayStatus, 0);
}

TEST_F(StreamTest, AWavSourceReadsItsFileFromTheDiskByPath) {
    const std::vector<uint8_t> data = Ramp(3000);
    const std::vector<uint8_t> file = WavBuilder().Format(1, 1, 22050, 16).Data(data).bytes;
    // The file is stored under a lower-case name, so the mixed-case path below finds it on a
    // case-sensitive disk only if the loader lowers it.
    WriteFile(Resources() + "data/music/theme.wav", std::string(file.begin(), file.end()));
    Game->DataPrefix = platform::FromUtf8(Resources());
    // Below the data root the path is opened in lower case, as every data file is.
    const auto wav = TWavStream::Load(Game->DataPrefix + u"data/Music/THEME.wav");
    ASSERT_TRUE(wav);
    // The source loops by default, so one block holds the 3000 bytes twice and then their first
    // 2192.
    EXPECT_EQ(Blocks(*wav, 1, 8192), Repeated(data, 8192));
}

}  // namespace
