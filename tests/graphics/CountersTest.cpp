// Countdowns run down by Delta and report running out exactly once; a
// list of them can drop finished ones in the same pass. Flashers stay lit
// through their delay, then blink with a sound at every change to lit.
#include "graphics/TCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/TCounterList.h"
#include "graphics/TFlasher.h"
#include "platform/Audio.h"

namespace {

using CountersTest = gfxtest::EffectsTest;

// The cases show a tick of 5 ms at Delta 1, so 25 ms make 5 ticks. With Delta 2 the count goes 5,
// 3, 1 and then below zero, so the third tick reports and the value is held at 0. A length of 3 ms
// is cut to 0 ticks: such a counter never reports and stays active.
TEST_F(CountersTest, ACounterRunsDownAndReportsRunningOutOnce) {
    struct Case {
        const char* name;
        int ms;
        int activate;
        float delta;
        int stopAt;          // Stop(0) after that many ticks; 0 = never
        std::string results; // Manage's result tick by tick
        std::string active;  // Active after each tick
    };
    const Case cases[] = {
        {"five ticks", 25, 1, 1.0f, 0, "00001000", "11110000"},
        {"not started: nothing runs", 25, 0, 1.0f, 0, "0000", "0000"},
        {"half ticks take ten", 25, 1, 0.5f, 0, "000000000100", "111111111000"},
        {"a long last tick overshoots to 0", 25, 1, 2.0f, 0, "00100", "11000"},
        {"stopped without reset it still runs out", 25, 1, 1.0f, 2, "00001000", "10000000"},
        {"shorter than a tick: nothing to run", 3, 1, 1.0f, 0, "000", "111"},
    };
    for (const auto& c : cases) {
        auto counter = TCounter::Create(c.ms, c.activate);
        // Delta is a global read by Manage, so it has to be set before the first tick of each
        // case.
        Delta = c.delta;
        std::string results, active;
        for (std::size_t tick = 1; tick <= c.results.size(); ++tick) {
            results += static_cast<char>('0' + counter->Manage());
            // The stop falls between Manage and the reading of Active, so the tick named by stopAt
            // already shows 0. In the stopped case Active reads 1 and then 0, while the countdown
            // goes on and still reports on tick 5.
            if (static_cast<int>(tick) == c.stopAt) counter->Stop(0);
            active += static_cast<char>('0' + counter->Active);
        }
        EXPECT_EQ(results, c.results) << c.name;
        EXPECT_EQ(active, c.active) << c.name;
        EXPECT_GE(counter->Counter, 0.0f) << c.name;
    }
}

TEST_F(CountersTest, ARatioFallsFromOneAndACounterCanRunAgain) {
    auto counter = TCounter::Create(25, 1);
    EXPECT_FLOAT_EQ(counter->GetRatio(), 1.0f);
    counter->Manage();
    counter->Manage();
    // Two of five ticks are gone, and 3 / 5 leaves 0.6.
    EXPECT_FLOAT_EQ(counter->GetRatio(), 0.6f);
    // Runs the remaining ticks and stops at the one report, which leaves the counter at 0 for the
    // check below.
    while (counter->Manage() == 0) {
    }
    EXPECT_FLOAT_EQ(counter->GetRatio(), 0.0f);
    counter->Activate();
    int reports = 0;
    // Twenty ticks are far more than the five needed, so a counter that reported again after
    // running out would push the sum above 1.
    for (int tick = 0; tick < 20; ++tick) reports += counter->Manage();
    EXPECT_EQ(reports, 1) << "once more for the second activation";
    counter->Activate();
    // Stop(1) also clears the count, unlike Stop(0), after which the countdown goes on to its
    // report.
    counter->Stop(1);
    EXPECT_EQ(counter->Manage(), 0) << "a reset stop ends it silently";

    EXPECT_EQ(TCounter::Create(3, 1)->CounterLength, 0);
    EXPECT_FLOAT_EQ(TCounter::Create(3, 1)->GetRatio(), 0.0f) << "no length gives a ratio of 0, not a division by it";
}

// The lengths are 5, 10 and 5 ticks. The longer counter stands right behind the first, which
// leaves on tick 5; a pass that skipped the neighbour of a removed entry would leave it at 6
// instead of 10 - 5 = 5.
TEST_F(CountersTest, AListDropsFinishedCountersDuringThePassAndManagesTheRest) {
    struct Case {
        int removeFinished;
        int left;
    };
    for (const Case c : {Case{1, 1}, Case{0, 3}}) {
        TCounterList list;
        auto first = list.AddNew(25);
        auto longer = list.AddNew(50);
        auto third = list.AddNew(25);
        EXPECT_EQ(first->Active, 1) << "started as it is added";
        for (int tick = 0; tick < 5; ++tick) list.Manage(c.removeFinished);
        EXPECT_EQ(list.Count(), c.left) << c.removeFinished;
        EXPECT_FLOAT_EQ(longer->Counter, 5.0f) << "managed on every tick, also after one before it left";
        // When finished counters are dropped, this one is no longer in the list and is read
        // through the handle that AddNew returned.
        EXPECT_EQ(third->Active, 0) << "the one after the removed one ran out on time";
        EXPECT_EQ(list.Contains(longer.get()), true);
    }
}

class FlasherTest : public CountersTest {
protected:
    void SetUp() override {
        CountersTest::SetUp();
        // The silent driver is installed before the channels are created, so the tests can count
        // playing sounds without a real audio device.
        platform::InstallAudioDriver(std::make_unique<platform::SilentAudioDriver>());
        Game->ChannelsCreate(8);
        bell_ = std::make_shared<TGameSound>();
        bell_->sound = std::make_shared<platform::Sound>();
        // The sound needs samples to play, so that the channel it was started on still counts as
        // playing when the test looks.
        bell_->sound->samples.assign(44100, 1000);
    }
    void TearDown() override {
        Game->ChannelsKill();
        CountersTest::TearDown();
    }
    // Adds up the channels that are playing now. This equals the number of sounds started as long
    // as none has ended and no channel was used twice; eight channels leave room for the two
    // sounds a case expects at most.
    int Playing() const {
        int playing = 0;
        for (const auto& channel : *Game->Channels)
            if (channel->Channel) playing += channel->Channel->Playing();
        return playing;
    }
    std::shared_ptr<TGameSound> bell_;
};

TEST_F(FlasherTest, StaysLitThroughTheDelayThenBlinksWithASoundAtEachLight) {
    struct Case {
        const char* name;
        int totalMs, onMs, offMs, delayMs;
        std::string lit;     // FlashState after each tick
        int sounds;
        int endTick;
    };
    // In the first case the phases after the delay take 3 + 1 = 4 dark ticks and 2 + 1 = 3 lit
    // ones. Being lit at the start makes no sound, so two changes from dark to lit give two
    // sounds. In the second case tick 10 is lit although a two-tick lit phase would be over by
    // then: the flasher ends lit.
    const Case cases[] = {
        // 20 ticks: lit for the 5-tick delay and the 2-tick lit phase (each
        // phase lasts one tick past its length), then dark 3 and lit 2.
        {"with a delay", 100, 10, 15, 25, "11111100001110000111", 2, 20},
        {"without a delay it blinks from the start", 50, 5, 5, 0, "1001100111", 2, 10},
        {"of no length it is over at once", 0, 10, 10, 0, "1", 0, 1},
    };
    for (const auto& c : cases) {
        // New channels for each case, so that sounds from the case before are not counted again.
        Game->ChannelsKill();
        Game->ChannelsCreate(8);
        auto flasher = TFlasher::Create(c.totalMs, c.onMs, c.offMs, c.delayMs);
        flasher->FlashSound = bell_;
        std::string lit;
        int ended = 0;
        for (std::size_t tick = 1; tick <= c.lit.size(); ++tick) {
            const int result = flasher->Manage();
            // Manage goes on returning 1 once the flasher is over, where a TCounter reports only
            // once, so only the first such tick is kept.
            if (result == 1 && ended == 0) ended = static_cast<int>(tick);
            lit += static_cast<char>('0' + flasher->FlashState);
        }
        EXPECT_EQ(lit, c.lit) << c.name;
        EXPECT_EQ(ended, c.endTick) << c.name;
        EXPECT_EQ(Playing(), c.sounds) << c.name;
        EXPECT_EQ(flasher->Manage(), 1) << c.name << ": and stays over";
    }
}

TEST_F(FlasherTest, KeepsTheWholeLengthUnroundedAndPlaysNothingWithoutASound) {
    auto flasher = TFlasher::Create(12, 7, 9, 6);
    // At 5 ms a tick the phases come to 1.4 and 1.8 ticks and are cut to 1, while the whole length
    // above stays 2.4.
    EXPECT_FLOAT_EQ(flasher->AnimCounter, 2.4f);
    EXPECT_EQ(flasher->OnLength, 1);
    EXPECT_EQ(flasher->OffLength, 1);
    EXPECT_FLOAT_EQ(flasher->FlashCounter, 1.0f);
    EXPECT_EQ(flasher->DelayEnd, 1) << "the integer part of 2.4 - 1.2";
    flasher->SetToOff();
    EXPECT_EQ(flasher->FlashState, 0);
    // Three ticks go past the whole length of 2.4, so the flasher runs to its end without
    // FlashSound being set.
    for (int tick = 0; tick < 3; ++tick) flasher->Manage();
    EXPECT_EQ(Playing(), 0);
    flasher->FlashSound = bell_;
    flasher->PlayFlashSound();
    EXPECT_EQ(Playing(), 1);
}

}  // namespace
