#include "platform/Inflate.h"

#include <limits>

#include <zlib.h>

namespace platform {

InflateResult Inflate(const uint8_t* packed, std::size_t packedSize, uint8_t* out,
                      std::size_t outSize) {
    InflateResult result;
    // zlib counts in uLong; sizes beyond it cannot come from a 32-bit field.
    if (packedSize > std::numeric_limits<uLong>::max() || outSize > std::numeric_limits<uLongf>::max())
        return result;
    uLongf destLen = static_cast<uLongf>(outSize);
    uLong sourceLen = static_cast<uLong>(packedSize);
    // zlib wants real pointers even for empty buffers.
    Bytef scratch = 0;
    static const Bytef empty = 0;
    if (!out) destLen = 0;
    // uncompress2 reports how much it wrote even when the stream is damaged
    // or the buffer is too small, which keeps a partial item's bytes.
    int rc = uncompress2(out ? out : &scratch, &destLen, packed ? packed : &empty, &sourceLen);
    result.written = out ? static_cast<std::size_t>(destLen) : 0;
    if (result.written > outSize) result.written = outSize;
    result.ok = rc == Z_OK;
    return result;
}

}  // namespace platform
