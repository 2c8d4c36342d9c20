#pragma once
// An output stream of the music-streaming module: a channel that keeps an
// audio voice supplied with the blocks of a music source. Every stream
// hangs on the event layer's hook chain and refills itself at each tick of
// the module's shared 120 Hz timer, on the main thread while events are
// pumped. The hook holds the stream, so a stream lives on after its maker
// lets go of it, until it is stopped.
#include <memory>

#include "audio/TMusic.h"
#include "platform/Audio.h"

namespace platform {
class Timer;
struct Event;
}  // namespace platform

class TAudioStream : public platform::Channel, public std::enable_shared_from_this<TAudioStream> {
public:
    ~TAudioStream() override = default;

    std::shared_ptr<TMusic> Music;   // null once the stream has stopped
    int paused = 0;
    // The rate a block is played at when its source gives none it can use.
    int samplerate = 44100;
    int KeepMusic = 0;   // 1: the source is the caller's, and stopping keeps it

    // The module's shared timer, started by its initialiser.
    static platform::Timer* Timer;

    // One refill step.
    virtual int Update() = 0;

    // A stream playing the file or stream of `source`, which it loads and
    // owns; or playing a source the caller made and keeps. The loop flag
    // goes to the source; a paused stream waits for SetPaused(0). Null when
    // the source does not load, no channel can be had, or the driver is
    // neither OpenAL nor the software mixer.
    static std::shared_ptr<TAudioStream> Create(const MusicSource& source, int loop, int paused);
    static std::shared_ptr<TAudioStream> Create(std::shared_ptr<TMusic> music, int loop, int paused);
    // The hook of every stream: a tick of the module's timer refills the
    // stream; every event passes on unchanged.
    static const platform::Event& eventhook(const platform::Event& data, TAudioStream* context);

protected:
    // Puts the stream on the hook chain; the entry holds it.
    void Hook();
    // Takes it off again; the stream may go with the entry, so the caller
    // holds it while it goes on.
    void Unhook();

private:
    static std::shared_ptr<TAudioStream> Make(std::shared_ptr<TMusic> music, int keep, int paused);
    int hookId_ = 0;
};

std::shared_ptr<TAudioStream> CreateAudioStream(const MusicSource& source, int loop, int paused);
std::shared_ptr<TAudioStream> CreateAudioStream(std::shared_ptr<TMusic> music, int loop, int paused);
