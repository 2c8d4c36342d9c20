#include "platform/System.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>

extern char** environ;

namespace platform {

namespace {

AlertHook alertHook = nullptr;
OpenURLHook openURLHook = nullptr;

// Month names are written out here rather than taken from strftime, so the
// text stays English whatever locale the user or a library has set; the
// date-value code parses these exact abbreviations back.
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

}  // namespace

void SetAlertHook(AlertHook hook) { alertHook = hook; }
void SetOpenURLHook(OpenURLHook hook) { openURLHook = hook; }

void Alert(const String& title, const String& text) {
    if (alertHook) {
        alertHook(title, text);
        return;
    }
    const std::string t = ToUtf8(title);
    const std::string m = ToUtf8(text);
    // No parent window: the box must work before the display is open, and
    // even before SDL has been started.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
        std::fflush(stderr);
    }
}

bool OpenURL(const std::string& url) {
    if (openURLHook) return openURLHook(url);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The browser's chatter does not belong in the game's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The address goes in as one argument of its own; no shell ever sees it.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;

    // xdg-open may stay until the browser it started closes, so it is
    // waited for off the main thread; the wait reaps it, leaving no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

String FormatDate(const std::tm& t) {
    char buf[32];
    const int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
    std::snprintf(buf, sizeof buf, "%02d %s %d", t.tm_mday, kMonths[month], t.tm_year + 1900);
    return FromAscii(buf);
}

String FormatTime(const std::tm& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return FromAscii(buf);
}

String CurrentDate() { return FormatDate(LocalNow()); }
String CurrentTime() { return FormatTime(LocalNow()); }

void Print(const String& line) {
    const std::string bytes = ToUtf8(line);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace platform
