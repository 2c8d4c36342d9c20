/*
 * Supplies the common defaults of a music source and the free functions that load, release and
 * measure one. Seti and Geti work on the same fields that a source's FillBuffer uses, so an output
 * stream can ask by code for the layout and rate of the block it has just filled.
 */
#include "audio/TMusic.h"

#include "audio/SonvaneLoader.h"
#include "platform/Stream.h"
#include "resources/FileHelpers.h"

std::shared_ptr<platform::Stream> OpenMusicSource(const MusicSource& source) {
    // An open stream wins over a path and is read from its present position, as nothing rewinds it
    // here.
    if (source.stream) return source.stream;
    if (source.path.empty()) return nullptr;
    return platform::DiskStream::Open(platform::ToUtf8(ccLowerDataPath(source.path)));
}

int TMusic::WriteBug(const String& text) {
    DebugData += text;
    return 0;
}

int TMusic::Free() { return 0; }

int TMusic::Setf(int, float) { return 0; }

float TMusic::Getf(int) { return 0.0f; }

int TMusic::Seti(int code, int value) {
    switch (code) {
        case propFormat:
            // A code that is no layout is refused and the old one stays, which keeps the frame
            // size above 0.
            if (GetBytesPerSample(value) == 0) return 0;
            STREAM_FORMAT = value;
            return 1;
        case propSampleRate: SAMPLE_RATE = value; return 1;
        case propLoop: STREAM_LOOP = value; return 1;
        default: return 0;   // size, position and play status are the source's own
    }
}

int TMusic::Geti(int code) {
    switch (code) {
        case propSize: return STREAM_SIZE;
        case propPos: return STREAM_POS;
        case propPlayStatus: return PlayStatus;
        case propFormat: return STREAM_FORMAT;
        case propSampleRate: return SAMPLE_RATE;
        case propLoop: return STREAM_LOOP;
        default: return 0;
    }
}

String TMusic::GetS(int) { return String(); }

uint8_t TMusic::SilenceByte() const {
    // Unsigned 8-bit samples rest at mid-range, 128 of 0 to 255; zero bytes would be their lowest
    // level.
    return STREAM_FORMAT == formatMono8 || STREAM_FORMAT == formatStereo8 ? 0x80 : 0x00;
}

std::shared_ptr<TMusic> LoadMusic(const MusicSource& source) { return SonvaneLoader::Load(source); }

int FreeMusic(const std::shared_ptr<TMusic>& music) {
    if (music) music->Free();
    return 0;
}

String MusicExtensions(int allSupported, int allFiles) { return SonvaneLoader::GetExtensions(allSupported, allFiles); }

// Channels times sample bytes: 16-bit stereo gives 2 * 2 = 4, so 8192 bytes hold 2048 frames.
int GetBytesPerSample(int format) {
    switch (format) {
        case TMusic::formatMono8: return 1;
        case TMusic::formatMono16: return 2;
        case TMusic::formatStereo8: return 2;
        case TMusic::formatStereo16: return 4;
        default: return 0;
    }
}
