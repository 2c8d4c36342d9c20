/*
 * Builds the stream that fits the active audio driver and refills it from one shared timer.
 * SonvaneAudioStreamInit comes first, since it prepares the loader list and starts the timer. Both
 * Create overloads hand the loop flag to the source and leave the choice of stream to Make. Once a
 * stream is hooked, each tick of that timer goes through eventhook to its Update.
 */
#include "audio/TAudioStream.h"

#include "audio/Sonvane.h"
#include "audio/SonvaneLoader.h"
#include "audio/TKettlemixAudioStream.h"
#include "audio/TOpenALAudioStream.h"
#include "audio/TWavStream.h"
#include "platform/Events.h"
#include "platform/Platform.h"

platform::Timer* TAudioStream::Timer = nullptr;

namespace {

std::shared_ptr<TMusic> Sonvane_Loader_wav(const MusicSource& source) { return TWavStream::Load(source); }

}  // namespace

int SonvaneAudioStreamInit() {
    // A second run would start another timer and register the WAV loader twice.
    static bool done = false;
    if (done) return 0;
    done = true;
    SonvaneMusicInit();
    // Runs for the rest of the process; with no stream its ticks reach no
    // one and the application's event drain drops them.
    TAudioStream::Timer = platform::Events().CreateTimer(120.0);
    SonvaneLoader::Create(Sonvane_Loader_wav, u"Microsoft Wave \".wav\"", u"wav");
    return 0;
}

void TAudioStream::Hook() {
    // The stream must already be owned by a shared pointer, so this cannot be called from a
    // constructor. The copy in the lambda is what keeps it alive.
    std::shared_ptr<TAudioStream> self = shared_from_this();
    hookId_ = platform::Events().AddHook([self](const platform::Event& event) { eventhook(event, self.get()); }, 0);
}

void TAudioStream::Unhook() {
    if (hookId_ == 0) return;
    platform::Events().RemoveHook(hookId_);
    // This write comes after the entry has dropped its reference, hence the need for the caller to
    // hold the stream.
    hookId_ = 0;
}

const platform::Event& TAudioStream::eventhook(const platform::Event& data, TAudioStream* context) {
    if (!context) return data;
    // Checking Timer first keeps a tick with a null source from matching while there is no timer.
    if (data.id == platform::EVENT_TIMERTICK && Timer && data.source == Timer) context->Update();
    return data;
}

std::shared_ptr<TAudioStream> TAudioStream::Make(std::shared_ptr<TMusic> music, int keep, int paused) {
    std::shared_ptr<platform::Channel> channel = platform::ActiveAudio().AllocChannel();
    if (!channel) return nullptr;
    // The channel only tells which driver is active; it goes at once.
    const std::string kind = channel->DriverKind();
    channel.reset();
    std::shared_ptr<TAudioStream> stream;
    if (kind == "OpenAL") {
        stream = TOpenALAudioStream::Build(music, paused);
    } else if (kind == "Kettlemix") {
        stream = TKettlemixAudioStream::Build();
    }
    if (!stream) return nullptr;
    stream->Music = std::move(music);
    stream->KeepMusic = keep;
    return stream;
}

std::shared_ptr<TAudioStream> TAudioStream::Create(const MusicSource& source, int loop, int paused) {
    std::shared_ptr<TMusic> music = LoadMusic(source);
    if (!music) return nullptr;
    music->Seti(TMusic::propLoop, loop);
    // Make gets a copy of the pointer, so the source is still at hand to free if no stream comes
    // back.
    std::shared_ptr<TAudioStream> stream = Make(music, 0, paused);
    // A source loaded here and not played is simply released.
    if (!stream) music->Free();
    return stream;
}

std::shared_ptr<TAudioStream> TAudioStream::Create(std::shared_ptr<TMusic> music, int loop, int paused) {
    if (!music) return nullptr;
    music->Seti(TMusic::propLoop, loop);
    // Keep is 1 here, and a failure leaves the source unfreed, because it belongs to the caller.
    return Make(std::move(music), 1, paused);
}

std::shared_ptr<TAudioStream> CreateAudioStream(const MusicSource& source, int loop, int paused) {
    return TAudioStream::Create(source, loop, paused);
}

std::shared_ptr<TAudioStream> CreateAudioStream(std::shared_ptr<TMusic> music, int loop, int paused) {
    return TAudioStream::Create(std::move(music), loop, paused);
}
