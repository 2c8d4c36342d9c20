#pragma once
// The timing shared by the held-key and held-button repeaters: a report on
// the tick the key or button goes down, the first repeat once the initial
// delay has passed, then one per repeat delay while it stays held. Both
// delays count logic time (Delta, fractions included), and the time a
// tick runs past a repeat counts towards the next one, so the repeats keep
// their pace whatever the frame rate.

// One tick: 0 nothing, 1 the press, 2 a repeat. An initial delay of 0
// gives the press only; a repeat delay of 0 gives the press and one repeat.
int ccRepeatStep(int held, int& lastState, float& initialCounter, float& delayCounter, int initialMs, int delayMs);
