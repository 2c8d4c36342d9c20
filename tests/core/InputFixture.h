#pragma once
// The core fixture with an application object that notes the music,
// speech and Escape-click calls that pause, focus and keys make, and
// helpers that play input as the platform would deliver it.
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/TGame.h"

namespace inputtest {

class RecordingGame : public TQuorvanelGame {
public:
    int MusicOff() override { return Note("MusicOff", Music, 0); }
    int MusicOn() override { return Note("MusicOn", Music, 1); }
    int SpeechOff() override { return Note("SpeechOff", Speech, 0); }
    int SpeechOn() override { return Note("SpeechOn", Speech, 1); }
    int EscapeSoundPlay() override {
        calls.push_back("EscapeSound");
        return 0;
    }
    std::string Calls() const {
        std::string all;
        for (const std::string& c : calls) all += (all.empty() ? "" : " ") + c;
        return all;
    }
    std::vector<std::string> calls;

private:
    int Note(const char* name, int& flag, int value) {
        calls.push_back(name);
        flag = value;
        return 0;
    }
};

class InputTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        auto game = std::make_shared<RecordingGame>();
        recorder = game.get();
        Game = game;
    }

    // Key down, its character when it types one, key up: as a keyboard
    // gives them.
    void Type(const std::u16string& text) {
        for (char16_t c : text) {
            const int key = c >= u'a' && c <= u'z' ? c - u'a' + 65 : c;
            services.pump->Push({platform::EVENT_KEYDOWN, key});
            services.pump->Push({platform::EVENT_KEYCHAR, c});
            services.pump->Push({platform::EVENT_KEYUP, key});
        }
    }
    void Push(int id, int data = 0, int x = 0, int y = 0) { services.pump->Push({id, data, x, y}); }
    // One logic tick, 5 ms after the last.
    int Tick() {
        services.clock->Advance(5);
        return Game->LogicWrapper();
    }

    RecordingGame* recorder = nullptr;
};

}  // namespace inputtest
