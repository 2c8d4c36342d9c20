// Ambient sounds: the interval, the chance, the effect picked at random and
// played through the pool, and a player without effects.
#include "AudioFixture.h"
#include "audio/TAmbientSounds.h"
#include "audio/TGameSound.h"
#include "platform/Random.h"

namespace {

using audiotest::AudioTest;
using audiotest::ToneWav;

// Counts how often the pool plays it; it holds no sound, so the silent
// channels it plays in never stay busy.
class CountedSound : public TGameSound {
public:
    int PlayInChannel(std::shared_ptr<platform::Channel>& channel, float pan) override {
        ++plays;
        lastPan = pan;
        return TGameSound::PlayInChannel(channel, pan);
    }
    int plays = 0;
    float lastPan = 9.0f;
};

class AmbientTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        platform::SeedRnd(4660);
        for (auto& effect : effects) {
            effect = std::make_shared<CountedSound>();
            ambient.AddSound(effect);
        }
    }
    int Plays() const {
        int total = 0;
        for (const auto& effect : effects) total += effect->plays;
        return total;
    }
    // Runs Manage `ticks` times; the 1-based calls after which an effect played.
    std::vector<int> Run(int ticks) {
        std::vector<int> at;
        for (int i = 1; i <= ticks; ++i) {
            const int before = Plays();
            ambient.Manage();
            if (Plays() != before) at.push_back(i);
        }
        return at;
    }
    std::shared_ptr<CountedSound> effects[3];
    TAmbientSounds ambient;
};

TEST_F(AmbientTest, AnIntervalEndsWithASoundAsOftenAsTheChanceSays) {
    ambient.Init(2000, 100);
    EXPECT_EQ(ambient.SoundCounterMax, 400);
    EXPECT_EQ(ambient.SoundCounter, 400.0f);
    EXPECT_EQ(ambient.Chance, 100);
    EXPECT_EQ(Run(1200), (std::vector<int>{400, 800, 1200})) << "the first on the 400th tick, then every 400";
    for (const auto& effect : effects) {
        if (effect->plays == 0) continue;
        EXPECT_EQ(effect->lastPan, 0.0f) << "centred";
        EXPECT_EQ(effect->volume, 1.0f) << "at its full level";
    }

    ambient.Init(2000, 0);
    EXPECT_TRUE(Run(4000).empty()) << "a chance of 0 never plays";

    ambient.Init(10, 50);   // intervals of 2 ticks
    const int intervals = 2000;
    const std::size_t played = Run(2 * intervals).size();
    EXPECT_GT(played, intervals * 0.45);
    EXPECT_LT(played, intervals * 0.55);
    for (const auto& effect : effects) EXPECT_GT(effect->plays, static_cast<int>(played) / 4) << "each effect is picked";
}

TEST_F(AmbientTest, WhatATickGoesPastTheIntervalCountsTowardTheNext) {
    ambient.Init(2000, 100);
    Delta = 7.0f;
    EXPECT_EQ(Run(58), (std::vector<int>{58}));   // 58 x 7 = 406
    EXPECT_EQ(ambient.SoundCounter, 394.0f);
    Delta = 1.0f;
}

TEST_F(AmbientTest, WithoutEffectsNothingHappens) {
    TAmbientSounds empty;
    empty.Init(10, 100);
    const auto current = Game->Channels->Current;
    for (int i = 0; i < 50; ++i) empty.Manage();
    EXPECT_EQ(empty.SoundCounter, 2.0f) << "not even the interval runs";
    EXPECT_EQ(Game->Channels->Current, current) << "no channel was asked for";

    // Killed, the effects are gone but still counted: managed anyway, it
    // plays nothing and does not fail.
    ambient.Init(10, 100);
    ambient.Kill();
    EXPECT_EQ(ambient.TotalSounds, 3);
    for (const auto& slot : ambient.Sounds) EXPECT_FALSE(slot);
    EXPECT_TRUE(Run(20).empty());
}

TEST_F(AmbientTest, FillLoadsNumberedFilesAndTheSlotsStopAtTwenty) {
    for (int i = 0; i < 3; ++i) WriteFile(root + "/amb/wind" + std::to_string(i) + ".wav", ToneWav(0.05, 0.3));
    TAmbientSounds wind;
    wind.Fill(platform::FromUtf8(root + "/amb/wind"), 3, u".wav");
    ASSERT_EQ(wind.TotalSounds, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(wind.Sounds[static_cast<std::size_t>(i)]);
        EXPECT_EQ(wind.Sounds[static_cast<std::size_t>(i)]->name, u"WIND" + platform::FromInt(i));
        EXPECT_TRUE(wind.Sounds[static_cast<std::size_t>(i)]->sound);
    }
    for (int i = 0; i < 30; ++i) wind.AddSound(effects[0]);
    EXPECT_EQ(wind.TotalSounds, TAmbientSounds::MAX_SOUNDS) << "a 21st effect is left out";
}

}  // namespace
