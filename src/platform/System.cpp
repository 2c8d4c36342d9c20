#include "platform/System.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstring>

#include "platform/DialogTools.h"
#include "platform/Process.h"
#include "platform/TerminationWatch.h"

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

// Whether an X or Wayland display answers: the dialog programs would
// otherwise fail, zenity in a way that cannot be told from a box the player
// closed. Without one, SDL settles for its offscreen driver.
bool DisplayAnswers() {
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool answers = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return answers;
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
    const auto toStandardError = [&] {
        std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
        std::fflush(stderr);
    };
    // Once a termination request has closed a box, no further box waits
    // for a player who has asked the game to end.
    if (AlertEndedByTermination()) {
        toStandardError();
        return;
    }
    // A termination request while the box shows closes it, and the game
    // then ends as the request asks.
    TerminationWatch watch;
    // No parent window: the box must work before the display is open, and
    // even before SDL has been started. When SDL cannot show one (no core
    // fonts on the X server, no video at all), the desktop's own dialog
    // programs are tried, and standard error is the last resort.
    if (DisplayAnswers()) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), nullptr) == 0) return;
        if (!TerminationRequested()) {
            // Why SDL could not show it, for whoever reads the output.
            std::fprintf(stderr, "message box: %s\n", SDL_GetError());
            if (ShowWithDialogTool(t, m)) return;
        }
    }
    toStandardError();
}

bool OpenURL(const std::string& url) {
    if (openURLHook) return openURLHook(url);
    // The address goes in as one argument of its own; no shell ever sees it.
    return StartProgram({"xdg-open", url});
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

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
