// The X server going away under the game, on a server of the test's own so
// that the test can end it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "EnvFixture.h"
#include "platform/Platform.h"

namespace {

// Starts Xvfb on a free display; its number, or -1.
int StartServer(pid_t& server) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    server = fork();
    if (server == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return number.empty() ? -1 : std::atoi(number.c_str());
}

// The connection lost while the game waits for events: the process ends at
// once with status 1, and nothing that exit would run afterwards runs (that
// clean-up calls into the dead connection and can hang there for ever).
TEST(X11ConnectionDeathTest, ALostServerEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "fast");   // the server is this process's child
    pid_t server = -1;
    const int number = StartServer(server);
    ASSERT_GT(server, 0);
    ASSERT_GE(number, 0) << "Xvfb did not start";
    platformtest::EnvVar display("DISPLAY");
    display.Set(":" + std::to_string(number));
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(42); });
            if (!platform::InstallRealServices()) std::_Exit(2);
            kill(server, SIGKILL);
            for (int i = 0; i < 1000; ++i) {
                platform::Events().PumpOnce();
                usleep(5000);
            }
            std::_Exit(3);
        },
        testing::ExitedWithCode(1), "connection to the X display was lost");
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
}

}  // namespace
