#pragma once
// The music-streaming module on headless services: its loaders registered,
// its 120 Hz timer on the test's fresh event queue and manual clock, and a
// driver whose voices only record the blocks they are given, so that a
// test can play blocks out, let a queue run dry and count the ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "audio/Sonvane.h"
#include "audio/TAudioStream.h"
#include "audio/TMusic.h"
#include "core/CoreFixture.h"
#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "platform/QueuedVoice.h"
#include "platform/SoundFiles.h"
#include "platform/Stream.h"

namespace streamtest {

using soundtest::EncodeOgg;
using soundtest::Le16;
using soundtest::MakeWav;
using soundtest::PutFormatFields;
using soundtest::PutLe;
using soundtest::PutTag;

struct Block {
    std::vector<uint8_t> bytes;
    int channels, bits, rate;
};

// Keeps what a voice is told and plays only when the test says so.
class FakeVoice : public platform::QueuedVoice {
public:
    explicit FakeVoice(int capacity) : capacity_(static_cast<std::size_t>(capacity)) {}
    int Processed() override { return played_; }
    bool Unqueue() override {
        if (played_ == 0) return false;
        queue_.pop_front();
        --played_;
        return true;
    }
    bool Queue(const void* data, std::size_t bytes, int channels, int bits, int rate) override {
        if (queue_.size() >= capacity_) return false;
        const auto* at = static_cast<const uint8_t*>(data);
        queue_.push_back(Block{{at, at + bytes}, channels, bits, rate});
        given.push_back(queue_.back());
        return true;
    }
    void Play() override {
        ++plays;
        if (state_ == State::Stopped) played_ = 0;   // the queue from its first block again
        state_ = static_cast<std::size_t>(played_) < queue_.size() ? State::Playing : State::Stopped;
    }
    void Pause() override {
        if (state_ == State::Playing) state_ = State::Paused;
    }
    void Stop() override {
        if (state_ == State::Initial) return;   // as OpenAL has it: nothing to stop
        state_ = State::Stopped;
        played_ = static_cast<int>(queue_.size());   // a stopped voice is done with its queue
    }
    bool Playing() override { return state_ == State::Playing; }
    void SetGain(float g) override { gain = g; }
    void SetPitch(float p) override { pitch = p; }
    void SetPosition(float px, float py, float pz) override { x = px, y = py, z = pz; }

    // The voice plays n more of its blocks; at the last it runs dry.
    void PlayOut(int n) {
        if (state_ != State::Playing) return;
        played_ = std::min(played_ + n, static_cast<int>(queue_.size()));
        if (static_cast<std::size_t>(played_) == queue_.size()) state_ = State::Stopped;
    }
    std::size_t Queued() const { return queue_.size(); }

    std::vector<Block> given;   // every block ever queued, in order
    int plays = 0;
    float gain = 1.0f, pitch = 1.0f, x = 0.0f, y = 0.0f, z = 0.0f;

private:
    enum class State { Initial, Playing, Paused, Stopped };
    std::size_t capacity_;
    std::deque<Block> queue_;
    int played_ = 0;
    State state_ = State::Initial;
};

// A channel that says which driver made it.
class KindChannel : public platform::SilentChannel {
public:
    explicit KindChannel(std::string kind) : kind_(std::move(kind)) {}
    std::string DriverKind() const override { return kind_; }

private:
    std::string kind_;
};

class VoiceDriver : public platform::SilentAudioDriver {
public:
    std::string Name() const override { return kind; }
    std::shared_ptr<platform::Channel> AllocChannel() override { return std::make_shared<KindChannel>(kind); }
    std::unique_ptr<platform::QueuedVoice> OpenQueuedVoice(int blocks) override {
        ++voicesAsked;
        if (!voicesLeft) return nullptr;
        auto voice = std::make_unique<FakeVoice>(blocks);
        last = voice.get();
        return voice;
    }
    std::string kind = "OpenAL";
    bool voicesLeft = true;
    int voicesAsked = 0;
    FakeVoice* last = nullptr;   // owned by the stream it was made for
};

// Bytes 0, 1, 2, ... 255, 0, 1, ...: every position of the data tells
// where it came from.
inline std::vector<uint8_t> Ramp(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return bytes;
}

inline std::shared_ptr<platform::Stream> InMemory(std::vector<uint8_t> bytes) {
    return std::make_shared<platform::MemoryStream>(std::move(bytes));
}

// Interleaved float samples: a sine per channel, frequency f * (channel + 1).
inline std::vector<float> Sine(int channels, int rate, int frames, double frequency, double amplitude) {
    std::vector<float> out;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<float>(amplitude * std::sin(2 * 3.14159265358979323846 * frequency * (c + 1) *
                                                                  f / rate)));
    return out;
}

class StreamTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SonvaneAudioStreamInit();
        SonvaneOggInit();
        // Every test has a fresh event queue, so the module's timer is
        // started again on it, as start-up starts it on the game's queue.
        TAudioStream::Timer = platform::Events().CreateTimer(120.0);
        auto owned = std::make_unique<VoiceDriver>();
        driver = owned.get();
        platform::InstallAudioDriver(std::move(owned));
    }

    // Lets the module's timer tick n times, delivering the ticks as the
    // game's event pump does.
    void Ticks(int n) {
        const int target = TAudioStream::Timer->Ticks() + n;
        while (TAudioStream::Timer->Ticks() < target) {
            services.clock->Advance(1);
            platform::Events().PumpOnce();
        }
        while (platform::Events().Size() > 0) platform::Events().Take();
    }

    // Reads `blocks` blocks of `length` bytes from a source, one after another.
    static std::vector<uint8_t> Blocks(TMusic& music, int blocks, int length) {
        std::vector<uint8_t> out;
        std::vector<uint8_t> block(static_cast<std::size_t>(length));
        for (int i = 0; i < blocks; ++i) {
            music.FillBuffer(block.data(), length);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }

    VoiceDriver* driver = nullptr;
};

}  // namespace streamtest
