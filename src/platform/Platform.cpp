#include "platform/Platform.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/SdlDisplay.h"
#include "platform/SdlEventPump.h"
#include "platform/TerminationSignals.h"
#include "platform/X11Connection.h"

namespace platform {

namespace {

// Whether SDL_VIDEODRIVER (one name, or several separated by commas) names
// the driver.
bool DriverNamedByPlayer(const char* driver) {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    if (!named) return false;
    const std::string list = named;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

// SDL settles for its offscreen driver when no display server answers, and
// the game would then run for ever with nothing on any screen. That driver
// and the dummy one serve only a player who asks for them by name.
bool ShowsOnAScreen(const char* driver) {
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    return DriverNamedByPlayer(driver);
}

// SDL's video on a driver that shows on a screen; otherwise the driver SDL
// settled for, if any.
bool TryVideo(const char*& fallback) {
    fallback = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    fallback = SDL_GetCurrentVideoDriver();
    if (ShowsOnAScreen(fallback)) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// The X server that DISPLAY names may refuse a connection while it is up (a
// start just after the last copy of the game was killed, while the server
// still tidies up after it): it is asked again for a while before the game
// takes it that there is none. This asks that server alone, and quietly,
// where each try of SDL's would try all its drivers and some of them print
// why they cannot start.
bool X11ServerAnswersSoon() {
    const char* named = std::getenv("DISPLAY");
    if (!named || !*named) return false;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(2);
    for (;;) {
        if (X11ServerAnswers()) return true;
        if (Clock::now() >= giveUp) return false;
        SDL_Delay(100);
    }
}

// Starts SDL's video on a driver that shows on a screen, or says on
// standard error why not.
bool StartVideo() {
    const char* fallback = nullptr;
    if (TryVideo(fallback) || (X11ServerAnswersSoon() && TryVideo(fallback))) return true;
    // SDL settled for a driver that shows nothing; the player is told which
    // display was tried, in words that need no knowledge of SDL.
    const char* named = std::getenv("DISPLAY");
    if (fallback && (!named || !*named))
        std::fprintf(stderr, "No display to show the game on: DISPLAY is not set.\n");
    else if (fallback)
        std::fprintf(stderr, "No X server answered at the display \"%s\" that DISPLAY names.\n", named);
    else
        std::fprintf(stderr, "SDL could not start its video: %s\n", SDL_GetError());
    return false;
}

}  // namespace

Services& Get() {
    static Services services;
    return services;
}

bool InstallRealServices() {
    IgnoreBrokenPipes();
    // Mesa's software renderer starts a drawing thread for every processor
    // and wakes them all for each frame; for an 800 x 600 picture that
    // waking costs more than the drawing. One, beside the game's own
    // thread, draws a whole frame of the table in about 7 ms, well within
    // the refresh interval. A value the player has set stays.
    setenv("LP_NUM_THREADS", "1", 0);
    // Decoded pictures and sounds are large, short-lived buffers. By default
    // the C library moves its threshold for giving such a buffer pages of
    // its own up past the first one freed, and the later ones then leave
    // holes in the heap that stay resident; pages of their own go back to
    // the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Mesa's software renderer takes a 64 KB block for each frame's drawing
    // and frees it when the frame is done. At the top of the heap, freed,
    // it went back to the system at every frame and came back as new pages
    // to fault in and clear at the next, with every thread's address
    // translations flushed each time: about 1 % of a core on an idle title.
    // Up to this much free at the top stays.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    // A termination signal reaches the game as a close request, through
    // the event pump; SDL's own handlers would take SIGTERM and SIGINT only.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    CatchTerminationSignals();
    // Why, on standard error, ahead of the caller's report.
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return false;
    }
    if (!StartVideo()) {
        SDL_Quit();
        return false;
    }
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) EndOnLostX11Connection();
    Services& s = Get();
    s.clock = std::make_unique<SystemClock>();
    s.pump = std::make_unique<SdlEventPump>();
    s.display = std::make_unique<SdlDisplay>();
    s.events.SetPump(s.pump.get());
    s.events.SetClock(s.clock.get());
    // Typed characters come from SDL's text input, which must be on.
    SDL_StartTextInput();
    return true;
}

HeadlessServices InstallHeadlessServices(int startMs) {
    Services& s = Get();
    auto clock = std::make_unique<ManualClock>(startMs);
    auto pump = std::make_unique<ScriptedEventPump>();
    auto display = std::make_unique<HeadlessDisplay>();
    HeadlessServices handles{clock.get(), pump.get(), display.get()};
    // The queue may still hold events, hooks or timers of an earlier test;
    // a fresh install starts from a new queue.
    s.events.Reset();
    s.clock = std::move(clock);
    s.pump = std::move(pump);
    s.display = std::move(display);
    s.events.SetPump(s.pump.get());
    s.events.SetClock(s.clock.get());
    return handles;
}

}  // namespace platform
