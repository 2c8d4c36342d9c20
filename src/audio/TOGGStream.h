#pragma once
// A music source decoding Ogg Vorbis, from a file or from a live Icecast
// stream over the network. Its position and size count sample frames;
// mono data is delivered as mono and stereo as stereo.
#include <memory>

#include "audio/TMusic.h"

namespace platform {
class PcmSource;
class TcpSocket;
}  // namespace platform

class TOGGStream : public TMusic {
public:
    TOGGStream();
    ~TOGGStream() override;

    std::shared_ptr<platform::Stream> stream;   // what the decoder reads
    std::unique_ptr<platform::PcmSource> ogg;   // null when the last opening failed
    std::shared_ptr<platform::TcpSocket> Socket;   // null for a file

    // Null when the source cannot be opened or holds no Ogg Vorbis of one
    // or two channels.
    static std::shared_ptr<TOGGStream> Load(const MusicSource& source);
    // Asks an Icecast server for the mount `path` (without its leading
    // slash) and decodes what it sends, for as long as it sends. Only a
    // caller's request opens a connection. Null, after the alert "Unable to
    // connect", when no connection can be made; null without one when the
    // reply states no usable sample rate or channel count, when its data
    // does not decode, or when the host or path holds a character that
    // does not belong in a request line (a control character, a blank).
    static std::shared_ptr<TOGGStream> OpenIceStream(const String& host, const String& path, int port);
    int FillBuffer(uint8_t* buffer, int length) override;
    // Rewinds a file source to its beginning; a network source goes on.
    int Stop();
    int Free() override;

private:
    // Opens the decoder at the stream's position: the layout from its
    // channel count and, for a file, the rate and length it states (a
    // length it cannot tell counts as none).
    bool OpenDecoder();
};
