#pragma once
// A music source reading uncompressed PCM from a RIFF WAVE file: 8 or
// 16 bits, mono or stereo. Its position and size count bytes of audio.
#include <memory>

#include "audio/TMusic.h"

class TWavStream : public TMusic {
public:
    std::shared_ptr<platform::Stream> stream;
    long long loopseek = 0;   // where the audio of the "data" chunk starts

    // Null when the source cannot be opened, is no RIFF WAVE file or holds
    // another layout; a file that ends inside its header or inside a chunk
    // before the audio raises the stream's read error.
    static std::shared_ptr<TWavStream> Load(const MusicSource& source);
    int FillBuffer(uint8_t* buffer, int length) override;
    // Back to the first audio byte.
    int Stop();
    // The file closes when the source itself goes.
    int Free() override { return 0; }

private:
    // Bytes read into the buffer, fewer only where the file ends.
    int ReadAudio(uint8_t* buffer, int count);
};
