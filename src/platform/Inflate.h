#pragma once
// One-shot zlib inflation (RFC 1950 streams, as zlib's compress writes
// them) into a buffer the caller sized beforehand, so nothing grows while
// inflating.
#include <cstddef>
#include <cstdint>

namespace platform {

struct InflateResult {
    std::size_t written = 0;  // bytes put into the buffer, also on failure
    bool ok = false;          // the whole stream inflated and fitted
};

InflateResult Inflate(const uint8_t* packed, std::size_t packedSize, uint8_t* out,
                      std::size_t outSize);

}  // namespace platform
