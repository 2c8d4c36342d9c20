#include "platform/TerminationWatch.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

// Set before the handler is installed, read by it.
volatile sig_atomic_t caught = 0;
int wakeRead = -1;
int wakeWrite = -1;
pid_t owner = 0;
std::atomic<bool> endedAnAlert{false};

void OnTermination(int sig) {
    // SDL shows its box in a copy of the game made with fork, which keeps
    // this handler: there the request simply ends the copy.
    if (::getpid() != owner) ::_exit(128 + sig);
    const int savedErrno = errno;
    caught = sig;
    const char wake = 't';
    const ssize_t written = ::write(wakeWrite, &wake, 1);
    (void)written;
    errno = savedErrno;
}

// The processes whose parent is this one, from /proc.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    const pid_t self = ::getpid();
    DIR* proc = ::opendir("/proc");
    if (!proc) return children;
    while (struct dirent* entry = ::readdir(proc)) {
        const char* name = entry->d_name;
        if (name[0] < '1' || name[0] > '9') continue;
        const std::string statPath = std::string("/proc/") + name + "/stat";
        std::FILE* file = std::fopen(statPath.c_str(), "r");
        if (!file) continue;
        char line[512];
        const bool gotLine = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        if (!gotLine) continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets,
        // so the fields are counted from its last closing bracket.
        const char* close = std::strrchr(line, ')');
        char state = 0;
        int parent = 0;
        if (close && std::sscanf(close + 1, " %c %d", &state, &parent) == 2 && parent == self)
            children.push_back(static_cast<pid_t>(std::atoi(name)));
    }
    ::closedir(proc);
    return children;
}

}  // namespace

TerminationWatch::TerminationWatch() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeRead = fds[0];
    wakeWrite = fds[1];
    owner = ::getpid();
    caught = 0;
    childrenBefore_ = Children();
    struct sigaction handler {};
    handler.sa_handler = OnTermination;
    sigemptyset(&handler.sa_mask);
    // A wait for the alert's program goes on after the handler has run; the
    // watcher ends that program, which ends the wait.
    handler.sa_flags = SA_RESTART;
    // A signal that whoever started the game told it to ignore stays
    // ignored.
    for (std::size_t i = 0; i < previous_.size(); ++i) {
        const int sig = kTerminationSignals[i];
        ::sigaction(sig, nullptr, &previous_[i]);
        if (previous_[i].sa_handler != SIG_IGN) ::sigaction(sig, &handler, nullptr);
    }
    active_ = true;
    watcher_ = std::thread([this] { Watch(); });
}

TerminationWatch::~TerminationWatch() {
    if (!active_) return;
    const char quit = 'q';
    while (::write(wakeWrite, &quit, 1) < 0 && errno == EINTR) {
    }
    watcher_.join();
    for (std::size_t i = 0; i < previous_.size(); ++i) ::sigaction(kTerminationSignals[i], &previous_[i], nullptr);
    ::close(wakeRead);
    ::close(wakeWrite);
    wakeRead = wakeWrite = -1;
    const int sig = caught;
    caught = 0;
    if (sig == 0) return;
    endedAnAlert = true;
    // The handler from before (the game's: a close request at the next
    // look at the events; the default: the end of the process) gets the
    // request.
    ::raise(sig);
}

void TerminationWatch::Watch() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point requested{};
    bool seen = false;
    for (;;) {
        pollfd wake{wakeRead, POLLIN, 0};
        // After a request, programs the alert starts later (a further way
        // of showing it) are ended too.
        const int ready = ::poll(&wake, 1, seen ? 100 : -1);
        if (ready < 0 && errno != EINTR) return;
        if (ready > 0) {
            char bytes[16];
            const ssize_t n = ::read(wakeRead, bytes, sizeof bytes);
            for (ssize_t i = 0; i < n; ++i)
                if (bytes[i] == 'q') return;
        }
        if (caught == 0) continue;
        if (!seen) {
            seen = true;
            requested = Clock::now();
        }
        // A program that does not end on the request is killed a second on.
        EndNewChildren(Clock::now() - requested < std::chrono::seconds(1) ? SIGTERM : SIGKILL);
    }
}

void TerminationWatch::EndNewChildren(int sig) const {
    for (pid_t child : Children())
        if (std::find(childrenBefore_.begin(), childrenBefore_.end(), child) == childrenBefore_.end())
            ::kill(child, sig);
}

bool TerminationRequested() { return caught != 0; }

bool AlertEndedByTermination() { return endedAnAlert; }

}  // namespace platform
