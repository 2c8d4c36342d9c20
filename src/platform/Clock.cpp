#include "platform/Clock.h"

#include <SDL.h>

namespace platform {

// SDL's counter is 32 bits of milliseconds; the game keeps time in a signed
// int, so the value is passed through as the same 32 bits.
int SystemClock::Millisecs() { return static_cast<int>(SDL_GetTicks()); }

void SystemClock::Delay(int ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace platform
