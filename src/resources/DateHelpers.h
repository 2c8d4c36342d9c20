#pragma once
// Date and time texts in the platform's forms ("DD Mon YYYY", "HH:MM:SS"):
// month abbreviations in French, German or Spanish, the 12-hour clock, and
// milliseconds as minutes and seconds.
#include "platform/String.h"

// The English abbreviation, in any case, as the language's month name;
// anything else gives the empty text.
String ccMonthToFrench(const String& month);
String ccMonthToGerman(const String& month);
String ccMonthToSpanish(const String& month);
// "07 Mar 2026" with its month in the language.
String ccCurrentDateToFrench(const String& date);
String ccCurrentDateToGerman(const String& date);
String ccCurrentDateToSpanish(const String& date);
// "13:45:00" as "1:45:00pm", "00:05:09" as "12:05:09am".
String ccTimeTo12Hour(const String& time);
// Whole minutes and the whole seconds left over, both negative for a
// negative count. Returns 0.
int ccMillisecsToMinutes(float milliseconds, int& minutes, int& seconds);
