#include "platform/PcmSource.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// vorbisfile reads the Ogg data through these, straight from the shared
// bytes.
struct Reader {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    std::size_t pos = 0;
};

size_t ReadCallback(void* buffer, size_t size, size_t count, void* source) {
    auto* reader = static_cast<Reader*>(source);
    if (size == 0) return 0;
    const std::vector<uint8_t>& bytes = *reader->bytes;
    const std::size_t wanted = std::min(count, (bytes.size() - reader->pos) / size);
    std::memcpy(buffer, bytes.data() + reader->pos, wanted * size);
    reader->pos += wanted * size;
    return wanted;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<Reader*>(source);
    const long long size = static_cast<long long>(reader->bytes->size());
    long long base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<long long>(reader->pos); break;
        case SEEK_END: base = size; break;
        default: return -1;
    }
    const long long target = base + offset;
    if (target < 0 || target > size) return -1;
    reader->pos = static_cast<std::size_t>(target);
    return 0;
}

int CloseCallback(void*) { return 0; }

long TellCallback(void* source) { return static_cast<long>(static_cast<Reader*>(source)->pos); }

class OggSource : public PcmSource {
public:
    explicit OggSource(std::shared_ptr<const std::vector<uint8_t>> bytes) { reader_.bytes = std::move(bytes); }
    ~OggSource() override {
        if (open_) ov_clear(&file_);
    }
    OggSource(const OggSource&) = delete;
    OggSource& operator=(const OggSource&) = delete;

    bool Open() {
        const ov_callbacks callbacks{ReadCallback, SeekCallback, CloseCallback, TellCallback};
        if (ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks) != 0) return false;
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels <= 0 || info->rate <= 0) return false;
        channels_ = info->channels;
        rate_ = static_cast<int>(info->rate);
        return true;
    }

    int Rate() const override { return rate_; }
    int Channels() const override { return channels_; }

    std::size_t Read(int16_t* out, std::size_t frames) override {
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * 2;
        std::size_t done = 0;
        while (done < frames) {
            char* at = reinterpret_cast<char*>(out) + done * frameBytes;
            const std::size_t room = (frames - done) * frameBytes;
            // Host order, 16-bit, signed. A section whose channel count
            // differs would not fit the frames, so it ends the data.
            int section = 0;
            const long n = ov_read(&file_, at, static_cast<int>(std::min<std::size_t>(room, 1 << 20)),
                                   kBigEndianHost, 2, 1, &section);
            if (n == OV_HOLE) continue;   // a gap in the data: skip it and go on
            if (n <= 0) break;
            const vorbis_info* info = ov_info(&file_, section);
            if (!info || info->channels != channels_) break;
            done += static_cast<std::size_t>(n) / frameBytes;
        }
        return done;
    }

    bool Rewind() override { return ov_raw_seek(&file_, 0) == 0; }

private:
    static constexpr int kBigEndianHost = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 1 : 0;
    Reader reader_;
    OggVorbis_File file_{};
    bool open_ = false;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace

std::unique_ptr<PcmSource> OpenOggSource(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes || bytes->empty()) return nullptr;
    auto source = std::make_unique<OggSource>(std::move(bytes));
    if (!source->Open()) return nullptr;
    return source;
}

}  // namespace platform
