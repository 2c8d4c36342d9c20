#pragma once
// SDL2 input as the game's events: virtual-key numbers, logical 800 x 600
// pointer coordinates, typed characters one by one.
#include <vector>

#include "platform/Events.h"

union SDL_Event;

namespace platform {

// Turns window pixels into logical screen pixels.
using LogicalMapper = void (*)(int wx, int wy, int& lx, int& ly);

// Appends the game events that one SDL event stands for (none, one or
// several) to out. A null mapper leaves coordinates as they are.
void TranslateSdlEvent(const SDL_Event& event, LogicalMapper map, std::vector<Event>& out);

// The virtual-key number of a key from its SDL key code, falling back to
// its physical position (scan code) for keys the layout names with a
// character that has no number of its own; 0 when the key has none.
int VirtualKeyFromSdl(int keycode, int scancode);

class SdlEventPump : public EventPump {
public:
    // SDL's events, after a close request for a termination signal that
    // came since the last pump (TerminationSignals.h).
    void Pump(EventQueue& queue) override;

private:
    std::vector<Event> scratch_;   // reused so that pumping does not allocate per event
};

}  // namespace platform
