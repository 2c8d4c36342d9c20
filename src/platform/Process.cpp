#include "platform/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace platform {

namespace {

// Spawns argv[0] from PATH with stdout and stderr on /dev/null and, when
// inputFd is not negative, that descriptor as its standard input. The pid,
// or -1.
pid_t Spawn(const std::vector<std::string>& argv, int inputFd, int closeFd) {
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<std::string> words = argv;
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    // Other programs' chatter does not belong in the game's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (inputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, inputFd, STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, inputFd);
    }
    if (closeFd >= 0) posix_spawn_file_actions_addclose(&actions, closeFd);
    // The game ignores SIGPIPE, and an ignored signal stays ignored through
    // exec; the programs it starts get the default back, as from a shell.
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes all of text to fd. A program that ends without reading its input
// does not take the game down with it: the game ignores SIGPIPE, so the
// write fails and the rest is dropped.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

int RunProgramAndWait(const std::vector<std::string>& argv, const std::string& input) {
    if (input.empty()) {
        const pid_t pid = Spawn(argv, -1, -1);
        return pid < 0 ? -1 : WaitFor(pid);
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t pid = Spawn(argv, fds[0], fds[1]);
    close(fds[0]);
    if (pid < 0) {
        close(fds[1]);
        return -1;
    }
    WriteAll(fds[1], input);
    close(fds[1]);
    return WaitFor(pid);
}

bool StartProgram(const std::vector<std::string>& argv) {
    const pid_t pid = Spawn(argv, -1, -1);
    if (pid < 0) return false;
    // The program may stay until something it started closes (a browser
    // for xdg-open), so it is waited for off the main thread; the wait
    // reaps it, leaving no zombie.
    std::thread([pid] { WaitFor(pid); }).detach();
    return true;
}

}  // namespace platform
