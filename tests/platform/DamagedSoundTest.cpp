// Sound files whose headers lie: the decoders must refuse them, or decode
// what is really there, without trusting a size or a length they claim.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/Audio.h"
#include "SoundFiles.h"

using namespace platform;
using soundtest::EncodeOgg;
using soundtest::Le16;
using soundtest::LeFloat;
using soundtest::MakeWav;
using soundtest::PutLe;
using soundtest::PutTag;

namespace {

std::vector<uint8_t> ReadDamaged(const std::string& name) {
    std::ifstream in(std::string(ZM_TEST_FIXTURES) + "/damaged/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void SetLe32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

TEST(DamagedSound, FilesWithLyingHeadersNeitherAbortNorBalloon) {
    const char* const files[] = {
        // One page's granule position says the stream lasts 2^56 samples.
        "ogg-huge-granule.ogg",
        // The data chunk claims about 4 GiB of the 51 bytes.
        "wav-data-chunk-4gib.wav",
        // Cut off inside its only float sample.
        "wav-float-no-whole-sample.wav",
    };
    SilentAudioDriver driver;
    for (const char* file : files) EXPECT_FALSE(driver.LoadSound(ReadDamaged(file), 0)) << file;
}

TEST(DamagedSound, WavChunksMustFitInTheBytesThere) {
    const std::vector<uint8_t> good = MakeWav(1, 1, 8000, 16, Le16({100, -100, 200, -200}));
    // Byte 4: RIFF size; 16: "fmt " size; 40: data size.
    auto patched = [&](std::size_t at, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        SetLe32(bytes, at, value);
        return bytes;
    };
    // A list chunk of odd size before the data, with its pad byte.
    std::vector<uint8_t> withList(good.begin(), good.begin() + 36);
    PutTag(withList, "LIST");
    PutLe(withList, 3, 4);
    withList.insert(withList.end(), {'a', 'b', 'c', 0});
    withList.insert(withList.end(), good.begin() + 36, good.end());
    SetLe32(withList, 4, static_cast<uint32_t>(withList.size() - 8));

    std::vector<uint8_t> trailing = good;
    trailing.insert(trailing.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x01});
    // The data chunk lies past the end the RIFF size gives; SDL still
    // reads it, so its size must fit too.
    std::vector<uint8_t> beyondRiff = MakeWav(1, 1, 8000, 8, {0x80, 0xFF, 0x00});
    SetLe32(beyondRiff, 4, 34);
    SetLe32(beyondRiff, 40, 0xBF00007Fu);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"every size true", good, true},
        {"an odd chunk padded to an even size", withList, true},
        {"bytes after the RIFF chunk", trailing, true},
        {"the data chunk one byte longer than the file", patched(40, 9), false},
        {"the data chunk claiming 4 GiB", patched(40, 0xFFFFFFF0u), false},
        {"the RIFF chunk longer than the file", patched(4, 1000), false},
        {"a chunk after the RIFF chunk claiming 3 GiB", beyondRiff, false},
        {"the RIFF chunk too short for the format", patched(4, 20), false},
        {"the format chunk running past the end", patched(16, 4000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Sound> sound = DecodeWav(c.bytes);
        ASSERT_EQ(sound != nullptr, c.decodes);
        if (sound) {
            EXPECT_EQ(sound->Samples(), (std::vector<int16_t>{100, -100, 200, -200}));
        }
    }
}

TEST(DamagedSound, AWavWithNoWholeSampleIsAnEmptySound) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int channels;
    };
    const std::vector<uint8_t> oneFloat = LeFloat({0.5f});
    const Case cases[] = {
        {"32-bit float, three bytes", MakeWav(3, 1, 22050, 32, {oneFloat.begin(), oneFloat.begin() + 3}), 1},
        {"16-bit, one byte", MakeWav(1, 1, 22050, 16, {0x12}), 1},
        {"16-bit stereo, half a frame", MakeWav(1, 2, 22050, 16, Le16({1000})), 2},
        {"8-bit, no data at all", MakeWav(1, 1, 22050, 8, {}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Sound> sound = DecodeWav(c.file);
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->Samples().empty());
        EXPECT_EQ(sound->Channels(), c.channels);
        EXPECT_EQ(sound->SampleRate(), 22050);
    }
}

TEST(DamagedSound, SoundsLongerThanTenMinutesAreRefused) {
    // At one sample a second, 600 samples are ten minutes.
    EXPECT_TRUE(DecodeWav(MakeWav(1, 1, 1, 16, Le16(std::vector<int16_t>(600, 5)))));
    EXPECT_FALSE(DecodeWav(MakeWav(1, 1, 1, 16, Le16(std::vector<int16_t>(601, 5)))));

    // 8000 frames encoded at 8 kHz; a header claiming 14 Hz makes them
    // last 571 seconds, 13 Hz makes them 615.
    std::vector<float> quiet(8000);
    for (std::size_t i = 0; i < quiet.size(); ++i) quiet[i] = static_cast<float>(0.1 * std::sin(i * 0.05));
    SilentAudioDriver driver;

    std::shared_ptr<Sound> within = driver.LoadSound(EncodeOgg(quiet, 1, 8000, 14), 0);
    ASSERT_TRUE(within);
    EXPECT_EQ(within->SampleRate(), 14);
    EXPECT_EQ(within->Samples().size(), quiet.size());

    EXPECT_FALSE(driver.LoadSound(EncodeOgg(quiet, 1, 8000, 13), 0));
}

TEST(DamagedSound, NoBytesAtAllDecodeToNothing) {
    // An empty vector has no buffer; the decoders must not hand its null
    // pointer on to a copy.
    EXPECT_FALSE(DecodeOgg({}));
    EXPECT_FALSE(DecodeWav({}));
}
