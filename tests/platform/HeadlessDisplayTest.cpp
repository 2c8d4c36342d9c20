/*
 * Checks when a display without a real screen agrees to open at 800 x 600. Depth 0 asks for a
 * window and any other depth here for full screen, which also needs a desktop at least as large as
 * the picture.
 */
#include <gtest/gtest.h>

#include "platform/Display.h"

TEST(HeadlessDisplay, OpensFullScreenOnADesktopThatHoldsThePicture) {
    struct Case {
        const char* name;
        int depth;
        int desktopW, desktopH;
        bool allowFull, allowWindow;
        bool opens, fullScreen;
    };
    // A refused full screen does not fall back to a window, even where windows are allowed. A
    // window opens on a 640 x 480 desktop too, since its size is not compared.
    const Case cases[] = {
        {"a larger desktop", 32, 1280, 1024, true, true, true, true},
        {"a desktop of the picture's size", 16, 800, 600, true, true, true, true},
        {"a desktop too narrow", 32, 640, 1024, true, true, false, false},
        {"a desktop too low", 24, 1024, 480, true, true, false, false},
        {"full screen refused", 32, 1280, 1024, false, true, false, false},
        {"window", 0, 640, 480, false, true, true, false},
        {"window refused", 0, 1280, 1024, true, false, false, false},
    };
    for (const Case& c : cases) {
        platform::HeadlessDisplay d;
        ASSERT_TRUE(d.Open(800, 600, 0, 60));
        d.desktopW = c.desktopW;
        d.desktopH = c.desktopH;
        d.allowFullScreen = c.allowFull;
        d.allowWindow = c.allowWindow;
        // The open display is closed first, so a failed open leaves none.
        EXPECT_EQ(d.Open(800, 600, c.depth, 60), c.opens) << c.name;
        EXPECT_EQ(d.IsOpen(), c.opens) << c.name;
        EXPECT_EQ(d.IsFullScreen(), c.fullScreen) << c.name;
        // Failed attempts count as well.
        EXPECT_EQ(d.opens, 2);
    }
}
