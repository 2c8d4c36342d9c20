#include "audio/TOpenALAudioStream.h"

#include <cmath>

#include "platform/QueuedVoice.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

TOpenALAudioStream::TOpenALAudioStream() : _bufferbank(_buffersize, 0) {}

TOpenALAudioStream::~TOpenALAudioStream() {
    // Only the hook entry held the stream, and it is going now: the stream
    // cannot still be on the chain.
    if (voice_) Release();
}

std::shared_ptr<TOpenALAudioStream> TOpenALAudioStream::Build(std::shared_ptr<TMusic> music, int paused) {
    if (!music) return nullptr;
    auto stream = std::make_shared<TOpenALAudioStream>();
    stream->voice_ = platform::ActiveAudio().OpenQueuedVoice(stream->_buffercount);
    if (!stream->voice_) return nullptr;
    stream->Hook();
    stream->Music = std::move(music);
    stream->Music->PlayStatus = 1;
    // A source shorter than the queue has ended (and rewound itself) before
    // the queue is full: what it gave plays once, not over and over.
    for (int i = 0; i < stream->_buffercount && stream->Music->PlayStatus != 0; ++i) stream->FillBuffer();
    // Never started here: the first tick starts it, unless it is paused.
    stream->SetPaused(paused);
    return stream;
}

int TOpenALAudioStream::FillBuffer() {
    if (!voice_ || !Music) return 0;
    Music->FillBuffer(_bufferbank.data(), _buffersize);
    // The block goes out as the source says its samples are: the layout
    // and the rate it reads them at, so that mono, 8-bit or 22050 Hz data
    // plays as it should.
    int format = Music->Geti(TMusic::propFormat);
    if (GetBytesPerSample(format) == 0) format = TMusic::formatStereo16;
    const int channels = format == TMusic::formatMono8 || format == TMusic::formatMono16 ? 1 : 2;
    const int bits = format == TMusic::formatMono8 || format == TMusic::formatStereo8 ? 8 : 16;
    const int rate = Music->Geti(TMusic::propSampleRate) > 0 ? Music->Geti(TMusic::propSampleRate) : samplerate;
    if (voice_->Queue(_bufferbank.data(), _bufferbank.size(), channels, bits, rate)) ++queued_;
    return 0;
}

int TOpenALAudioStream::Update() {
    if (!voice_ || !Music) return 0;
    // A source that has ended stops the stream once the voice has played
    // every block it still held; a block not yet played keeps it going.
    if (Music->Geti(TMusic::propPlayStatus) == 0 && Playing() == 0 && voice_->Processed() >= queued_) {
        Stop();
        return 0;
    }
    for (int processed = voice_->Processed(); processed > 0; --processed) {
        if (!voice_->Unqueue()) break;
        --queued_;
        if (Music->Geti(TMusic::propPlayStatus) != 0) FillBuffer();
    }
    // Starts the stream after Build, and again after its queue ran dry.
    if (Playing() == 0 && paused == 0 && queued_ > 0) voice_->Play();
    return 0;
}

void TOpenALAudioStream::Release() {
    voice_.reset();
    queued_ = 0;
    if (KeepMusic == 0 && Music) Music->Free();
    Music.reset();
    _bufferbank.clear();
    _bufferbank.shrink_to_fit();
}

int TOpenALAudioStream::Stop() {
    if (!voice_) return 0;
    // Unhooking may drop the last hold on the stream.
    std::shared_ptr<TAudioStream> keep = weak_from_this().lock();
    voice_->Stop();
    Unhook();
    Release();
    return 0;
}

int TOpenALAudioStream::SetPaused(int flag) {
    if (!voice_) return 0;
    if (flag != 0 && paused == 0) {
        paused = flag;
        // Held, not stopped: a stopped voice counts its whole queue as
        // played, and the next tick would refill it unheard, so that the
        // music skipped what was queued (up to 0.7 s) at every pause.
        voice_->Pause();
    } else if (flag == 0 && paused != 0) {
        paused = 0;
        if (Music) Music->PlayStatus = 1;
        voice_->Play();
    }
    return 0;
}

int TOpenALAudioStream::SetVolume(float volume) {
    if (!voice_) return 0;
    volume_ = volume;
    voice_->SetGain(volume);
    return 0;
}

int TOpenALAudioStream::SetPan(float pan) {
    if (!voice_) return 0;
    const float clamped = pan > -1.0f ? (pan < 1.0f ? pan : 1.0f) : -1.0f;   // NaN goes left
    const double angle = clamped * kPi / 2.0;
    voice_->SetPosition(static_cast<float>(std::sin(angle)), 0.0f, static_cast<float>(-std::cos(angle)));
    return 0;
}

int TOpenALAudioStream::SetDepth(float) { return 0; }

int TOpenALAudioStream::SetRate(float rate) {
    if (!voice_) return 0;
    voice_->SetPitch(rate);
    return 0;
}

int TOpenALAudioStream::Playing() { return voice_ && voice_->Playing() ? 1 : 0; }
