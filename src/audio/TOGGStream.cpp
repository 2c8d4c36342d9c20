#include "audio/TOGGStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "audio/Sonvane.h"
#include "audio/SonvaneLoader.h"
#include "core/Globals.h"
#include "platform/PcmSource.h"
#include "platform/Socket.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "resources/StringHelpers.h"

namespace {

std::shared_ptr<TMusic> Sonvane_Loader_Ogg(const MusicSource& source) { return TOGGStream::Load(source); }

// A header line of the reply: bytes up to LF, every CR dropped, ending
// early at a NUL byte or where the data ends.
std::string ReadHeaderLine(platform::Stream& stream) {
    std::string line;
    uint8_t c = 0;
    while (stream.Read(&c, 1) == 1 && c != '\n' && c != 0) {
        if (c != '\r') line += static_cast<char>(c);
    }
    return line;
}

// The integer that `count` characters after `key` in the line spell, read
// as the settings are; `fallback` when the line does not hold the key.
int NumberAfter(const std::string& line, const std::string& key, std::size_t count, int fallback) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return fallback;
    return ccStringToInt(platform::FromLatin1(line.substr(at + key.size(), count)));
}

// Characters that would end or split a request line, or that 8 bits cannot
// hold.
bool FitsRequestLine(const String& text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c > 0x20 && c != 0x7F && c <= 0xFF; });
}

bool SendAll(platform::Stream& stream, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const std::size_t n = stream.Write(bytes.data() + sent, bytes.size() - sent);
        if (n == 0) return false;
        sent += n;
    }
    return true;
}

}  // namespace

int SonvaneOggInit() {
    static bool done = false;
    if (done) return 0;
    done = true;
    SonvaneAudioStreamInit();
    SonvaneLoader::Create(Sonvane_Loader_Ogg, u"Ogg Vorbis \".ogg\"", u"ogg");
    return 0;
}

TOGGStream::TOGGStream() = default;
TOGGStream::~TOGGStream() = default;

bool TOGGStream::OpenDecoder() {
    ogg = stream ? platform::OpenOggSource(*stream) : nullptr;
    if (ogg && (ogg->Channels() < 1 || ogg->Channels() > 2)) ogg.reset();
    if (!ogg) return false;
    STREAM_FORMAT = ogg->Channels() == 1 ? formatMono16 : formatStereo16;
    if (!Socket) {
        SAMPLE_RATE = ogg->Rate();
        const long long frames = ogg->Frames();
        STREAM_SIZE = frames >= 0 && frames <= INT_MAX ? static_cast<int>(frames) : 0;
    }
    return true;
}

std::shared_ptr<TOGGStream> TOGGStream::Load(const MusicSource& source) {
    auto music = std::make_shared<TOGGStream>();
    music->stream = OpenMusicSource(source);
    if (!music->stream || !music->OpenDecoder()) return nullptr;
    return music;
}

std::shared_ptr<TOGGStream> TOGGStream::OpenIceStream(const String& host, const String& path, int port) {
    if (host.empty() || !FitsRequestLine(host) || !FitsRequestLine(path)) return nullptr;
    std::shared_ptr<platform::TcpSocket> socket = platform::TcpSocket::Connect(platform::ToUtf8(host), port);
    auto connection = socket ? std::make_shared<platform::SocketStream>(socket) : nullptr;
    const std::string request = "GET /" + platform::ToLatin1(path) + " HTTP/1.0\r\n" + "Host: " +
                                platform::ToLatin1(host) + "\r\n" + "\r\n";
    if (!connection || !SendAll(*connection, request)) {
        platform::Alert(GAMENAME, u"Unable to connect");
        return nullptr;
    }
    int rate = 0;
    int channels = 2;
    for (std::string line = ReadHeaderLine(*connection); !line.empty(); line = ReadHeaderLine(*connection)) {
        if (line.find("ice-audio-info") == std::string::npos) continue;
        rate = NumberAfter(line, "samplerate=", 5, rate);
        channels = NumberAfter(line, "channels=", 1, channels);
    }
    if (rate == 0 || channels == 0) return nullptr;

    auto music = std::make_shared<TOGGStream>();
    music->Socket = std::move(socket);
    music->stream = std::move(connection);
    music->SAMPLE_RATE = rate;
    if (!music->OpenDecoder()) return nullptr;
    return music;
}

int TOGGStream::FillBuffer(uint8_t* buffer, int length) {
    if (length <= 0) return 0;
    const int frame = std::max(1, GetBytesPerSample(STREAM_FORMAT));
    int at = 0;
    // Whether this pass over the data has given sound yet.
    bool gaveSound = STREAM_POS > 0;
    while (ogg && length - at >= frame) {
        const int wanted = (length - at) / frame;
        // Without a length the data is read for as long as it lasts.
        const bool reachesEnd = STREAM_SIZE > 0 && STREAM_POS + static_cast<long long>(wanted) >= STREAM_SIZE;
        const int ask = reachesEnd ? std::max(0, STREAM_SIZE - STREAM_POS) : wanted;
        const int got = ask > 0 ? static_cast<int>(ogg->Read(reinterpret_cast<int16_t*>(buffer + at),
                                                             static_cast<std::size_t>(ask)))
                                : 0;
        STREAM_POS += got;
        at += got * frame;
        gaveSound = gaveSound || got > 0;
        if (!reachesEnd && got == ask) break;
        // The end of the data, or where the decoder ran out before the
        // length it stated: never asked again, so a spent decoder cannot
        // keep the block waiting.
        ogg.reset();
        if (STREAM_LOOP == 1 && !Socket && gaveSound) {
            // A file source goes on from its first frame within this block,
            // unless the pass gave nothing, as an empty one would go round
            // for ever.
            STREAM_POS = 0;
            if (stream->Seek(0)) OpenDecoder();
            gaveSound = false;
            continue;
        }
        PlayStatus = 0;
        std::memset(buffer + at, 0, static_cast<std::size_t>(length - at));
        Stop();
        return 0;
    }
    if (at < length) {
        // No decoder left to read from (a network source that ended, a file
        // that no longer opens), or the part of a frame at the block's end.
        if (!ogg) PlayStatus = 0;
        std::memset(buffer + at, 0, static_cast<std::size_t>(length - at));
    }
    return 0;
}

int TOGGStream::Stop() {
    if (Socket) return 0;
    ogg.reset();
    STREAM_POS = 0;
    if (stream && stream->Seek(0)) OpenDecoder();
    return 0;
}

int TOGGStream::Free() {
    ogg.reset();
    stream.reset();
    if (Socket) Socket->Close();
    Socket.reset();
    return 0;
}
