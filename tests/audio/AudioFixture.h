#pragma once
// The application object as start-up leaves it for audio, on the silent
// driver: folders and settings in a scratch home, the music, speech and
// Escape channels, a pool of 16, and tone files to load by name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/TChannelArray.h"
#include "core/CoreFixture.h"
#include "platform/Exceptions.h"

namespace audiotest {

inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 16-bit PCM at 44100 Hz: a 441 Hz sine of the given amplitude in every
// channel that `audible` lists (the others stay silent).
inline std::string ToneWav(double seconds, double amplitude, int channels = 1, std::vector<int> audible = {0}) {
    const int rate = 44100;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string data;
    for (uint32_t f = 0; f < frames; ++f) {
        const double v = amplitude * std::sin(2 * 3.14159265358979323846 * 441.0 * f / rate);
        for (int c = 0; c < channels; ++c) {
            bool on = false;
            for (int a : audible) on = on || a == c;
            PutLe(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(on ? v * 32767 : 0.0))), 2);
        }
    }
    std::string out = "RIFF";
    PutLe(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, rate, 4);
    PutLe(out, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLe(out, static_cast<uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

// The message of the fatal error the call raised; "(nothing)" when none.
template <typename F>
std::string FatalOf(F&& call) {
    try {
        call();
    } catch (const TException& e) {
        return platform::ToUtf8(e.Message());
    }
    return "(nothing)";
}

inline platform::SilentChannel* Silent(const std::shared_ptr<platform::Channel>& channel) {
    return dynamic_cast<platform::SilentChannel*>(channel.get());
}

class AudioTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        InitGame();
        // Fatal errors come back as exceptions instead of ending the run.
        ccGraphicalErrors = 0;
        Game->ChannelsCreate(16);
        WriteFile(Resources() + "data/sound/tone.wav", ToneWav(0.1, 0.5));
        WriteFile(Resources() + "data/music/tune.wav", ToneWav(0.2, 0.5, 2, {0, 1}));
    }

    std::string SettingsPath() const { return platform::ToUtf8(Game->IniFileName()) + ".ini"; }
    std::string MarkerPath() const { return platform::ToUtf8(Game->SubPath) + "inichanged.dat"; }
    std::string Settings() const { return coretest::ReadText(SettingsPath()); }
    // Forgets the settings file and its marker, to see whether they are written.
    void ForgetSettingsFiles() {
        platform::DeleteFile(SettingsPath());
        platform::DeleteFile(MarkerPath());
    }

    // The pool's channels in order.
    std::vector<std::shared_ptr<TGameChannel>> Pool() const {
        return {Game->Channels->begin(), Game->Channels->end()};
    }
    // 1-based position of a channel in the pool, 0 for none.
    int Position(const std::shared_ptr<TGameChannel>& channel) const {
        int i = 1;
        for (const auto& c : *Game->Channels) {
            if (c == channel) return i;
            ++i;
        }
        return 0;
    }
};

}  // namespace audiotest
