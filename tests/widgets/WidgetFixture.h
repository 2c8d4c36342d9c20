#pragma once
// The widgets run as a screen runs them: a host screen is current, its
// Logic manages what the test gives it and its Draw draws it, and every
// tick goes through the core (event drain, global keys, fade) with the
// headless clock, event pump and recording display. Pictures and sounds
// are the generated ones of the build's resources folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"
#include "core/CoreFixture.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/Globals.h"
#include "graphics/TImageBank.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/ImageFont.h"
#include "platform/Renderer.h"

namespace widgettest {

// The current screen: runs the test's logic and drawing.
class HostScreen : public TScreen {
public:
    int Logic() override {
        ++ticks;
        if (logic) logic();
        return 0;
    }
    int Draw() override {
        TScreen::Draw();
        if (draw) draw();
        return 0;
    }
    std::function<void()> logic;
    std::function<void()> draw;
    int ticks = 0;
};

class WidgetTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        InitGame();
        // The generated pictures, sounds and menus.
        const String data = platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/");
        Game->DataPrefix = data;
        Game->SetImagePath(data + u"data/graphics");
        Game->SetSoundPath(data + u"data/sound");
        Game->SetMenuPath(data + u"data/menus");
        // As the game runs: the framework's hot keys are off.
        Game->IgnoreFrameworkKeys = 1;
        Game->IgnoreDebugKey = 1;
        Game->FullScreen = 0;
        Game->GraphicsCreate();
        Game->ChannelsCreate(16);
        images->SetPath(Game->ImagePath);
        sounds->SetPath(Game->SoundPath);
        host = std::make_shared<HostScreen>();
        host->PreStart();
        Game->FixedRateLogic->Init();
    }
    void TearDown() override {
        images->clear();
        sounds->clear();
        FontCalibri20.reset();
        coretest::CoreTest::TearDown();
    }

    // The image font "calibri.ttf" stands for, at 20 pixels.
    static std::shared_ptr<platform::ImageFont> Calibri20() {
        static const auto bytes = platform::ReadWholeFile("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
        return bytes ? platform::ImageFont::Load(*bytes, 20) : nullptr;
    }

    // What the game's ready-made dialogs take: their panel and their font.
    void UseDialogs() {
        FontCalibri20 = Calibri20();
        images->Load(u"inputlong", String(), -1, 1);
    }

    // One logic tick of 5 ms through the core.
    int Tick() {
        services.clock->Advance(5);
        return Game->LogicWrapper();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    // The logic of one frame of the frame loop: the ticks the milliseconds
    // make, the last one fractional.
    void LogicFrame(double ms) {
        carry_ += ms;
        const int whole = static_cast<int>(carry_);
        carry_ -= whole;
        services.clock->Advance(whole);
        Game->MainLogicLoop();
    }

    void Push(int id, int data = 0, int x = 0, int y = 0) { services.pump->Push({id, data, x, y}); }
    void MoveTo(int x, int y) { Push(platform::EVENT_MOUSEMOVE, 0, x, y); }
    // A press and release of a pointer button (1 left, 2 right, 3 middle)
    // where the pointer is, delivered with the next tick.
    void Press(int button = 1) {
        Push(platform::EVENT_MOUSEDOWN, button);
        Push(platform::EVENT_MOUSEUP, button);
    }
    void ClickAt(int x, int y, int button = 1) {
        MoveTo(x, y);
        Press(button);
    }
    // A key as a keyboard gives it: down, the character it types, up.
    void Key(int key, char16_t typed = 0) {
        Push(platform::EVENT_KEYDOWN, key);
        if (typed != 0) Push(platform::EVENT_KEYCHAR, typed);
        Push(platform::EVENT_KEYUP, key);
    }
    void Type(const std::u16string& text) {
        for (char16_t c : text) {
            int key = c;
            if (c >= u'a' && c <= u'z') key = c - u'a' + 65;
            Key(key, c);
        }
    }

    // The effects the pool is playing (the silent channels keep playing
    // until they are reused).
    int Playing() const { return Game->Channels->CountPlaying(); }
    int PlayingOf(const std::shared_ptr<TGameSound>& sound) const {
        int count = 0;
        for (const auto& channel : *Game->Channels) {
            auto* silent = dynamic_cast<platform::SilentChannel*>(channel->Channel.get());
            if (silent && sound && silent->CurrentSound() == sound->sound && silent->Playing() != 0) ++count;
        }
        return count;
    }
    void StopSounds() {
        for (const auto& channel : *Game->Channels)
            if (channel->Channel) channel->Channel->SetPaused(1);
    }

    // Draw calls of the last drawn frame.
    platform::RecordingRenderer& Gfx() { return services.display->renderer; }
    std::vector<platform::DrawCall> Drawn(platform::DrawCall::Kind kind) {
        std::vector<platform::DrawCall> found;
        for (const auto& call : Gfx().LastFrame())
            if (call.kind == kind) found.push_back(call);
        return found;
    }

    std::shared_ptr<HostScreen> host;

private:
    double carry_ = 0.0;
};

}  // namespace widgettest
