#pragma once
// The platform services the game runs on. The real program installs the
// SDL, OpenGL and OpenAL versions at start-up; tests install headless ones
// (a ManualClock, a ScriptedEventPump, a HeadlessDisplay, silent audio).
#include <memory>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"

namespace platform {

struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<EventPump> pump;
    std::unique_ptr<Display> display;
    EventQueue events;
};

Services& Get();
inline Clock& GetClock() { return *Get().clock; }
inline EventQueue& Events() { return Get().events; }
inline Display& GetDisplay() { return *Get().display; }

// Real services: SDL video/events/timer, the OpenGL display, and the
// termination signals as close requests. Returns false when SDL cannot
// start or finds no display server (its offscreen and dummy drivers count
// only when SDL_VIDEODRIVER names them; the X server that DISPLAY names is
// given about 2 s to answer); the caller then reports the error.
// A lost X connection later ends the process.
bool InstallRealServices();
// Headless services for tests; returns references for the test to drive.
struct HeadlessServices {
    ManualClock* clock;
    ScriptedEventPump* pump;
    HeadlessDisplay* display;
};
HeadlessServices InstallHeadlessServices(int startMs = 0);

}  // namespace platform
