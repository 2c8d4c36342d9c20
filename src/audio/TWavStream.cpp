#include "audio/TWavStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/Stream.h"
#include "platform/WavChunks.h"

std::shared_ptr<TWavStream> TWavStream::Load(const MusicSource& source) {
    std::shared_ptr<platform::Stream> file = OpenMusicSource(source);
    if (!file) return nullptr;
    if (!platform::ReadWavHeader(*file)) return nullptr;
    const platform::WavChunk format = platform::ReadWavChunk(*file);
    if (!format.Is("fmt ")) return nullptr;
    // The sixteen bytes of the fields are read whatever the chunk says.
    const int tag = file->ReadShort();
    const int channels = file->ReadShort();
    const int rate = file->ReadInt();
    file->ReadInt();     // bytes per second
    file->ReadShort();   // block alignment
    const int bits = file->ReadShort();
    if (tag != 1) return nullptr;
    int layout = 0;
    if (channels == 1 && bits == 8) layout = formatMono8;
    if (channels == 1 && bits == 16) layout = formatMono16;
    if (channels == 2 && bits == 8) layout = formatStereo8;
    if (channels == 2 && bits == 16) layout = formatStereo16;
    if (layout == 0) return nullptr;
    platform::SkipWavChunk(*file, format, 16);

    auto wav = std::make_shared<TWavStream>();
    while (!file->Eof()) {
        const platform::WavChunk chunk = platform::ReadWavChunk(*file);
        if (chunk.Is("data")) {
            // A file cut short plays what it holds: the data ends where the
            // file does, whatever its chunk claims.
            const long long held = std::max(0LL, file->Size() - file->Pos());
            wav->STREAM_SIZE = static_cast<int>(std::min<long long>({chunk.size, held, INT_MAX}));
            break;
        }
        platform::SkipWavChunk(*file, chunk);
    }
    wav->stream = std::move(file);
    wav->loopseek = wav->stream->Pos();
    wav->SAMPLE_RATE = rate;
    wav->STREAM_FORMAT = layout;
    return wav;
}

int TWavStream::ReadAudio(uint8_t* buffer, int count) {
    int done = 0;
    while (done < count) {
        const std::size_t n = stream->Read(buffer + done, static_cast<std::size_t>(count - done));
        if (n == 0) break;
        done += static_cast<int>(n);
    }
    return done;
}

int TWavStream::FillBuffer(uint8_t* buffer, int length) {
    if (length <= 0 || !stream) return 0;
    const int frame = std::max(1, GetBytesPerSample(STREAM_FORMAT));
    int at = 0;
    // Whether this pass over the data has given sound yet.
    bool gaveSound = STREAM_POS > 0;
    while (at < length) {
        const int wanted = length - at;
        const bool reachesEnd = STREAM_POS + static_cast<long long>(wanted) >= STREAM_SIZE;
        const int got = ReadAudio(buffer + at, reachesEnd ? std::max(0, STREAM_SIZE - STREAM_POS) : wanted);
        STREAM_POS += got;
        if (!reachesEnd && got == wanted) return 0;
        // The end of the data, or of the file where that comes first. Only
        // whole frames are sound: the part of one would shift every sample
        // after the join.
        const int whole = got - got % frame;
        at += whole;
        gaveSound = gaveSound || whole > 0;
        // A looping source goes on from its beginning within this block,
        // unless the pass gave nothing, as an empty one would go round for
        // ever.
        if (STREAM_LOOP == 1 && gaveSound) {
            stream->Seek(loopseek);
            STREAM_POS = 0;
            gaveSound = false;
            continue;
        }
        std::memset(buffer + at, SilenceByte(), static_cast<std::size_t>(length - at));
        PlayStatus = 0;
        Stop();
        return 0;
    }
    return 0;
}

int TWavStream::Stop() {
    if (stream) stream->Seek(loopseek);
    STREAM_POS = 0;
    return 0;
}
