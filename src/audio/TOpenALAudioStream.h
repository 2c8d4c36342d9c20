#pragma once
// The OpenAL output stream: a voice of its own with a queue of 16 blocks of
// 8192 bytes, refilled from the source at each timer tick with the blocks
// the voice has finished playing. Each block is played in the source's own
// sample layout and at its own rate.
#include <memory>
#include <vector>

#include "audio/TAudioStream.h"

namespace platform {
class QueuedVoice;
}

class TOpenALAudioStream : public TAudioStream {
public:
    static constexpr int _buffersize = 8192;

    TOpenALAudioStream();
    // A stream dropped while it still plays is stopped first.
    ~TOpenALAudioStream() override;

    int _buffercount = 16;
    std::vector<uint8_t> _bufferbank;   // the staging block, reused for every refill

    // A stream playing the source, with its 16 blocks queued; it starts at
    // the first tick, or when resumed when it is made paused. Null when the
    // driver gives no voice.
    static std::shared_ptr<TOpenALAudioStream> Build(std::shared_ptr<TMusic> music, int paused);
    // Fills the next block from the source and queues it.
    int FillBuffer();
    int Update() override;

    // Ends the stream for good: the voice goes, the hook goes, and the
    // source is freed unless the caller keeps it. A second call does
    // nothing; so does every operation of a stopped stream.
    int Stop() override;
    // Holds the voice where it is (non-zero) or lets it go on (0); resuming
    // also has the source play again.
    int SetPaused(int flag) override;
    int SetVolume(float volume) override;
    // On a half circle in front of the listener: -1 left, 0 ahead, 1 right.
    int SetPan(float pan) override;
    int SetDepth(float depth) override;
    int SetRate(float rate) override;
    // 1 while the voice plays (not while paused, nor once stopped).
    int Playing() override;
    std::string DriverKind() const override { return "OpenAL"; }

private:
    void Release();

    std::unique_ptr<platform::QueuedVoice> voice_;   // null: stopped
    int queued_ = 0;   // blocks on the voice's queue, played or not
};
