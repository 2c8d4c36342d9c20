/*
 * Each call overwrites the one global, so only the latest stop remains.
 */
#include "resources/StopWatch.h"

#include "platform/Platform.h"

int vqTimeStopValue = 0;

int vqTimeStopClock() {
    vqTimeStopValue = platform::GetClock().Millisecs();
    return 0;
}
