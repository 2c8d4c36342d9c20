// The effect pool: which channel each effect gets, how levels are balanced
// when effects overlap, and how the screen fade ends a pool channel.
#include <set>

#include "AudioFixture.h"
#include "audio/TGameSound.h"

namespace {

using audiotest::AudioTest;
using audiotest::Silent;

class ChannelArrayTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Must follow the base SetUp, which writes tone.wav into the scratch sound folder.
        effect = TGameSound::Create(Game->SoundPath + u"tone.wav", 0);
    }
    void MakePool(int count, float maxVol) {
        // Replaces the pool of 16 from the base fixture, so each case starts with idle channels
        // and a search that has not moved yet.
        Game->ChannelsCreate(count);
        Game->Channels->MaxVol = maxVol;
    }
    // Starts an effect on a pool channel so that it counts as playing.
    void Busy(int position) {
        // Goes straight to the driver and past PlayGameSound, so neither the pool's search
        // position nor its volume balance changes. Positions count from 1; 0 is not allowed here.
        auto channel = Pool()[static_cast<std::size_t>(position - 1)];
        platform::ActiveAudio().PlaySound(effect->sound, channel->Channel);
    }
    std::shared_ptr<TGameSound> effect;
};

TEST_F(ChannelArrayTest, EffectsTakeTheNextFreeChannelInPoolOrder) {
    struct Case {
        const char* what;
        int count;
        std::vector<int> busy;      // playing before the first effect
        std::vector<int> reserved;
        std::vector<int> cutting;   // PlayWhenFinished 0
        bool finish;                // each effect ends before the next starts
        std::vector<int> expected;  // positions handed out, 0 for none
    };
    // The search starts after the channel handed out last and wraps round; in a new pool that
    // means position 2. With 2 and 4 of five busy it gives 3, skips 4 for 5, wraps to 1, then
    // skips 2 for 3. With 2 and 3 of three busy and 3 cuttable, it skips 2 and cuts 3, gives the
    // idle 1, then cuts 3 again.
    const Case cases[] = {
        {"an idle pool starts after the first channel and wraps round", 16, {}, {}, {}, true,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2}},
        {"effects that go on playing fill the pool, then nothing plays", 4, {}, {}, {}, false, {2, 3, 4, 1, 0, 0}},
        {"a pool of one hands out its one channel", 1, {}, {}, {}, true, {1, 1, 1}},
        {"the channel handed out last is looked at too", 4, {2, 3, 4}, {}, {}, false, {1, 0}},
        {"busy channels are passed over", 5, {2, 4}, {}, {}, true, {3, 5, 1, 3}},
        {"a reserved channel is never handed out", 3, {}, {2}, {}, true, {3, 1, 3, 1}},
        {"a channel that may be cut is handed out while playing", 3, {2, 3}, {}, {3}, false, {3, 1, 3}},
        {"an empty pool has nothing to give", 0, {}, {}, {}, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A maximum equal to the pool size leaves room for every channel at 1.0, so balancing
        // plays no part in these cases.
        MakePool(c.count, static_cast<float>(c.count));
        for (int p : c.busy) Busy(p);
        for (int p : c.reserved) Pool()[static_cast<std::size_t>(p - 1)]->Reserved = 1;
        for (int p : c.cutting) Pool()[static_cast<std::size_t>(p - 1)]->PlayWhenFinished = 0;
        std::vector<int> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            auto used = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
            // A null result becomes 0, the mark for "no channel" in the expected lists.
            got.push_back(Position(used));
            if (used) {
                EXPECT_EQ(Silent(used->Channel)->CurrentSound(), effect->sound);
                EXPECT_EQ(used->Channel->Playing(), 1);
                // A paused channel does not count as playing, which frees it for a later search.
                if (c.finish) used->Channel->SetPaused(1);   // as if it had ended
            }
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(Game->Channels->size(), static_cast<std::size_t>(c.count)) << "the pool never grows";
    }
}

TEST_F(ChannelArrayTest, OverlappingEffectsAreScaledToTheMaximumVolume) {
    struct Case {
        float maxVol;
        int playing;      // effects already playing, each asked for at 1.0
        float requested;
        int soundVolume;
        float factor;     // expected balance factor
    };
    // The factor is MaxVol divided by the sum of the requested volumes, but never above 1. With
    // 1.5 and one effect playing, the sum is 2 and the factor 0.75; with three playing it is 1.5 /
    // 4 = 0.375. Fifteen playing plus one make 16 / 16 = 1, and a lone 0.5 is not raised.
    const Case cases[] = {
        {1.5f, 0, 1.0f, 100, 1.0f},  {1.5f, 1, 1.0f, 100, 0.75f}, {1.5f, 2, 1.0f, 100, 0.5f},
        {1.5f, 3, 1.0f, 50, 0.375f}, {16.0f, 15, 1.0f, 100, 1.0f}, {16.0f, 0, 0.5f, 50, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MaxVol " << c.maxVol << ", " << c.playing << " playing, volume "
                                        << c.soundVolume);
        MakePool(16, c.maxVol);
        Game->SoundSetVolume(c.soundVolume, 0);
        for (int i = 0; i < c.playing; ++i) Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
        auto used = Game->Channels->PlayGameSound(effect, nullptr, c.requested, 0.0f);
        ASSERT_TRUE(used);
        // The sound setting is applied on the channel only. In the fourth case the effect keeps
        // 0.375 while its channel plays at 0.375 x 0.5 = 0.1875.
        const float scale = c.soundVolume / 100.0f;
        EXPECT_FLOAT_EQ(effect->volume, c.requested * c.factor) << "the played effect keeps its balanced level";
        EXPECT_NEAR(used->Channel->Volume(), c.requested * c.factor * scale, 1e-6);
        // Levels are worked out from OriginalVolume each time, not from the current level, so
        // repeated starts do not multiply their factors together.
        for (const auto& channel : Pool()) {
            if (channel == used) continue;
            // Every other channel, idle or not, follows its own last request.
            EXPECT_NEAR(channel->Channel->Volume(), channel->OriginalVolume * c.factor * scale, 1e-6);
        }
    }
}

TEST_F(ChannelArrayTest, EndedEffectsKeepTheirReducedLevelUntilTheNextStart) {
    MakePool(4, 1.5f);
    auto first = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    auto second = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(first->Channel->Volume(), 0.75f * Game->SoundVolume / 100.0f);
    // Stops the driver's channel directly, so the pool does not learn of it and the first effect
    // stays at 1.5 / 2 = 0.75. Manage then finds a sum of 1.0, below 1.5, and restores the full
    // level.
    second->Channel->Stop();
    EXPECT_FLOAT_EQ(first->Channel->Volume(), 0.75f * Game->SoundVolume / 100.0f);
    Game->Channels->Manage();
    EXPECT_FLOAT_EQ(first->Channel->Volume(), Game->SoundVolume / 100.0f) << "alone again once rebalanced";
}

TEST_F(ChannelArrayTest, ScreenFadeOutTakesOnePoolChannelDownAndReplacesIt) {
    Game->SoundSetVolume(80, 0);
    Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    auto faded = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    // Kept separately so that the driver's channel can still be examined once the pool has let go
    // of its owner.
    auto audio = faded->Channel;
    ASSERT_EQ(Position(faded), 3);
    Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, faded);
    // The fade takes a hundred steps here. After fifty, the level is half of 1.0 times the sound
    // setting of 0.8, which is 0.4.
    for (int i = 0; i < 50; ++i) Game->GameFade->Manage();
    EXPECT_NEAR(audio->Volume(), 0.5f * 0.8f, 1e-5);
    for (int i = 0; i < 50; ++i) Game->GameFade->Manage();
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_TRUE(Silent(audio)->Stopped());
    ASSERT_EQ(Game->Channels->size(), 16u);
    EXPECT_EQ(Position(faded), 0) << "the faded channel left the pool";
    // Because the new channel at the end is also the current one, the next search wraps to
    // position 1, although the last channel handed out was at 3.
    EXPECT_EQ(Game->Channels->Current, Game->Channels->back()) << "a fresh channel took its place at the end";
    EXPECT_EQ(Game->Channels->back()->Channel->Playing(), 0);
    // The next search starts at the first channel again.
    EXPECT_EQ(Position(Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f)), 1);

    // A channel the pool does not hold is only silenced.
    auto stranger = TGameChannel::Create();
    Game->Channels->StopGameChannel(stranger);
    EXPECT_EQ(Game->Channels->size(), 16u);
    EXPECT_TRUE(Silent(stranger->Channel)->Stopped());
}

TEST_F(ChannelArrayTest, KillingThePoolStopsEveryChannel) {
    for (int i = 0; i < 3; ++i) Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    // Holds the driver's channels beyond the life of the pool; after ChannelsKill the pool pointer
    // is null and they could not be reached through it.
    std::vector<std::shared_ptr<platform::Channel>> audio;
    for (const auto& channel : Pool()) audio.push_back(channel->Channel);
    Game->ChannelsKill();
    EXPECT_FALSE(Game->Channels);
    for (const auto& channel : audio) EXPECT_TRUE(Silent(channel)->Stopped());
    EXPECT_EQ(Game->ChannelsKill(), 0) << "a second kill is harmless";
    // The whole game object must also shut down cleanly when its pool is already gone.
    EXPECT_EQ(Game->Kill(), 0);
}

}  // namespace
