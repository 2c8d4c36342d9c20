/*
 * Runs a single stopwatch held in two globals, a zero reading and a stop reading, and formats
 * millisecond counts as text. Stopping records the clock without touching the zero; continuing
 * shifts the zero by the length of the pause, so elapsed time stays end minus zero.
 */
#include "resources/ClockHelpers.h"

#include <cstdint>

#include "platform/Platform.h"
#include "resources/Globals.h"
#include "resources/TDateTime.h"

namespace {

int Now() { return platform::GetClock().Millisecs(); }

// The millisecond count is a 32-bit reading that may wrap round; the
// stopwatch's sums are taken modulo 2^32 the same way.
int Wrapped(int a, int b, int sign) {
    // The sum is unsigned because signed overflow is undefined; a sign of -1 converts to 2^32 - 1,
    // and multiplying by that negates b modulo 2^32.
    const auto sum = static_cast<uint32_t>(a) + static_cast<uint32_t>(sign) * static_cast<uint32_t>(b);
    return static_cast<int>(sum);
}

String TwoDigits(int value) { return TDateTime::Get_String_Parser_Formater(value, 2); }

}  // namespace

int vqTimeStartClock() {
    TimeClockStopValue = 0;
    TimeClock = Now();
    return 0;
}

int vqTimeStopClock() {
    TimeClockStopValue = Now();
    return 0;
}

int vqTimeContinueClock() {
    // Started at 1000, stopped at 4000 and continued at 9000, the zero moves to 6000, so the watch
    // goes on from 3000.
    TimeClock = Wrapped(TimeClock, Wrapped(Now(), TimeClockStopValue, -1), 1);
    TimeClockStopValue = 0;
    return 0;
}

String vqTimeGetClock() {
    const int end = TimeClockStopValue != 0 ? TimeClockStopValue : Now();
    return vqTimeGetString(Wrapped(end, TimeClock, -1));
}

String vqTimeGetString(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    const int seconds = milliseconds / 1000;
    const int minutes = seconds / 60;
    return TwoDigits(minutes) + u":" + TwoDigits(seconds - 60 * minutes);
}

String vqTimeGetSecondsString(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    const int hundredths = milliseconds / 10;
    return platform::FromInt(hundredths / 100) + u"." + TwoDigits(hundredths % 100);
}

String vqTimeGetSecondsStringNoDecimals(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    return platform::FromInt(milliseconds / 1000);
}
