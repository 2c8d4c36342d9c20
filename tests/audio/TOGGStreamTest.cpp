// The Ogg Vorbis music source: from a file, looping within a block or
// ending in silence; from a stream that cannot tell its length; and from
// an Icecast server, here one on the loopback address.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <thread>

#include "StreamFixture.h"
#include "audio/TOGGStream.h"

namespace {

using namespace streamtest;

std::vector<uint8_t> AsBytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out(samples.size() * 2);
    std::memcpy(out.data(), samples.data(), out.size());
    return out;
}

// The decoded sound, as the bytes a source delivers.
std::vector<uint8_t> Decoded(const std::vector<uint8_t>& ogg) {
    const auto sound = platform::DecodeOgg(ogg);
    EXPECT_TRUE(sound);
    return sound ? AsBytes(sound->Samples()) : std::vector<uint8_t>();
}

std::vector<uint8_t> Part(const std::vector<uint8_t>& bytes, std::size_t from, std::size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// A stream that cannot seek, as a connection is: the decoder cannot find
// the length, and the source cannot go back to the start.
class OneWayStream : public platform::MemoryStream {
public:
    using MemoryStream::MemoryStream;
    bool Seek(long long) override { return false; }
};

TEST_F(StreamTest, OggSourcesDeliverTheirOwnLayoutRateAndLength) {
    struct Case {
        const char* what;
        int channels, rate, frames, format;
    };
    const Case cases[] = {
        {"stereo", 2, 44100, 3000, 203},
        {"mono, delivered as mono", 1, 22050, 5000, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ogg = EncodeOgg(Sine(c.channels, c.rate, c.frames, 300, 0.4), c.channels, c.rate);
        const auto music = TOGGStream::Load(InMemory(ogg));
        ASSERT_TRUE(music);
        EXPECT_EQ(music->Geti(TMusic::propFormat), c.format);
        EXPECT_EQ(music->Geti(TMusic::propSampleRate), c.rate);
        EXPECT_EQ(music->Geti(TMusic::propSize), c.frames);
        const std::vector<uint8_t> whole = Decoded(ogg);
        ASSERT_EQ(whole.size(), static_cast<std::size_t>(c.frames * c.channels * 2));
        EXPECT_EQ(Blocks(*music, 1, 4000), Part(whole, 0, 4000));
        EXPECT_EQ(music->Geti(TMusic::propPos), 4000 / (2 * c.channels));
    }
    EXPECT_FALSE(TOGGStream::Load(InMemory(EncodeOgg(Sine(3, 44100, 2000, 300, 0.3), 3, 44100))))
        << "three channels fit no stream format";
    EXPECT_FALSE(TOGGStream::Load(InMemory(MakeWav(1, 1, 8000, 16, Le16({1, 2})))));
}

TEST_F(StreamTest, ALoopingOggSourceGoesOnFromItsFirstFrameWithinTheBlock) {
    const auto ogg = EncodeOgg(Sine(2, 44100, 3000, 300, 0.4), 2, 44100);
    const std::vector<uint8_t> whole = Decoded(ogg);
    const auto music = TOGGStream::Load(InMemory(ogg));
    ASSERT_TRUE(music);
    music->PlayStatus = 1;
    std::vector<uint8_t> expected;
    while (expected.size() < 3 * 8192) expected.insert(expected.end(), whole.begin(), whole.end());
    expected.resize(3 * 8192);

    std::vector<uint8_t> block(8192);
    std::vector<uint8_t> heard;
    for (int position : {2048, 1096, 144}) {
        music->FillBuffer(block.data(), 8192);
        heard.insert(heard.end(), block.begin(), block.end());
        EXPECT_EQ(music->Geti(TMusic::propPos), position);
    }
    // The second block: the last 952 frames, then the first 1096 again.
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(music->PlayStatus, 1);
    EXPECT_EQ(music->Geti(TMusic::propSize), 3000);
}

TEST_F(StreamTest, AnOggSourceThatDoesNotLoopEndsInSilenceAndRewinds) {
    const auto ogg = EncodeOgg(Sine(2, 44100, 3000, 300, 0.4), 2, 44100);
    const std::vector<uint8_t> whole = Decoded(ogg);
    const auto music = TOGGStream::Load(InMemory(ogg));
    ASSERT_TRUE(music);
    music->Seti(TMusic::propLoop, 0);
    music->PlayStatus = 1;
    std::vector<uint8_t> expected = whole;
    expected.resize(2 * 8192, 0);
    EXPECT_EQ(Blocks(*music, 2, 8192), expected);
    EXPECT_EQ(music->PlayStatus, 0);
    EXPECT_EQ(music->Geti(TMusic::propPos), 0);
    EXPECT_EQ(Blocks(*music, 1, 400), Part(whole, 0, 400)) << "played again from the first frame";
}

TEST_F(StreamTest, AnOggStreamOfUnknownLengthIsReadToItsEndAndStopsThere) {
    const auto ogg = EncodeOgg(Sine(2, 44100, 3000, 300, 0.4), 2, 44100);
    const std::vector<uint8_t> whole = Decoded(ogg);
    for (int loop : {1, 0}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        const auto music = TOGGStream::Load(std::make_shared<OneWayStream>(ogg));
        ASSERT_TRUE(music);
        EXPECT_EQ(music->Geti(TMusic::propSize), 0) << "the length the decoder cannot tell counts as none";
        music->Seti(TMusic::propLoop, loop);
        music->PlayStatus = 1;
        // A decoder at its end returns at once: the calls come back, with
        // silence after the sound, and the source has ended.
        std::vector<uint8_t> expected = whole;
        expected.resize(3 * 8192, 0);
        EXPECT_EQ(Blocks(*music, 3, 8192), expected);
        EXPECT_EQ(music->PlayStatus, 0);
    }
}

TEST_F(StreamTest, AFreedOggSourceHoldsNothingAndGivesSilence) {
    const auto music = TOGGStream::Load(InMemory(EncodeOgg(Sine(2, 44100, 3000, 300, 0.4), 2, 44100)));
    ASSERT_TRUE(music);
    music->PlayStatus = 1;
    music->Free();
    EXPECT_FALSE(music->ogg);
    EXPECT_FALSE(music->stream);
    std::vector<uint8_t> block(64, 0x55);
    music->FillBuffer(block.data(), 64);
    EXPECT_EQ(block, std::vector<uint8_t>(64, 0));
    EXPECT_EQ(music->PlayStatus, 0);
    music->Stop();   // nothing left to rewind
}

// One Icecast server on the loopback address for one request: it takes
// the request up to its blank line, answers with the given reply and the
// Ogg data, and closes.
class IceServer {
public:
    explicit IceServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listener_, 1), 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~IceServer() {
        ::shutdown(listener_, SHUT_RDWR);   // ends a wait for a client that never came
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }
    // What the client sent, once the server is done with it.
    std::string Request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    void Serve() {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char c;
        while (request_.find("\r\n\r\n") == std::string::npos && ::recv(client, &c, 1, 0) == 1) request_ += c;
        for (std::size_t sent = 0; sent < reply_.size();) {
            const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }

    std::string reply_;
    std::string request_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(StreamTest, AnIcecastSourceAsksForItsMountAndTakesTheRateFromTheReply) {
    const auto ogg = EncodeOgg(Sine(2, 44100, 6000, 300, 0.4), 2, 44100);
    const std::string data(ogg.begin(), ogg.end());
    struct Case {
        const char* what;
        std::string header;
        int rate;   // 0: refused
    };
    const Case cases[] = {
        {"rate and channels", "ICY 200 OK\r\nice-audio-info: ice-samplerate=48000;ice-channels=1\r\n\r\n", 48000},
        {"a six-digit rate cut to five", "HTTP/1.0 200 OK\r\nice-audio-info: samplerate=192000\r\n\r\n", 19200},
        {"a later line overrides, lines ending at LF or NUL",
         "ice-audio-info: samplerate=22050\nx" + std::string(1, '\0') + "ice-audio-info: samplerate=32000\r\n\r\n", 32000},
        {"no audio line", "HTTP/1.0 200 OK\r\nContent-Type: application/ogg\r\n\r\n", 0},
        {"no channels", "ice-audio-info: samplerate=44100;channels=0\r\n\r\n", 0},
        {"another case", "Ice-Audio-Info: samplerate=44100\r\n\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IceServer server(c.header + data);
        const auto music = TOGGStream::OpenIceStream(u"127.0.0.1", u"live/radio.ogg", server.Port());
        EXPECT_EQ(server.Request(), "GET /live/radio.ogg HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_EQ(static_cast<bool>(music), c.rate != 0);
        if (!music) continue;
        EXPECT_EQ(music->Geti(TMusic::propSampleRate), c.rate);
        EXPECT_EQ(music->Geti(TMusic::propSize), 0);
        EXPECT_TRUE(music->Socket);
        music->PlayStatus = 1;
        // Read on for as long as the server sends, then silence: the end
        // of the connection ends the source, which does not rewind.
        std::vector<uint8_t> expected = Decoded(ogg);
        expected.resize(4 * 8192, 0);
        EXPECT_EQ(Blocks(*music, 4, 8192), expected);
        EXPECT_EQ(music->PlayStatus, 0);
        music->Free();
        EXPECT_FALSE(music->Socket);
    }
    EXPECT_TRUE(coretest::Alerts().empty());
}

TEST_F(StreamTest, AnIcecastSourceThatCannotConnectSaysSo) {
    // A port that was just free: nothing listens there.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const int closedPort = ntohs(address.sin_port);
    ::close(probe);

    EXPECT_FALSE(TOGGStream::OpenIceStream(u"127.0.0.1", u"live.ogg", closedPort));
    EXPECT_EQ(coretest::Alerts(), std::vector<std::string>{"Unable to connect"});
    coretest::Alerts().clear();
    EXPECT_FALSE(TOGGStream::OpenIceStream(u"127.0.0.1", u"live.ogg", 0));
    EXPECT_EQ(coretest::Alerts(), std::vector<std::string>{"Unable to connect"});
}

TEST_F(StreamTest, AnIcecastAddressThatWouldBreakTheRequestLineOpensNoConnection) {
    IceServer server("ice-audio-info: samplerate=44100\r\n\r\n");
    struct Case {
        String host, path;
    };
    const Case cases[] = {
        {u"127.0.0.1", u"live.ogg HTTP/1.0\r\nX-Other: 1\r\n"},
        {u"127.0.0.1\r\nX-Other: 1", u"live.ogg"},
        {u"127.0.0.1", u"live ogg"},
        {u"", u"live.ogg"},
    };
    for (const Case& c : cases) EXPECT_FALSE(TOGGStream::OpenIceStream(c.host, c.path, server.Port()));
    EXPECT_TRUE(coretest::Alerts().empty());
    // The server saw none of them: this request is its first (and, with
    // no Ogg data after the reply, is refused).
    EXPECT_FALSE(TOGGStream::OpenIceStream(u"127.0.0.1", u"live.ogg", server.Port()));
    EXPECT_EQ(server.Request(), "GET /live.ogg HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
}

}  // namespace
