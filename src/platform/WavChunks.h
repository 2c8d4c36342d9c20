#pragma once
// The chunk layout of a RIFF WAVE file, checked before a decoder sees it.
#include <cstdint>
#include <vector>

namespace platform {

// True when the bytes start a RIFF WAVE file whose RIFF chunk, and every
// chunk that follows its header, lies within the bytes actually there. A
// decoder given such a file never sizes a buffer beyond the file itself.
bool WavChunksFit(const std::vector<uint8_t>& bytes);

}  // namespace platform
