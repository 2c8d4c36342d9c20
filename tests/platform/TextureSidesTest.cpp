#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/TextureSides.h"

using platform::PadToTexture;
using platform::Pixmap;
using platform::TextureSide;

TEST(TextureSides, PowerOfTwoSidesGrowSoThatEveryMipLevelKeepsThePicturesShare) {
    struct Case {
        int side, expected;
    };
    const Case cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 6}, {8, 12}, {10, 10}, {32, 48}, {64, 96}, {600, 600},
                          {4096, 6144}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const int texture = TextureSide(c.side);
        EXPECT_EQ(texture, c.expected);
        if (texture == c.side) continue;
        // Level by level, as OpenGL halves both: the picture's side takes
        // the same share of the texture's. (Once it is one texel, all the
        // filter reaches is that texel and its repeats.)
        for (int n = 0; (c.side >> n) > 1; ++n) {
            const int picture = c.side >> n, level = std::max(1, texture >> n);
            EXPECT_EQ(level * c.side, picture * texture) << "level " << n;
        }
    }
}

TEST(TextureSides, ThePaddingRepeatsTheLastColumnAndRow) {
    Pixmap level(2, 2);
    level.Pixels() = {1, 2, 3, 4};
    const Pixmap padded = PadToTexture(level, 3, 3);
    ASSERT_EQ(padded.Width(), 3);
    ASSERT_EQ(padded.Height(), 3);
    EXPECT_EQ(padded.Pixels(), (std::vector<uint32_t>{1, 2, 2, 3, 4, 4, 3, 4, 4}));
    // A level no larger than the picture's stays as it is.
    EXPECT_EQ(PadToTexture(level, 2, 1).Pixels(), level.Pixels());
    EXPECT_EQ(PadToTexture(level, 2, 2).Width(), 2);
}
