/*
 * Runs Shutdown in child processes and checks the exit status, the saved settings, the good-exit
 * marker and the pages opened. A child's changes to globals are lost to the parent, so the results
 * travel through files under the scratch root, including the log that the URL hook writes. Each
 * test calls InitGame or RunningGame first. Giving ConfigIni a file name then stands for the game
 * settings having been read.
 */
#include "core/CoreFixture.h"

#include <unistd.h>

#include "app/Startup.h"

namespace {

using coretest::CoreTest;
using coretest::Exists;
using coretest::ReadText;

// The death tests run Shutdown in a child process; what it did is read
// back from the files it left.
std::string gUrlLog;
bool LogUrl(const std::string& url) {
    // Opened for appending, so a second page would add a line instead of hiding the first.
    FILE* f = std::fopen(gUrlLog.c_str(), "a");
    if (f) {
        std::fputs((url + "\n").c_str(), f);
        std::fclose(f);
    }
    return true;
}

class ShutdownTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        gUrlLog = root + "/urls.txt";
        platform::SetOpenURLHook(LogUrl);
        // A settings file saved under an empty name would land in the current folder as ".ini".
        // Working in the scratch root lets the failure test look for it there.
        ASSERT_EQ(chdir(root.c_str()), 0);
    }
    void TearDown() override {
        // Leaves the scratch folder before the base class tears down.
        ASSERT_EQ(chdir("/"), 0);
        CoreTest::TearDown();
    }
};

TEST_F(ShutdownTest, NormalQuitOpensTheFirstRunPageOnceAndSaves) {
    InitGame();
    ConfigIni->FileName = Game->SubPath + u"config";
    FirstRun = 1;
    EXPECT_EXIT(Shutdown(0), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Exists(DataFolder() + "goodexit.dat"));
    EXPECT_NE(ReadText(DataFolder() + "config.ini").find("FIRSTRUN=0\r\n"), std::string::npos);
    const std::string urls = ReadText(gUrlLog);
    EXPECT_EQ(urls.rfind("file:///", 0), 0u) << urls;
    EXPECT_NE(urls.find("/res/data/web/getting-started.html\n"), std::string::npos) << urls;
    // The next exit opens nothing.
    std::remove(gUrlLog.c_str());
    // The first Shutdown ran in a child, so FirstRun is still 1 here and has to be cleared by
    // hand.
    FirstRun = 0;
    EXPECT_EXIT(Shutdown(0), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(Exists(gUrlLog));
}

TEST_F(ShutdownTest, FailureBeforeTheGameSettingsWereReadLeavesThemAlone) {
    InitGame();
    FirstRun = 1;  // config.ini not read yet: its name is still empty
    EXPECT_EXIT(Shutdown(1), ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(Exists(gUrlLog));
    EXPECT_FALSE(Exists(root + "/.ini"));
    EXPECT_FALSE(Exists(DataFolder() + ".ini"));
    // The next start must not take the error for a crash.
    EXPECT_TRUE(Exists(DataFolder() + "goodexit.dat"));
}

TEST_F(ShutdownTest, FatalErrorAfterTheGameSettingsWereReadIsNoFirstRun) {
    InitGame();
    ConfigIni->FileName = Game->SubPath + u"config";
    FirstRun = 1;
    EXPECT_EXIT(Shutdown(1), ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(Exists(gUrlLog)) << ReadText(gUrlLog);
    EXPECT_NE(ReadText(DataFolder() + "config.ini").find("FIRSTRUN=1\r\n"), std::string::npos);
    EXPECT_TRUE(Exists(DataFolder() + "goodexit.dat"));
}

TEST_F(ShutdownTest, CloseRequestEndsTheProgramWithStatusZero) {
    RunningGame();
    ConfigIni->FileName = Game->SubPath + u"config";
    FirstRun = 0;
    // Queued before the child starts, so the child inherits the event and its otherwise endless
    // loop can end.
    services.pump->Push({platform::EVENT_APPTERMINATE});
    EXPECT_EXIT(
        {
            for (;;) {
                if (Game->MainLogicLoop() == -1) Shutdown(0);
                Game->ScreenDraw();
                services.clock->Advance(5);
            }
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Exists(DataFolder() + "goodexit.dat"));
    EXPECT_TRUE(Exists(DataFolder() + "config.ini"));
}

}  // namespace
