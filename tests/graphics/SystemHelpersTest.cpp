// The queries this system does not answer, the list of display modes on
// standard output, single keys over the key tables, and joining lists.
#include "graphics/SystemHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "DrawingFixture.h"
#include "core/Globals.h"
#include "graphics/ListHelpers.h"
#include "graphics/TCounter.h"
#include "graphics/TCounterList.h"

namespace {

using SystemHelpersTest = gfxtest::DrawingTest;

TEST_F(SystemHelpersTest, QueriesOfOtherSystemsAnswerNothing) {
    // The variable really is set, so an empty answer shows that the environment is not consulted,
    // not that the name was missing.
    setenv("ZM_SOME_SETTING", "set", 1);
    EXPECT_EQ(ccGetEnvVar(u"ZM_SOME_SETTING"), u"") << "no environment variable is read";
    unsetenv("ZM_SOME_SETTING");
    EXPECT_EQ(ccGetDirectXVersion(), u"");
    EXPECT_EQ(ccGetLinuxSharedUserDataFolder(), u"");
    EXPECT_EQ(ccGetSpecialFolder(5), u"");
    EXPECT_EQ(ccEnableMaximize(1), 0);
    EXPECT_EQ(ccVWait(), 0);
    EXPECT_TRUE(Gfx().Calls().empty()) << "and nothing is drawn or flipped";
}

TEST_F(SystemHelpersTest, PrintsOneLineADisplayModeInTheListsOrder) {
    // The cast is unchecked and holds only while the headless display is the one in use.
    auto& display = static_cast<platform::HeadlessDisplay&>(platform::GetDisplay());
    // Not in ascending order, so sorting the modes before printing would show; the printed index
    // counts from 0.
    display.modes = {{1024, 768, 32, 60}, {800, 600, 16, 75}};
    testing::internal::CaptureStdout();
    EXPECT_EQ(ccPrintGraphicsModes(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "0 Width: 1024 Height: 768 Depth: 32 Hertz: 60\n"
              "1 Width: 800 Height: 600 Depth: 16 Hertz: 75\n");
}

TEST_F(SystemHelpersTest, SingleKeysReadAndClearOnlyTheirOwnEntries) {
    struct Case {
        int key, hits;
        int pressed;
    };
    // A key counts only with exactly one hit; two hits give 0. Keys 0 and 255 are tried to cover
    // both ends of the scan.
    const Case cases[] = {{65, 1, 1}, {65, 2, 0}, {0, 1, 1}, {255, 1, 1}, {65, 0, 0}};
    for (const auto& c : cases) {
        Keys.fill(0);
        Keys[c.key] = c.hits;
        EXPECT_EQ(AnyKeyPressed(), c.pressed) << c.key << " with " << c.hits;
    }
    Keys.fill(0);
    KeyStates.fill(0);
    Keys[65] = 1;
    KeyStates[65] = 1;
    Keys[66] = 3;
    KeyStates[66] = 1;
    EXPECT_EQ(FlushKey(65), 0);
    EXPECT_EQ(Keys[65], 0);
    EXPECT_EQ(KeyStates[65], 0);
    EXPECT_EQ(Keys[66], 3) << "another key stays as it was";
    EXPECT_EQ(KeyStates[66], 1);
    // Keys just outside 0 to 255 must be ignored and leave the other entries alone.
    FlushKey(256);
    FlushKey(-1);
    EXPECT_EQ(Keys[66], 3);
    // The key tables are global, so they are emptied for whichever test runs next.
    Keys.fill(0);
    KeyStates.fill(0);
}

TEST_F(SystemHelpersTest, JoiningListsAppendsTheSourceInOrder) {
    TCounterList dest, src, empty;
    auto kept = dest.AddNew(10);
    auto first = src.AddNew(20);
    auto second = src.AddNew(30);
    EXPECT_EQ(ccAddLists(&dest, &empty), 0);
    EXPECT_EQ(dest.Count(), 1) << "an empty source changes nothing";
    // A bare nullptr gives the compiler no list type to deduce, so it is named here. A missing
    // list on either side returns 0, as an empty source does; 1 means something was appended.
    EXPECT_EQ(ccAddLists<TCounterList>(nullptr, &src), 0);
    EXPECT_EQ(ccAddLists<TCounterList>(&dest, nullptr), 0);
    EXPECT_EQ(ccAddLists(&dest, &src), 1);
    const auto items = dest.Items();
    ASSERT_EQ(items.size(), 3u);
    // The pointers themselves are compared: the joined list holds the same counters as the source,
    // not copies, so a change made through one list shows in the other.
    EXPECT_EQ(items[0], kept);
    EXPECT_EQ(items[1], first);
    EXPECT_EQ(items[2], second);
    EXPECT_EQ(src.Count(), 2) << "the source keeps its members";
}

}  // namespace
