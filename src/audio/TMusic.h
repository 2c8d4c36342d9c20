#pragma once
// A music source of the streaming module: sample data delivered block by
// block to an output stream, with integer properties read and set by
// code. The sources are TWavStream and TOGGStream.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/String.h"

namespace platform {
class Stream;
}

// Where a source reads from: a file by its path, or a byte stream that is
// open already and that the source then shares with the caller. Both
// convert, so that a path or a stream is passed as it is.
struct MusicSource {
    MusicSource(const String& path) : path(path) {}
    MusicSource(const char16_t* path) : path(path) {}
    template <typename S, typename = std::enable_if_t<std::is_convertible_v<S*, platform::Stream*>>>
    MusicSource(std::shared_ptr<S> open) : stream(std::move(open)) {}
    String path;
    std::shared_ptr<platform::Stream> stream;
};

// The stream to read the source from: its own stream, or the file of its
// path opened afresh (below the data root in lower case, as every data
// file is opened); null when the file cannot be opened.
std::shared_ptr<platform::Stream> OpenMusicSource(const MusicSource& source);

class TMusic : public std::enable_shared_from_this<TMusic> {
public:
    // Sample layouts (STREAM_FORMAT): 16-bit samples are signed and
    // little-endian, 8-bit ones unsigned.
    static constexpr int formatMono8 = 200;
    static constexpr int formatMono16 = 201;
    static constexpr int formatStereo8 = 202;
    static constexpr int formatStereo16 = 203;
    // Property codes of Seti and Geti; there is no code 6.
    static constexpr int propSize = 1;
    static constexpr int propPos = 2;
    static constexpr int propPlayStatus = 3;
    static constexpr int propFormat = 4;
    static constexpr int propSampleRate = 5;
    static constexpr int propLoop = 7;

    virtual ~TMusic() = default;

    String DebugData;
    int PlayStatus = 0;         // 1 while a stream plays the source
    int SAMPLE_RATE = 44100;    // frames per second
    int STREAM_FORMAT = formatStereo16;
    int STREAM_LOOP = 1;        // 1: start again at the beginning at the end
    int STREAM_POS = 0;         // delivered so far, in the source's own unit
    int STREAM_SIZE = 0;        // the data's length in that unit; 0: unknown

    virtual int WriteBug(const String& text);
    // Releases what the source holds; the base has nothing to release.
    virtual int Free();
    // Writes the next `length` bytes of sample data into the buffer and
    // advances STREAM_POS; at the end of the data a looping source goes on
    // from its beginning, any other fills the rest with silence, sets
    // PlayStatus to 0 and rewinds itself.
    virtual int FillBuffer(uint8_t* buffer, int length) = 0;
    // No property has a float or a text form.
    virtual int Setf(int code, float value);
    virtual float Getf(int code);
    virtual int Seti(int code, int value);
    virtual int Geti(int code);
    virtual String GetS(int code);

protected:
    // The value of silence in the source's format, for filling a block.
    uint8_t SilenceByte() const;
};

// The first source a registered loader makes of the source, or null.
std::shared_ptr<TMusic> LoadMusic(const MusicSource& source);
int FreeMusic(const std::shared_ptr<TMusic>& music);
// The file-dialog filter text of the registered loaders.
String MusicExtensions(int allSupported, int allFiles);
// Bytes per sample frame of a stream format; 0 for a code that is none.
int GetBytesPerSample(int format);
