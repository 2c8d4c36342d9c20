/*
 * Resets a labelled counter and formats it for drawing.
 */
#include "core/TTrackingVar.h"

#include "core/DrawingLayer.h"
#include "core/TextPadding.h"

int TTrackingVar::Init() {
    Current = 0;
    maximum = 0;
    displayLimit = 999;
    // The limit sets only the padding width: 999 gives 3, so 7 of 12 shows as 007/012.
    displayLimitChars = static_cast<int>(platform::FromInt(displayLimit).size());
    return 0;
}

int TTrackingVar::Display(int x, int y) {
    ccRenderer().DrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y));
    return 0;
}

String TTrackingVar::GetDisplay() {
    return Label + ccPadWithZeros(platform::FromInt(Current), displayLimitChars) + u"/" +
           ccPadWithZeros(platform::FromInt(maximum), displayLimitChars);
}
