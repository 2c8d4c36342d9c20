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

// Real services: SDL video/events/timer, the OpenGL display. Returns false
// when SDL cannot start (no display server); the caller then reports the
// error through a native message box.
bool InstallRealServices();
// Headless services for tests; returns references for the test to drive.
struct HeadlessServices {
    ManualClock* clock;
    ScriptedEventPump* pump;
    HeadlessDisplay* display;
};
HeadlessServices InstallHeadlessServices(int startMs = 0);

}  // namespace platform
