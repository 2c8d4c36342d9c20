/*
 * Averages a picture down to its next mip level, reading two source rows for each output row.
 * Pixels are handled as four separate bytes, so the channel order doesn't matter.
 */
#include "platform/MipLevels.h"

#include <algorithm>

namespace platform {

Pixmap HalfSize(const Pixmap& level) {
    if (level.Empty()) return Pixmap();
    const int w = level.Width(), h = level.Height();
    const int halfW = std::max(1, w / 2), halfH = std::max(1, h / 2);
    // Along a side of 1 both pixels averaged are the same one.
    const int stepX = w > 1 ? 1 : 0, stepY = h > 1 ? 1 : 0;
    Pixmap half(halfW, halfH);
    const std::vector<uint32_t>& in = level.Pixels();
    std::vector<uint32_t>& out = half.Pixels();
    for (int y = 0; y < halfH; ++y) {
        // With a height of 1 stepY is 0, so top and bottom are both row 0 and no read passes the
        // end.
        const uint32_t* top = in.data() + static_cast<std::size_t>(y * (stepY + 1)) * w;
        const uint32_t* bottom = top + static_cast<std::size_t>(stepY) * w;
        for (int x = 0; x < halfW; ++x) {
            const int left = x * (stepX + 1), right = left + stepX;
            const uint32_t a = top[left], b = top[right], c = bottom[left], d = bottom[right];
            uint32_t p = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t sum = (a >> shift & 0xFFu) + (b >> shift & 0xFFu) + (c >> shift & 0xFFu) +
                                     (d >> shift & 0xFFu);
                // Adding 2 rounds to nearest: a sum of 10 gives 3. The largest sum, 1020, gives
                // 255, so nothing carries into the next channel.
                p |= ((sum + 2) / 4) << shift;
            }
            out[static_cast<std::size_t>(y) * halfW + x] = p;
        }
    }
    return half;
}

}  // namespace platform
