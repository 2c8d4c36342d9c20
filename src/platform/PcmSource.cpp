/*
 * Decodes Ogg Vorbis to interleaved 16-bit PCM through vorbisfile, which pulls its bytes from a
 * Stream by way of four callbacks. Both OpenOggSource functions end in the local Open, which
 * returns a source only once its headers have been read and its format accepted. Read and Rewind
 * then work on that open decoder, whose position they share.
 */
#include "platform/PcmSource.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "platform/Stream.h"

namespace platform {

namespace {

// vorbisfile reads the Ogg data through these, from the stream.
size_t ReadCallback(void* buffer, size_t size, size_t count, void* source) {
    // The result counts whole items, as fread's does: 10 bytes read at size 4 give 2. A zero size
    // must not reach the division.
    if (size == 0 || count == 0) return 0;
    return static_cast<Stream*>(source)->Read(buffer, size * count) / size;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<Stream*>(source);
    long long base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = stream->Pos(); break;
        case SEEK_END: base = stream->Size(); break;
        default: return -1;
    }
    // A stream that cannot seek (a connection) refuses every seek, which
    // tells vorbisfile to read it straight through.
    return stream->Seek(base + offset) ? 0 : -1;
}

// The stream belongs to whoever opened the source.
int CloseCallback(void*) { return 0; }

long TellCallback(void* source) { return static_cast<long>(static_cast<Stream*>(source)->Pos()); }

class OggSource : public PcmSource {
public:
    OggSource(Stream& stream, std::unique_ptr<Stream> owned) : stream_(stream), owned_(std::move(owned)) {}
    ~OggSource() override {
        // Runs before the members are destroyed, so an owned stream still exists while vorbisfile
        // lets go of it.
        if (open_) ov_clear(&file_);
    }
    OggSource(const OggSource&) = delete;
    OggSource& operator=(const OggSource&) = delete;

    bool Open() {
        const ov_callbacks callbacks{ReadCallback, SeekCallback, CloseCallback, TellCallback};
        if (ov_open_callbacks(&stream_, &file_, nullptr, 0, callbacks) != 0) return false;
        // Set ahead of the format checks, so that a file refused by them is still cleared by the
        // destructor.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels <= 0 || info->rate <= 0) return false;
        channels_ = info->channels;
        rate_ = static_cast<int>(info->rate);
        // Counts logical stream 0 alone, while Read carries on into later ones with the same
        // channel count and may give more frames than this.
        frames_ = ov_pcm_total(&file_, 0);
        return true;
    }

    int Rate() const override { return rate_; }
    int Channels() const override { return channels_; }
    long long Frames() const override { return frames_; }

    std::size_t Read(int16_t* out, std::size_t frames) override {
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * 2;
        std::size_t done = 0;
        // ov_read may return far less than asked, hence the loop. In stereo a frame is 4 bytes, so
        // a return of 4096 bytes moves done on by 1024 frames.
        while (done < frames) {
            char* at = reinterpret_cast<char*>(out) + done * frameBytes;
            const std::size_t room = (frames - done) * frameBytes;
            // Host order, 16-bit, signed. A section whose channel count
            // differs would not fit the frames, so it ends the data.
            int section = 0;
            // The cap of 1 MiB a call keeps the size within an int, however many frames are asked
            // for.
            const long n = ov_read(&file_, at, static_cast<int>(std::min<std::size_t>(room, 1 << 20)),
                                   kBigEndianHost, 2, 1, &section);
            if (n == OV_HOLE) continue;   // a gap in the data: skip it and go on
            // End of data and errors both stop here; frames decoded before that are still
            // returned.
            if (n <= 0) break;
            const vorbis_info* info = ov_info(&file_, section);
            // Leaves before done moves, so the bytes just written to out are not counted.
            if (!info || info->channels != channels_) break;
            done += static_cast<std::size_t>(n) / frameBytes;
        }
        return done;
    }

    // Fails on a stream that cannot seek, since vorbisfile then refuses the call.
    bool Rewind() override { return ov_raw_seek(&file_, 0) == 0; }

private:
    static constexpr int kBigEndianHost = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 1 : 0;
    Stream& stream_;
    std::unique_ptr<Stream> owned_;
    OggVorbis_File file_{};
    bool open_ = false;
    int rate_ = 0;
    int channels_ = 0;
    long long frames_ = -1;
};

std::unique_ptr<PcmSource> Open(Stream& stream, std::unique_ptr<Stream> owned) {
    auto source = std::make_unique<OggSource>(stream, std::move(owned));
    if (!source->Open()) return nullptr;
    return source;
}

}  // namespace

std::unique_ptr<PcmSource> OpenOggSource(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes || bytes->empty()) return nullptr;
    auto stream = std::make_unique<SharedBytesStream>(std::move(bytes));
    // Taken before the pointer is moved from; the stream itself stays where it is on the heap, so
    // the reference holds for the source's life.
    Stream& reader = *stream;
    return Open(reader, std::move(stream));
}

std::unique_ptr<PcmSource> OpenOggSource(Stream& stream) { return Open(stream, nullptr); }

}  // namespace platform
