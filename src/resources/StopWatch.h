#pragma once
// The game's stopwatch: the millisecond clock is noted when a game ends.
// Nothing reads it back.

extern int vqTimeStopValue;

// Notes the millisecond clock as the stopwatch's stop value.
int vqTimeStopClock();
