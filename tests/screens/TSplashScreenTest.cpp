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
#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "platform/System.h"

namespace {

const std::string resources = ZM_RESOURCES_DIR;

String Resource(const char* name) { return platform::FromUtf8(resources + "/data/" + name); }

void SilentAlert(const String&, const String&) {}

// Moves on 10 ms at every reading; given a time, it presses a key then.
class StepClock : public platform::Clock {
public:
    StepClock(platform::ScriptedEventPump* pump, int keyAt) : pump_(pump), keyAt_(keyAt) {}
    int Millisecs() override {
        now_ += 10;
        if (keyAt_ > 0 && now_ >= keyAt_) {
            pump_->KeyPress(32);
            keyAt_ = 0;
        }
        return now_;
    }
    void Delay(int ms) override { now_ += ms; }

private:
    int now_ = 0;
    platform::ScriptedEventPump* pump_;
    int keyAt_;
};

class TSplashScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = platform::InstallHeadlessServices();
        display_ = services.display;
        pump_ = services.pump;
        display_->Open(800, 600, 0, 60);
        platform::InstallAudioDriver(std::make_unique<platform::SilentAudioDriver>());
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        Game->SoundVolume = 80;
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
        platform::SetMaskColor(-1, -1, -1);
        platform::AutoMidHandle(false);
    }
    void TearDown() override {
        platform::SetAlertHook(nullptr);
        platform::InstallAudioDriver(nullptr);
        ccGraphicalErrors = 1;
        ccWriteErrors = 1;
        Game = savedGame_;
    }
    void UseClock(int keyAt) { platform::Get().clock = std::make_unique<StepClock>(pump_, keyAt); }
    std::vector<float> PictureAlphas() const {
        std::vector<float> alphas;
        for (const auto& call : display_->renderer.Calls())
            if (call.kind == platform::DrawCall::Image) alphas.push_back(call.state.alpha);
        return alphas;
    }
    void ExpectLeftAsFound() const {
        const auto& state = display_->renderer.State();
        EXPECT_EQ(state.blend, platform::SOLIDBLEND);
        EXPECT_FLOAT_EQ(state.alpha, 1.0f);
        EXPECT_EQ(state.g, 255);
        EXPECT_EQ(ccPolledInputState, 0);
    }

    platform::HeadlessDisplay* display_ = nullptr;
    platform::ScriptedEventPump* pump_ = nullptr;

private:
    std::shared_ptr<TGame> savedGame_;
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
    ASSERT_GT(alphas.size(), 50u);
    // Up to full, held, back down to nothing.
    const auto top = std::max_element(alphas.begin(), alphas.end());
    EXPECT_FLOAT_EQ(*top, 1.0f);
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
    EXPECT_LT(alphas.front(), 0.1f);
    for (const auto& call : display_->renderer.Calls()) {
        if (call.kind != platform::DrawCall::Image) continue;
        EXPECT_FLOAT_EQ(call.x, (800 - 64) / 2) << "centred";
        break;
    }

    auto* channel = dynamic_cast<platform::SilentChannel*>(splash.Channel.get());
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->CurrentSound()->Looped());
    EXPECT_FLOAT_EQ(channel->Rate(), 0.9f);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.0f) << "faded out with the picture";
    EXPECT_TRUE(channel->Stopped());
    ExpectLeftAsFound();
}

TEST_F(TSplashScreenTest, AKeySkipsItInEveryPhase) {
    struct Case {
        const char* phase;
        int keyAt;
    };
    const Case cases[] = {{"fade-in", 100}, {"hold", 350}, {"fade-out", 600}};
    for (const Case& c : cases) {
        UseClock(c.keyAt);
        display_->renderer.Clear();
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
        ADD_FAILURE() << "no error";
    } catch (const TException& e) {
        EXPECT_EQ(platform::ToUtf8(e.Message()), "Error loading bitmap " + platform::ToUtf8(missing));
    }
    ccDisablePolledInput();
}

}  // namespace
