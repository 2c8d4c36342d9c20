// The blocking splash: its three phases on the millisecond clock, the
// sound that follows the picture, a skip by key, and the input and drawing
// state it leaves.
#include "screens/TSplashScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "graphics/DrawingFixture.h"
#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "platform/System.h"

namespace {

const std::string resources = ZM_RESOURCES_DIR;

String Resource(const char* name) { return platform::FromUtf8(resources + "/data/" + name); }

using gfxtest::SteppingClock;

class TSplashScreenTest : public gfxtest::DrawingTest {
protected:
    // The tests read the splash's sound back by casting its channel to SilentChannel, which rests
    // on this driver being the one installed. It goes in after the base set-up and out before the
    // base tear-down.
    void SetUp() override {
        DrawingTest::SetUp();
        platform::InstallAudioDriver(std::make_unique<platform::SilentAudioDriver>());
        Game->SoundVolume = 80;
    }
    void TearDown() override {
        platform::InstallAudioDriver(nullptr);
        DrawingTest::TearDown();
    }
    // 10 ms a reading; a key at the given time when it is not 0.
    void UseClock(int keyAt) {
        // The cast is unchecked, so the platform's pump must be the scripted one here. The clock
        // gets a plain pointer to it, so the pump has to outlive the clock.
        auto* pump = static_cast<platform::ScriptedEventPump*>(platform::Get().pump.get());
        platform::Get().clock = std::make_unique<SteppingClock>(
            10, pump, keyAt > 0 ? SteppingClock::Key : SteppingClock::None, keyAt);
    }
    // One alpha for each recorded image draw, in drawing order, so front is the first picture
    // frame and back the last. A frame that draws no image leaves no entry.
    std::vector<float> PictureAlphas() {
        std::vector<float> alphas;
        for (const auto& call : Calls(platform::DrawCall::Image)) alphas.push_back(call.state.alpha);
        return alphas;
    }
    void ExpectLeftAsFound() {
        const auto& state = Gfx().State();
        EXPECT_EQ(state.blend, platform::SOLIDBLEND);
        EXPECT_FLOAT_EQ(state.alpha, 1.0f);
        EXPECT_EQ(state.g, 255);
        EXPECT_EQ(ccPolledInputState, 0);
    }
};

TEST_F(TSplashScreenTest, FadesInHoldsAndFadesOutWithTheSound) {
    UseClock(0);
    TSplashScreen splash;
    splash.Init(Resource("graphics/die1.png"), Resource("sound/splash.wav"), 1, 1);
    splash.SampleRate = 0.9f;
    splash.InitTimes(200, 300, 200);
    EXPECT_EQ(ccPolledInputState, 1);
    EXPECT_EQ(splash.DoSplash(), 0);

    const auto alphas = PictureAlphas();
    ASSERT_GT(alphas.size(), 15u);
    // Up to full, held, back down to nothing.
    const auto top = std::max_element(alphas.begin(), alphas.end());
    EXPECT_FLOAT_EQ(*top, 1.0f);
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
    EXPECT_LT(alphas.front(), 0.1f);
    EXPECT_FLOAT_EQ(Calls(platform::DrawCall::Image).at(0).x, (800 - 64) / 2) << "centred";

    // The last argument of Init is 1 here: the sound loops and its volume follows the picture.
    // With 0, as in the skip test, it plays once and keeps volume 1.
    auto* channel = dynamic_cast<platform::SilentChannel*>(splash.Channel.get());
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->CurrentSound()->Looped());
    EXPECT_FLOAT_EQ(channel->Rate(), 0.9f);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.0f) << "faded out with the picture";
    EXPECT_TRUE(channel->Stopped());
    ExpectLeftAsFound();
}

TEST_F(TSplashScreenTest, RestsBetweenFramesAtTheRefreshRateAndDrawsItsHoldOnce) {
    // The platform owns the clock; the plain pointer stays usable for the checks because nothing
    // replaces the clock before they are done.
    auto* clock = new gfxtest::RestingClock;
    platform::Get().clock.reset(clock);
    TSplashScreen splash;
    splash.Init(Resource("graphics/die1.png"), Resource("sound/splash.wav"), 1, 1);
    splash.InitTimes(1250, 1500, 1250);
    EXPECT_EQ(splash.DoSplash(), 0);

    // The maker's 4 s at 60 frames a second, on the sleeps alone; each
    // phase ends within two frames of its time, and the last black frame
    // takes one.
    EXPECT_GE(clock->Now(), 4000);
    // Two frames for each of three phases and one for the black frame make 7; at 17 ms each that
    // allows 119 ms, so 4119 at the latest.
    EXPECT_LE(clock->Now(), 4000 + 7 * 17);
    for (int ms : clock->sleeps) {
        EXPECT_GE(ms, 16);
        EXPECT_LE(ms, 17);
    }
    EXPECT_LT(clock->Readings(), 5000) << "a loop spun";
    const auto alphas = PictureAlphas();
    // A hold redrawn on each frame would add about 90 draws at full alpha, 1500 ms at 60 frames a
    // second.
    EXPECT_EQ(std::count(alphas.begin(), alphas.end(), 1.0f), 1) << "the still picture was drawn again";
    // The black frame first, then about 75 frames of each fade.
    EXPECT_NEAR(Gfx().Flips(), 1 + 2 * 76, 3);
    // Each picture draw has its own flip; the extra one is the opening black frame, which draws no
    // image.
    EXPECT_EQ(Gfx().Flips(), static_cast<int>(alphas.size()) + 1);
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
    ExpectLeftAsFound();
}

TEST_F(TSplashScreenTest, AKeySkipsItInEveryPhase) {
    struct Case {
        const char* phase;
        int keyAt;
    };
    // The phases run 0 to 200, 200 to 500 and 500 to 700 ms, so each key falls inside its own
    // phase.
    const Case cases[] = {{"fade-in", 100}, {"hold", 350}, {"fade-out", 600}};
    for (const Case& c : cases) {
        UseClock(c.keyAt);
        Gfx().Clear();
        TSplashScreen splash;
        splash.Init(Resource("graphics/die1.png"), Resource("sound/splash.wav"), 1, 0);
        splash.InitTimes(200, 300, 200);
        EXPECT_EQ(splash.DoSplash(), -1) << c.phase;
        auto* channel = dynamic_cast<platform::SilentChannel*>(splash.Channel.get());
        ASSERT_NE(channel, nullptr) << c.phase;
        EXPECT_FALSE(channel->CurrentSound()->Looped()) << c.phase << ": played once";
        EXPECT_FLOAT_EQ(channel->Volume(), 1.0f) << c.phase << ": its own volume";
        EXPECT_TRUE(channel->Stopped()) << c.phase;
        ExpectLeftAsFound();
    }
}

TEST_F(TSplashScreenTest, PolledInputStaysOnWhenItWasOnAndShowSplashNeedsNoSound) {
    UseClock(0);
    // Polled input is on before the splash, so the splash must hand it back on. The state is
    // global, so the test turns it off again at the end.
    ccEnablePolledInput();
    EXPECT_EQ(ShowSplash(Resource("graphics/die1.png"), String(), 1, 0), 0);
    EXPECT_EQ(ccPolledInputState, 1);
    EXPECT_FLOAT_EQ(PictureAlphas().back(), 0.0f);
    ccDisablePolledInput();
}

TEST_F(TSplashScreenTest, AMissingPictureIsTheBitmapLoadersError) {
    const String missing = Resource("graphics/nothing-here.png");
    try {
        TSplashScreen splash;
        splash.Init(missing, String(), 1, 0);
        // Reached only when Init throws nothing; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const TException& e) {
        EXPECT_EQ(platform::ToUtf8(e.Message()), "Error loading bitmap " + platform::ToUtf8(missing));
    }
    ccDisablePolledInput();
}

}  // namespace
