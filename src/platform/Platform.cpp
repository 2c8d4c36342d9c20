#include "platform/Platform.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/SdlDisplay.h"
#include "platform/SdlEventPump.h"

namespace platform {

Services& Get() {
    static Services services;
    return services;
}

bool InstallRealServices() {
    // Mesa's software renderer starts a drawing thread for every processor
    // and wakes them all for each frame; for an 800 x 600 picture that
    // waking costs more than the drawing. One, beside the game's own
    // thread, draws a whole frame of the table in about 7 ms, well within
    // the refresh interval. A value the player has set stays.
    setenv("LP_NUM_THREADS", "1", 0);
    // The event subsystem also turns SIGTERM and SIGINT into a quit event,
    // so a termination request reaches the game as a close request.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return false;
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
