// Named effects and the sound bank: which file a name opens, the name it
// is stored under, and the fatal errors for what is missing.
#include "AudioFixture.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"

namespace {

using audiotest::AudioTest;
using audiotest::FatalOf;
using audiotest::ToneWav;

// Loads short generated tones and one shipped Ogg file through TSoundBank and TGameSound, and
// tells by its length which file was opened. SetUp writes the files and points the bank at the
// sound folder, so a test can load by bare name. The bank keys its effects by upper-case name, and
// both storing and finding go through that form.
class SoundBankTest : public AudioTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because Resources() and Game are used right after it.
        AudioTest::SetUp();
        folder = Resources() + "data/sound/";
        // A short WAV beside a long Ogg of the same name shows which one a
        // file name opens.
        WriteFile(folder + "applause.wav", ToneWav(0.1, 0.5));
        const auto ogg = platform::ReadWholeFile(std::string(ZM_RESOURCES_DIR) + "/data/sound/applause.ogg");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without this file.
        ASSERT_TRUE(ogg);
        WriteFile(folder + "applause.ogg", std::string(ogg->begin(), ogg->end()));
        WriteFile(folder + "x.wav", ToneWav(0.3, 0.5));
        bank.SetPath(Game->SoundPath);
    }
    std::string folder;
    TSoundBank bank;
};

TEST_F(SoundBankTest, AFileNameOpensOneFileAndNamesTheEffect) {
    struct Case {
        const char* file;
        const char* name;
        const char* key;
        double seconds;   // length of the file that should have opened
    };
    // A name without an extension gets .wav, so "applause" opens the 0.1 s tone although an Ogg
    // file of 4.5 s lies beside it. With no name given, the key is the file name without its
    // extension, in upper case; a given name replaces it, as x.wav becomes CLICK.
    const Case cases[] = {
        {"tone", "", "TONE", 0.1},
        {"applause", "", "APPLAUSE", 0.1},
        {"applause.ogg", "", "APPLAUSE", 4.5},
        {"x.wav", "click", "CLICK", 0.3},
        {"X", "", "X", 0.3},   // the path below the data folder is opened in lower case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TSoundBank one;
        one.SetPath(Game->SoundPath);
        one.Load(platform::FromUtf8(c.file), 1.25f, 0.5f, platform::FromUtf8(c.name), 0);
        ASSERT_EQ(one.size(), 1u);
        const auto& [key, effect] = *one.begin();
        EXPECT_EQ(platform::ToUtf8(key), c.key);
        EXPECT_EQ(platform::ToUtf8(effect->name), c.key);
        ASSERT_TRUE(effect->sound);
        EXPECT_NEAR(effect->sound->Seconds(), c.seconds, 0.01);
        EXPECT_FALSE(effect->sound->Looped());
        EXPECT_FLOAT_EQ(effect->pitch, 1.25f);
        EXPECT_FLOAT_EQ(effect->volume, 0.5f);
    }
}

TEST_F(SoundBankTest, FindIgnoresLetterCaseAndTheLastLoadWins) {
    bank.Load(u"tone", 1.0f, 1.0f, u"buttonMO", 0);
    const auto first = bank.Find(u"BUTTONMO");
    // Equal pointers show that every spelling reaches the same stored effect, not a copy.
    for (const char16_t* asked : {u"buttonMO", u"buttonmo", u"ButtonMo"}) EXPECT_EQ(bank.Find(asked), first);
    // The new spelling maps to the same key BUTTONMO, so the entry is replaced and the size stays
    // 1. The length of 0.3 s shows that it now holds x.wav.
    bank.Load(u"x", 1.0f, 1.0f, u"ButtonMO", 0);
    EXPECT_EQ(bank.size(), 1u);
    EXPECT_NE(bank.Find(u"buttonmo"), first);
    EXPECT_NEAR(bank.Find(u"buttonmo")->sound->Seconds(), 0.3, 0.01);
}

TEST_F(SoundBankTest, WhatIsMissingIsFatal) {
    EXPECT_EQ(FatalOf([&] { bank.Find(u"Nope"); }), "Sound 'NOPE' was not found in the SoundBank");
    EXPECT_EQ(FatalOf([&] { bank.Load(u"absent", 1.0f, 1.0f, u"", 0); }),
              "Error loading sample " + folder + "absent.wav");
    EXPECT_EQ(FatalOf([&] { TGameSound::Create(Game->SoundPath + u"gone.ogg", 0); }),
              "Error loading sample " + folder + "gone.ogg");
    // With ShowErrors at 0 a failed Find returns null and raises no fatal error. The flag is
    // global, so it is put back for the tests that follow.
    ShowErrors = 0;
    EXPECT_EQ(bank.Find(u"nope"), nullptr);
    ShowErrors = 1;
}

TEST_F(SoundBankTest, SetPathEndsTheFolderWithOneSlash) {
    // A closing backslash counts as a slash already present, so nothing is added and the
    // separators stay as given.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"data/sound", u"data/sound/"}, {u"data/sound/", u"data/sound/"}, {u"data\\sound\\", u"data\\sound\\"}};
    for (const auto& [given, stored] : cases) {
        bank.SetPath(given);
        EXPECT_EQ(bank.Path, stored);
    }
}

TEST_F(SoundBankTest, AFreshEffectStartsAtFullLevelAndNormalRate) {
    auto effect = TGameSound::Create(Game->SoundPath + u"Tone.WAV", 0);
    EXPECT_EQ(effect->name, u"TONE");
    EXPECT_FLOAT_EQ(effect->pitch, 1.0f);
    EXPECT_FLOAT_EQ(effect->volume, 1.0f);
    // PlayGameSound writes the volume it is given into the effect itself, so the value stays for
    // later plays of the same object.
    Game->Channels->PlayGameSound(effect, nullptr, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(effect->volume, 0.5f);
}

}  // namespace
