// The splash's blocking fade runs on the millisecond clock and ends on its
// end state or on a key or click; the table's cross-fade and glow pulse
// follow their tick counters.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "graphics/QVGlow.h"
#include "graphics/TCrossFade.h"
#include "graphics/TFade.h"
#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/Platform.h"

namespace {

using gfxtest::SteppingClock;
using gfxtest::VolumeChannel;

// Drives TFade through its blocking calls, then steps TCrossFade and QVGlow by calling their tick
// methods directly. Since FadeDo and WaitForTime do not return until they are done, the stepping
// clock is given the event pump and the input to send, so a key or click can arrive in the middle
// of the call. Results are read back from the recording renderer: its draw calls, its flip count
// and the state left behind. The platform clock has to be replaced before the fade starts, and the
// recorded calls cleared before each case.
class TFadeTest : public gfxtest::EffectsTest {
protected:
    // The base goes first because the pump is taken from the platform. The static cast holds only
    // while that platform's pump is a ScriptedEventPump.
    void SetUp() override {
        EffectsTest::SetUp();
        pump_ = static_cast<platform::ScriptedEventPump*>(platform::Get().pump.get());
        ccEnablePolledInput();
    }
    // Undoes SetUp in reverse, so polled input is switched off before the base tears down.
    void TearDown() override {
        ccDisablePolledInput();
        EffectsTest::TearDown();
    }
    // Installs a new clock in the platform, which destroys the one before it. The first argument
    // is the step in milliseconds, and pump_ lets the clock deliver the input once time reaches
    // the given moment.
    void UseClock(SteppingClock::Input input, int at) {
        platform::Get().clock = std::make_unique<SteppingClock>(50, pump_, input, at);
    }
    platform::RecordingRenderer& Screen() { return Gfx(); }
    // Collects the alpha of the image draws only, in drawing order. With one picture drawn a frame
    // this gives one entry a frame, which the first test confirms against the flip count.
    std::vector<float> DrawnAlphas() {
        std::vector<float> alphas;
        for (const auto& call : Screen().Calls())
            if (call.kind == platform::DrawCall::Image) alphas.push_back(call.state.alpha);
        return alphas;
    }
    // Checks what the fade leaves behind in the renderer: a tint or an alpha below 1 left here
    // would carry over into whatever is drawn next.
    void ExpectNeutralSolidState() {
        const auto& state = Screen().State();
        EXPECT_EQ(state.blend, platform::SOLIDBLEND);
        EXPECT_EQ(state.r, 255);
        EXPECT_EQ(state.g, 255);
        EXPECT_EQ(state.b, 255);
        EXPECT_FLOAT_EQ(state.alpha, 1.0f);
    }

    // Not owned: the platform holds the pump.
    platform::ScriptedEventPump* pump_ = nullptr;
    // The width of 100 matters to the centring check: on a screen 800 wide the left edge is (800 -
    // 100) / 2 = 350.
    std::shared_ptr<platform::Image> picture_ = platform::Image::FromPixmap(platform::Pixmap(100, 50, 0xFFFFFFFFu));
};

TEST_F(TFadeTest, FadeRunsToItsEndStateWithTheSoundFollowing) {
    struct Case {
        int direction;
        float first, last;
    };
    // Direction 0 fades in and 1 fades out. The first frame comes one clock step of 50 ms into
    // 2000 ms, so the ratio is 50 / 2000 = 0.025 going in and 1 - 0.025 = 0.975 going out.
    const Case cases[] = {{0, 0.025f, 1.0f}, {1, 0.975f, 0.0f}};
    for (const auto& c : cases) {
        UseClock(SteppingClock::None, 0);
        Screen().Clear();
        Game->SoundVolume = 80;
        auto channel = std::make_shared<VolumeChannel>();
        TFade fade;
        fade.Init(2000.0f, picture_, channel);
        fade.CentreImage();
        const int flipsBefore = Screen().Flips();
        EXPECT_EQ(fade.FadeDo(c.direction), 1);

        const auto alphas = DrawnAlphas();
        // Has to stop the test on failure, since front() and back() below need a filled vector.
        // 2000 ms hold 40 steps of 50 ms, so 20 leaves room for frames that take two steps.
        ASSERT_GE(alphas.size(), 20u);
        EXPECT_FLOAT_EQ(alphas.front(), c.first) << c.direction;
        EXPECT_FLOAT_EQ(alphas.back(), c.last) << "the last frame is the end state";
        for (std::size_t i = 1; i < alphas.size(); ++i) {
            // Equal neighbours are allowed; only a step in the wrong direction fails.
            if (c.direction == 0) {
                ASSERT_GE(alphas[i], alphas[i - 1]);
            } else {
                ASSERT_LE(alphas[i], alphas[i - 1]);
            }
        }
        EXPECT_EQ(Screen().Flips() - flipsBefore, static_cast<int>(alphas.size())) << "one flip a frame";
        // Index 1 takes the picture to be the second recorded call, so another draw ahead of it
        // would shift this check.
        EXPECT_FLOAT_EQ(Screen().Calls()[1].x, 350.0f) << "centred";
        // The volume is the sound setting as a fraction times the fade's ratio: 80 gives 0.8 at
        // the end of a fade in and 0 at the end of a fade out.
        EXPECT_FLOAT_EQ(channel->volumes.back(), 0.8f * c.last);
        ExpectNeutralSolidState();
    }
}

// The result tells the endings apart: -1 for a key or click, 1 for a fade that ran its course, and
// 0 for a hold whose time ran out, as the refresh rate test shows.
TEST_F(TFadeTest, AKeyOrAClickEndsAFadeOrAHoldAtOnce) {
    struct Case {
        const char* name;
        SteppingClock::Input input;
        bool hold;
    };
    const Case cases[] = {
        {"key during a fade", SteppingClock::Key, false},
        {"click during a fade", SteppingClock::Click, false},
        {"key during a hold", SteppingClock::Key, true},
        {"click during a hold", SteppingClock::Click, true},
    };
    for (const auto& c : cases) {
        // The input comes at 1000 ms, halfway through. At 50 ms a step that is 20 steps, which is
        // why fewer than 25 pictures may be drawn.
        UseClock(c.input, 1000);
        Screen().Clear();
        TFade fade;
        // No sound channel is given, so this also covers a fade that has no volume to set.
        fade.Init(2000.0f, picture_, nullptr);
        const int result = c.hold ? fade.WaitForTime(2000.0f) : fade.FadeDo(0);
        EXPECT_EQ(result, -1) << c.name;
        EXPECT_LT(DrawnAlphas().size(), 25u) << c.name << ": stopped soon after the input";
        // A press still readable after the fade would also act on the next code that polls the
        // keys or buttons.
        EXPECT_EQ(ccAnyKeyPressed(), 0) << c.name << ": the hit is taken";
        EXPECT_EQ(ccMouseButtons(), 0) << c.name << ": the hit is taken";
        if (!c.hold) ExpectNeutralSolidState();
    }
}

TEST_F(TFadeTest, FramesComeAtTheRefreshRateAndAHoldDrawsItsPictureOnce) {
    struct Case {
        int hertz;
        int shortest, longest;   // ms between two frames
    };
    // A frame lasts 1000 / 60 = 16.67 ms or 1000 / 75 = 13.33 ms, so whole-millisecond sleeps may
    // fall on either side of it.
    const Case cases[] = {{60, 16, 17}, {75, 13, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hertz);
        // The platform takes ownership on the next line. The raw pointer is kept to read the
        // sleeps and stays valid until the clock is replaced again.
        auto* clock = new gfxtest::RestingClock;
        platform::Get().clock.reset(clock);
        static_cast<platform::HeadlessDisplay&>(platform::GetDisplay()).refreshRate = c.hertz;
        Screen().Clear();
        auto channel = std::make_shared<VolumeChannel>();
        TFade fade;
        fade.Init(250.0f, picture_, channel);
        const int flipsBefore = Screen().Flips();
        EXPECT_EQ(fade.FadeDo(0), 1);
        const int fadeFlips = Screen().Flips() - flipsBefore;
        // The integer sum gives 250 * 60 / 1000 + 1 = 16 flips at 60 Hz and 18 + 1 = 19 at 75 Hz,
        // with one flip of slack either way.
        EXPECT_NEAR(fadeFlips, 250 * c.hertz / 1000 + 1, 1);
        for (int ms : clock->sleeps) {
            EXPECT_GE(ms, c.shortest);
            EXPECT_LE(ms, c.longest);
        }
        // Over within two frames of its time (the end state, then the pass
        // that sees the time is up), as with a flip that waits for the display.
        EXPECT_GE(clock->Now(), 250);
        EXPECT_LE(clock->Now(), 250 + 2 * c.longest);

        // At full brightness the fade's last frame is on screen already: the
        // hold shows nothing new and only rests until its time is up.
        const std::size_t volumesBefore = channel->volumes.size();
        const int start = clock->Now();
        EXPECT_EQ(fade.WaitForTime(500.0f), 0);
        EXPECT_EQ(Screen().Flips() - flipsBefore, fadeFlips) << "the hold flipped";
        EXPECT_GE(clock->Now() - start, 500);
        EXPECT_LE(clock->Now() - start, 500 + 2 * c.longest);
        // 500 ms hold about 30 passes at 60 Hz and 37 at 75 Hz, so more than 25 volume settings
        // show that passes without a flip still reach the channel.
        EXPECT_GT(channel->volumes.size(), volumesBefore + 25) << "the sound still follows every pass";
        EXPECT_LT(clock->Readings(), 2000) << "the loop spun";

        // A fade of its own draws its first frame whatever the last one was.
        fade.Init(100.0f, picture_, nullptr);
        // Gives the new fade the same full brightness as the picture already shown. Init must have
        // dropped what it knew of the last frame, or Full would skip this draw.
        fade.Ratio = 1.0f;
        fade.Full();
        EXPECT_EQ(Screen().Flips() - flipsBefore, fadeFlips + 1);
    }
}

TEST_F(TFadeTest, BackgroundScrollsZoomsAndFadesAtItsOwnPace) {
    struct Case {
        const char* name;
        int out;
        float fadeTime;
        float elapsed;
        float alpha;
    };
    // Going in, alpha is elapsed / fade time, capped at 1: 250 / 500 = 0.5. Going out it is
    // (Length - elapsed) / fade time, held at 0 but not capped above: (2000 - 1000) / 500 = 2, and
    // (2000 - 1750) / 500 = 0.5. A fade time of 0 leaves alpha at 1.
    const Case cases[] = {
        {"holding", -1, 500, 100, 1.0f},
        {"fading in, halfway through its fade time", 0, 500, 250, 0.5f},
        {"fading in, past its fade time", 0, 500, 800, 1.0f},
        {"fading out, before the last fade time: above 1", 1, 500, 1000, 2.0f},
        {"fading out, within the last fade time", 1, 500, 1750, 0.5f},
        {"fading out, over", 1, 500, 2100, 0.0f},
        {"no fade time of its own", 1, 0, 2100, 1.0f},
    };
    for (const auto& c : cases) {
        TFade fade;
        fade.Length = 2000.0f;
        fade.Out = c.out;
        fade.BackgroundFadeTime = c.fadeTime;
        fade.BackgroundXSpeed = 100.0f;
        fade.BackgroundYSpeed = -40.0f;
        fade.BackgroundZoomSpeed = 0.5f;
        fade.LastTime = 1000.0f;
        // Movement uses the time since LastTime, 1500 - 1000 = 500 ms or half a second, while
        // elapsed decides only the alpha. Speeds are per second: 100 gives 50, -40 gives -20, and
        // a zoom speed of 0.5 adds 0.25 to 1.
        fade.MoveBackground(1500.0f, c.elapsed);
        EXPECT_FLOAT_EQ(fade.BackgroundAlpha, c.alpha) << c.name;
        EXPECT_FLOAT_EQ(fade.BackgroundX, 50.0f) << c.name;
        EXPECT_FLOAT_EQ(fade.BackgroundY, -20.0f) << c.name;
        EXPECT_FLOAT_EQ(fade.BackgroundZoom, 1.25f) << c.name;
        EXPECT_FLOAT_EQ(fade.LastTime, 1500.0f) << c.name;
    }
}

using FadeEffectsTest = gfxtest::EffectsTest;

TEST_F(FadeEffectsTest, CrossFadeRaisesTheSecondPictureOverTheFirst) {
    struct Case {
        int ticks;
        float alpha;
    };
    // Full alpha arrives at tick 400 of a 2000 ms fade, so a tick is 5 ms. 100 ticks give 100 /
    // 400 = 0.25, and ticks past the end leave it at 1.
    const Case cases[] = {{0, 0.0f}, {100, 0.25f}, {200, 0.5f}, {399, 399.0f / 400}, {400, 1.0f}, {450, 1.0f}};
    auto first = platform::Image::FromPixmap(platform::Pixmap(8, 8, 0xFF0000FFu));
    auto second = platform::Image::FromPixmap(platform::Pixmap(8, 8, 0xFFFF0000u));
    for (const auto& c : cases) {
        auto fade = TCrossFade::Create(first, second, 2000);
        fade->SetImage1Coords(1, 2);
        fade->SetImage2Coords(3, 4);
        for (int i = 0; i < c.ticks; ++i) fade->Manage();
        Gfx().Clear();
        fade->Draw();
        const auto draws = Images();
        // Both pictures are drawn at every stage, even when the second is still at alpha 0 or
        // already hides the first.
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].image, first.get());
        EXPECT_EQ(draws[0].state.blend, platform::SOLIDBLEND);
        EXPECT_FLOAT_EQ(draws[0].x, 1.0f);
        EXPECT_EQ(draws[1].image, second.get());
        EXPECT_EQ(draws[1].state.blend, platform::ALPHABLEND);
        EXPECT_FLOAT_EQ(draws[1].y, 4.0f);
        EXPECT_NEAR(draws[1].state.alpha, c.alpha, 1e-5) << c.ticks << " ticks";
        EXPECT_FLOAT_EQ(Gfx().State().alpha, 1.0f);
        EXPECT_EQ(Gfx().State().blend, platform::ALPHABLEND);
    }
}

TEST_F(FadeEffectsTest, GlowPulseDipsFromFullAndDrawsAdditivelyInItsGrey) {
    struct Case {
        int reverse;
        int ticks;
        float glow;
        int grey;
    };
    // The counter gains 0.3 degrees a tick and the pulse follows its sine. In reverse, 150 ticks
    // make 45 degrees and 1 - 0.3 * 0.7071 = 0.788, a grey of 200; 300 ticks make 90 degrees and
    // 0.7, a grey of 178. Not reversed, the glow is 0.3 * sine. Before the first Logic it is 0
    // either way.
    const Case cases[] = {
        {1, 0, 0.0f, 0},        {1, 150, 1.0f - 0.3f * std::sqrt(0.5f), 200}, {1, 300, 0.7f, 178},
        {1, 600, 1.0f, 254},    {0, 300, 0.3f, 76},
    };
    for (const auto& c : cases) {
        auto glow = QVGlow::Create(0.3f, 0.3f, 0.0f, 360.0f, 0);
        glow->reverse = c.reverse;
        for (int i = 0; i < c.ticks; ++i) glow->Logic();
        EXPECT_NEAR(glow->Glow, c.glow, 1e-4) << c.ticks << " ticks";
        glow->Process1_StartGlow();
        EXPECT_EQ(Gfx().State().blend, platform::LIGHTBLEND);
        EXPECT_NEAR(Gfx().State().r, c.grey, 1) << c.ticks << " ticks";
        glow->Process2_EndGlow();
        EXPECT_EQ(Gfx().State().blend, platform::ALPHABLEND);
        EXPECT_EQ(Gfx().State().g, 255);
    }
}

// 1300 ticks of 0.3 reach 390, past the limit of 360 once; a second wrap would need about 2400
// ticks. CheckCounter is asked after every Logic, so its results add up to the same total as
// numWraps.
TEST_F(FadeEffectsTest, GlowCountsTheWrapsOfItsCounter) {
    auto glow = QVGlow::Create(0.3f, 0.3f, 0.0f, 360.0f, 0);
    int wraps = 0;
    for (int i = 0; i < 1300; ++i) {
        glow->Logic();
        wraps += glow->CheckCounter();
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(glow->numWraps, 1);
    // Reset clears the position and the wrap total but keeps the speed.
    glow->Reset();
    EXPECT_FLOAT_EQ(glow->GlowCounter->Counter, 0.0f);
    EXPECT_FLOAT_EQ(glow->GlowCounter->Speed, 0.3f);
    EXPECT_EQ(glow->numWraps, 0);
}

}  // namespace
