#include <gtest/gtest.h>

#include "platform/Display.h"

TEST(HeadlessDisplay, OpensFullScreenOnlyInAListedMode) {
    struct Case {
        const char* name;
        int depth;
        bool allowFull, allowWindow;
        bool opens, fullScreen;
    };
    const Case cases[] = {
        {"listed depth", 32, true, true, true, true},
        {"unlisted depth", 24, true, true, false, false},
        {"full screen refused", 32, false, true, false, false},
        {"window", 0, false, true, true, false},
        {"window refused", 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        platform::HeadlessDisplay d;
        ASSERT_TRUE(d.Open(800, 600, 0, 60));
        d.allowFullScreen = c.allowFull;
        d.allowWindow = c.allowWindow;
        // The open display is closed first, so a failed open leaves none.
        EXPECT_EQ(d.Open(800, 600, c.depth, 60), c.opens) << c.name;
        EXPECT_EQ(d.IsOpen(), c.opens) << c.name;
        EXPECT_EQ(d.IsFullScreen(), c.fullScreen) << c.name;
        EXPECT_EQ(d.opens, 2);
    }
}

TEST(HeadlessDisplay, ModeExistsAtAnyRateWhenNoneIsGiven) {
    platform::HeadlessDisplay d;
    d.modes = {{800, 600, 32, 75}};
    EXPECT_TRUE(d.ModeExists(800, 600, 32, 0));
    EXPECT_TRUE(d.ModeExists(800, 600, 32, 75));
    EXPECT_FALSE(d.ModeExists(800, 600, 32, 60));
    EXPECT_FALSE(d.ModeExists(800, 600, 16, 0));
    EXPECT_FALSE(d.ModeExists(1024, 768, 32, 0));
}
