/*
 * Chooses the enlarged texture sides and builds the padded pixels for them, copying the picture
 * row by row and stretching its edge texels over the added area.
 */
#include "platform/TextureSides.h"

#include <algorithm>

namespace platform {

namespace {

// Clearing the lowest set bit leaves zero only for a power of two: 8 & 7 is 0, 6 & 5 is 4.
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

int TextureSide(int side) {
    if (!PowerOfTwo(side)) return side;
    // 1 -> 3, 2 -> 3, 4 -> 6, 8 -> 12: each half as long again, halving
    // down to the same sides as the picture's levels do (6 -> 3 for 4 -> 2).
    return side == 1 ? 3 : side + side / 2;
}

Pixmap PadToTexture(const Pixmap& level, int textureW, int textureH) {
    const int w = level.Width(), h = level.Height();
    if (level.Empty() || (textureW <= w && textureH <= h)) return level;
    // One side may grow alone; the other never shrinks below the level's own.
    const int outW = std::max(w, textureW), outH = std::max(h, textureH);
    Pixmap out(outW, outH);
    const std::vector<uint32_t>& in = level.Pixels();
    std::vector<uint32_t>& to = out.Pixels();
    for (int y = 0; y < outH; ++y) {
        const uint32_t* row = in.data() + static_cast<std::size_t>(std::min(y, h - 1)) * w;
        uint32_t* dst = to.data() + static_cast<std::size_t>(y) * outW;
        std::copy(row, row + w, dst);
        std::fill(dst + w, dst + outW, row[w - 1]);
    }
    return out;
}

}  // namespace platform
