// The sound bank and the channel pool's playing are not there yet, so the
// table plays nothing. The audio issue replaces this file with the lookup
// in the sound bank and the pool's PlayGameSound (no channel, volume 1.0,
// pan 0).
#include "table/TableSound.h"

int vqPlayTableSound(const String& name) {
    (void)name;
    return 0;
}
