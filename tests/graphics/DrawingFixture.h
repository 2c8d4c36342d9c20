#pragma once
// Headless drawing for the toolkit's tests: a recording renderer behind the
// display, the text-shadow settings at their start values, an application
// object at normal speed, and error reports thrown back to the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace gfxtest {

inline void SilentAlert(const String&, const String&) {}

// The message of what the call raised; "(nothing)" when it returned.
template <typename F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const TException& e) {
        return platform::ToUtf8(e.Message());
    }
    return "(nothing)";
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = platform::InstallHeadlessServices();
        display_ = services.display;
        display_->Open(800, 600, 0, 60);
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        savedGraphical_ = ccGraphicalErrors;
        savedWrite_ = ccWriteErrors;
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
        ccShadowTextDepthX = 1.0f;
        ccShadowTextDepthY = 1.0f;
        ccShadowTextAlpha = 0.5f;
        ccTextAlpha = 1.0f;
        platform::AutoMidHandle(false);
        platform::SetMaskColor(-1, -1, -1);
    }
    void TearDown() override {
        platform::SetAlertHook(nullptr);
        ccGraphicalErrors = savedGraphical_;
        ccWriteErrors = savedWrite_;
        Game = savedGame_;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    }

    platform::RecordingRenderer& Gfx() { return display_->renderer; }
    std::vector<platform::DrawCall> Calls(platform::DrawCall::Kind kind) const {
        std::vector<platform::DrawCall> found;
        for (const auto& call : display_->renderer.Calls()) {
            if (call.kind == kind) found.push_back(call);
        }
        return found;
    }
    // A folder of this test's own, removed afterwards.
    const std::string& Scratch() {
        if (scratch_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "zm-gfx-XXXXXX").string();
            if (mkdtemp(pattern.data()) != nullptr) scratch_ = pattern;
        }
        return scratch_;
    }

private:
    platform::HeadlessDisplay* display_ = nullptr;
    std::shared_ptr<TGame> savedGame_;
    int savedGraphical_ = 0;
    int savedWrite_ = 0;
    std::string scratch_;
};

// A clock that moves only while the program sleeps, and notes each sleep;
// a loop that never rests would never see it move, so after a great many
// readings without a sleep it jumps far ahead to end the loop.
class RestingClock : public platform::Clock {
public:
    int Millisecs() override {
        if (++readings_ - readingsAtSleep_ > 100000) now_ += 1000000;
        return now_;
    }
    void Delay(int ms) override {
        if (ms <= 0) return;
        now_ += ms;
        sleeps.push_back(ms);
        readingsAtSleep_ = readings_;
    }
    int Now() const { return now_; }
    long Readings() const { return readings_; }
    std::vector<int> sleeps;

private:
    int now_ = 0;
    long readings_ = 0;
    long readingsAtSleep_ = 0;
};

// A clock that moves on by a step at every reading, so that a blocking
// loop on the millisecond clock takes a few passes, and at a set time sends
// a key press or a click through the event pump.
class SteppingClock : public platform::Clock {
public:
    enum Input { None, Key, Click, Close };

    SteppingClock(int step, platform::ScriptedEventPump* pump, Input input, int at)
        : step_(step), pump_(pump), input_(input), at_(at) {}

    int Millisecs() override {
        const int now = now_;
        now_ += step_;
        if (input_ != None && now >= at_) {
            if (input_ == Key) pump_->KeyPress(32);
            if (input_ == Click) pump_->Click(10, 10);
            if (input_ == Close) pump_->Push({platform::EVENT_APPTERMINATE});
            input_ = None;
        }
        return now;
    }
    void Delay(int ms) override { now_ += ms; }

private:
    int now_ = 0;
    int step_;
    platform::ScriptedEventPump* pump_;
    Input input_;
    int at_;
};

// A channel that keeps every volume it is given.
class VolumeChannel : public platform::Channel {
public:
    int SetVolume(float volume) override {
        volumes.push_back(volume);
        return 0;
    }
    std::vector<float> volumes;
};

// The image font the text tests draw with (Carlito, metric-compatible with
// the game's face); null when the font package is missing.
inline std::shared_ptr<platform::ImageFont> Carlito(int size) {
    auto bytes = platform::ReadWholeFile("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
    return bytes ? platform::ImageFont::Load(*bytes, size) : nullptr;
}

inline std::unique_ptr<platform::MemoryStream> StreamOf(const std::string& text) {
    return std::make_unique<platform::MemoryStream>(std::vector<uint8_t>(text.begin(), text.end()));
}

// A font read from descriptor text, over a blank page of its own.
inline std::shared_ptr<TBitmapFont> FontFrom(const std::string& descriptor, int adjust = 0) {
    auto font = std::make_shared<TBitmapFont>();
    font->Image = platform::Image::FromPixmap(platform::Pixmap(64, 32, 0xFFFFFFFFu));
    auto stream = StreamOf(descriptor);
    font->ReadDescriptor(*stream, adjust);
    return font;
}

// The small font most tests draw with: "A" advances 9, "B" 8, the blank 4,
// and the six letters of the test string are 10 pixels high.
inline const std::string& TinyDescriptor() {
    static const std::string text =
        "info face=\"Tiny\" size=10\n"
        "common lineHeight=12 base=10 scaleW=64   scaleH=32   pages=1\n"
        "page id=0 file=\"tiny.png\"\n"
        "chars count=9\n"
        "char id=32    x=0    y=0    width=0   height=0   xoffset=0   yoffset=0   xadvance=4   page=0\n"
        "char id=65    x=1    y=1    width=8   height=10  xoffset=0   yoffset=2   xadvance=9   page=0\n"
        "char id=66    x=11   y=1    width=7   height=10  xoffset=1   yoffset=2   xadvance=8   page=0\n"
        "char id=67    x=20   y=1    width=7   height=10  xoffset=0   yoffset=2   xadvance=8   page=0\n"
        "char id=88    x=30   y=1    width=8   height=10  xoffset=0   yoffset=2   xadvance=8   page=0\n"
        "char id=89    x=40   y=1    width=8   height=10  xoffset=0   yoffset=2   xadvance=8   page=0\n"
        "char id=90    x=50   y=1    width=7   height=10  xoffset=0   yoffset=2   xadvance=8   page=0\n"
        "char id=233   x=1    y=14   width=7   height=13  xoffset=0   yoffset=-1  xadvance=8   page=0\n"
        "char id=321   x=11   y=14   width=8   height=10  xoffset=-1  yoffset=2   xadvance=8   page=0\n"
        "kerning count=1\n"
        "kerning first=65 second=66 amount=-1\n";
    return text;
}

}  // namespace gfxtest
