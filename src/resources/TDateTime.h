#pragma once
// A calendar date and time of day: six plain integer fields, all 0 in a
// new value, which no operation checks or normalises except where it says
// so. Day numbers count days in the Julian calendar (every fourth year a
// leap year), so consecutive days have consecutive numbers; the weekday
// follows the Gregorian rule. Dates are formatted by patterns of letter
// runs with English or French names.
#include <array>
#include <memory>
#include <vector>

#include "platform/String.h"

class TDateTime {
public:
    // The English three-letter month abbreviations back to back, as the
    // platform's date text spells them (upper-cased).
    static const String MonthList;
    static constexpr int lngEnglish = 0;
    static constexpr int lngFrench = 1;

    // Which row of the name tables the formatter uses.
    static int Language;
    // Index 0 English, 1 French; months January first, days Sunday first.
    // Empty until FillNameTables runs at program start.
    static std::array<std::vector<String>, 2> txtMonth_Abbrv;
    static std::array<std::vector<String>, 2> txtMonth_Full;
    static std::array<std::vector<String>, 2> txtDay_Abbrv;
    static std::array<std::vector<String>, 2> txtDay_Full;
    static int FillNameTables();

    int Year = 0;
    int Month = 0;   // 1 = January
    int Day = 0;     // from 1
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    static std::shared_ptr<TDateTime> Create();
    // A new value: the date moved by the amount of the unit "Y", "M", "D",
    // "H", "N" (minutes) or "S"; any other unit gives an unchanged copy.
    static std::shared_ptr<TDateTime> Add(const String& unit, int amount, const TDateTime& date);
    // second - first in whole units; any other unit gives 0.
    static int Diff(const String& unit, const TDateTime& first, const TDateTime& second);
    // The pattern's runs of one repeated character, each turned into text.
    static String Get_String(const TDateTime& date, const String& pattern);
    // One run: its character, the 1-based position just after it, its length.
    static String Get_String_Parser(const String& pattern, const String& runChar, int after,
                                    int length, const TDateTime& date);
    // The value's decimal text cut to its last `width` characters, or
    // padded with zeros in front up to the width.
    static String Get_String_Parser_Formater(int value, int width);
    static int Conv_Date2Julian(const TDateTime& date);
    // Writes Year, Month and Day of the target; its time stays.
    static int Conv_Julian2Date(int dayNumber, TDateTime& date);
    // 0 = Sunday .. 6 = Saturday.
    static int WeekDay(const TDateTime& date);

    // Copies the six fields into the target, which is made first when null.
    int Copy(std::shared_ptr<TDateTime>& target) const;
    // Negative, 0 or positive as this value is earlier than, equal to or
    // later than the other.
    int compare(const TDateTime& other) const;
    int Set_DateSerial(int year, int month, int day);
    int Set_TimeSerial(int hour, int minute, int second);
    int Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second);
    // From the local clock.
    int Set_DateCurrent();
    int Set_TimeCurrent();
    int Set_DateTimeCurrent();
    // "Y/M/D  H:N:S" to standard output, numbers unpadded.
    int Debug_PrintDate() const;

    // The same, from the platform's texts "DD Mon YYYY" and "HH:MM:SS".
    int SetDateFromText(const String& date);
    int SetTimeFromText(const String& time);
};
