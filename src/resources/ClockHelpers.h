#pragma once
// The one global stopwatch over the millisecond clock (TimeClock and
// TimeClockStopValue), and millisecond counts as clock and seconds texts.
#include "platform/String.h"

// Starts from zero now.
int vqTimeStartClock();
int vqTimeStopClock();
// Goes on after a stop, leaving the stopped time out. Only meaningful on a
// stopped watch.
int vqTimeContinueClock();
// The time so far as MM:SS; a stopped watch keeps its reading.
String vqTimeGetClock();

// Counts below 0 read as 0.
// "MM:SS", each part at least two digits with only its last two kept.
String vqTimeGetString(int milliseconds);
// Whole seconds, "." and the hundredths: 12345 gives "12.34".
String vqTimeGetSecondsString(int milliseconds);
String vqTimeGetSecondsStringNoDecimals(int milliseconds);
