#pragma once
// The chunk layout of a RIFF WAVE file: the header, the chunk headers and
// the skipping of a chunk, shared by the check made before a whole file is
// decoded and by the reader that streams one.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Stream;

// One chunk: its four-letter tag and the size of its content.
struct WavChunk {
    char tag[4] = {};
    uint32_t size = 0;
    bool Is(const char* name) const;
};

// Reads the tag "RIFF", the RIFF size and the tag "WAVE" in that order,
// each read exact (the stream's read error when the data ends first);
// the RIFF size, or nothing as soon as a tag is not the one expected.
std::optional<uint32_t> ReadWavHeader(Stream& stream);
// Reads the header of the chunk at the stream's position (exact).
WavChunk ReadWavChunk(Stream& stream);
// Moves past the content of a chunk of which `consumed` bytes have been
// read already, and past its pad byte when its size is odd, as chunks
// start on even offsets. The content is skipped exactly (the stream's read
// error when it ends first); the pad byte only when the stream still has
// one, since the last chunk of a file may lack it.
void SkipWavChunk(Stream& stream, const WavChunk& chunk, uint32_t consumed = 0);

// True when the bytes start a RIFF WAVE file whose RIFF chunk, and every
// chunk that follows its header, lies within the bytes actually there. A
// decoder given such a file never sizes a buffer beyond the file itself.
bool WavChunksFit(const std::vector<uint8_t>& bytes);

}  // namespace platform
