/*
 * Keeps a calendar date with a time of day, moves it, compares it, formats it and reads it from
 * text. Day arithmetic goes through a day number made by Conv_Date2Julian and turned back by
 * Conv_Julian2Date, while smaller units carry upward through Add until they reach days. Language
 * and the name tables are shared by all dates, and FillNameTables has to run before month or day
 * names are formatted, since they come out empty until then.
 */
#include "resources/TDateTime.h"

#include <limits>

#include "platform/System.h"
#include "resources/StringHelpers.h"

namespace {

// Fields are 32-bit, but a far-off date or a long span can take the
// arithmetic past that range; such results stop at the range's end
// instead of wrapping round into a wrong sign.
int Saturate(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Moves one field by an amount, carrying whole `base`s above its range into
// the next larger unit through `carry`. Only a negative amount borrows from
// the larger unit when the field falls below its range (months: 1 .. 12,
// the rest 0 .. base - 1), so the moved value always has a name to format.
template <typename Carry>
void MoveField(int& field, int amount, int base, int low, Carry carry) {
    // Whole multiples are carried first, then the remainder may carry once more. Minute 50 plus 75
    // carries 1 hour, leaves 50 + 15 = 65, carries another and ends at 5. A carry replaces the
    // whole date but leaves this field's value alone, so reading it afterwards is sound.
    if (amount / base != 0) carry(amount / base);
    long long value = static_cast<long long>(field) + amount % base;
    long long carried = 0;
    if (value > low + base - 1) carried = (value - low) / base;
    // The division is rounded up so that any shortfall borrows a full unit. Month 1 minus 3 is -2,
    // which gives -(14 / 12) = -1 year and month -2 + 12 = 10.
    if (value < low && amount < 0) carried = -((low - value + base - 1) / base);
    value -= carried * base;
    field = static_cast<int>(value);
    if (carried != 0) carry(static_cast<int>(carried));
}

// An unknown language, an index outside the row or a table not yet filled gives the empty text.
String Name(const std::array<std::vector<String>, 2>& table, int index) {
    if (TDateTime::Language < 0 || TDateTime::Language > 1) return String();
    const std::vector<String>& row = table[static_cast<std::size_t>(TDateTime::Language)];
    if (index < 0 || index >= static_cast<int>(row.size())) return String();
    return row[static_cast<std::size_t>(index)];
}

long long SecondsOfDay(const TDateTime& date) {
    return 3600LL * date.Hour + 60LL * date.Minute + date.Second;
}

}  // namespace

// Three letters a month without gaps, because SetDateFromText works out the month from the
// position of the match.
const String TDateTime::MonthList = u"JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
int TDateTime::Language = TDateTime::lngEnglish;
std::array<std::vector<String>, 2> TDateTime::txtMonth_Abbrv;
std::array<std::vector<String>, 2> TDateTime::txtMonth_Full;
std::array<std::vector<String>, 2> TDateTime::txtDay_Abbrv;
std::array<std::vector<String>, 2> TDateTime::txtDay_Full;

// The first row of each table serves Language 0 and the second Language 1. The day rows begin with
// Sunday to fit WeekDay, where Sunday is 0.
int TDateTime::FillNameTables() {
    // The French names keep a blank where an accented letter belongs.
    txtMonth_Abbrv = {{{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep",
                        u"Oct", u"Nov", u"Dec"},
                       {u"Janv", u"F vr", u"Mars", u"Avr", u"Mai", u"Juin", u"Juil", u"Ao t",
                        u"Sept", u"Oct", u"Nov", u"D c"}}};
    txtMonth_Full = {{{u"January", u"February", u"March", u"April", u"May", u"June", u"July",
                       u"August", u"September", u"October", u"November", u"December"},
                      {u"Janvier", u"F vrier", u"Mars", u"Avril", u"Mai", u"Juin", u"Juillet",
                       u"Ao t", u"Septembre", u"Octobre", u"Novembre", u"D cembre"}}};
    txtDay_Abbrv = {{{u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"},
                     {u"Dim", u"Lun", u"Mar", u"Mer", u"Jeu", u"Ven", u"Sam"}}};
    txtDay_Full = {{{u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday",
                     u"Saturday"},
                    {u"Dimanche", u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi",
                     u"Samedi"}}};
    return 0;
}

std::shared_ptr<TDateTime> TDateTime::Create() { return std::make_shared<TDateTime>(); }

// The date passed in is not changed; the work is done on a copy. An unknown unit returns that copy
// as it is, and moves by year or month leave Day alone.
std::shared_ptr<TDateTime> TDateTime::Add(const String& unit, int amount, const TDateTime& date) {
    std::shared_ptr<TDateTime> result;
    date.Copy(result);
    TDateTime& r = *result;
    auto moveBy = [&r](const char16_t* larger) {
        // Carries by calling Add again with the next larger unit, so one second past 23:59:59 runs
        // through "N" and "H" to "D", where the day number takes care of month and year ends.
        return [&r, larger](int count) { r = *Add(larger, count, r); };
    };
    if (unit == u"Y") {
        r.Year = Saturate(static_cast<long long>(r.Year) + amount);
    } else if (unit == u"M") {
        MoveField(r.Month, amount, 12, 1, moveBy(u"Y"));
    } else if (unit == u"D") {
        Conv_Julian2Date(Saturate(static_cast<long long>(Conv_Date2Julian(r)) + amount), r);
    } else if (unit == u"H") {
        MoveField(r.Hour, amount, 24, 0, moveBy(u"D"));
    } else if (unit == u"N") {
        MoveField(r.Minute, amount, 60, 0, moveBy(u"H"));
    } else if (unit == u"S") {
        MoveField(r.Second, amount, 60, 0, moveBy(u"N"));
    }
    return result;
}

// Positive when second is the later date. Smaller units are ignored rather than rounded: 10:59 to
// 11:00 is 1 hour, and 31 December to 1 January is 1 year, 1 month and 1 day.
int TDateTime::Diff(const String& unit, const TDateTime& first, const TDateTime& second) {
    const long long days =
        static_cast<long long>(Conv_Date2Julian(second)) - Conv_Date2Julian(first);
    if (unit == u"Y") return Saturate(static_cast<long long>(second.Year) - first.Year);
    if (unit == u"M")
        return Saturate(12LL * (static_cast<long long>(second.Year) - first.Year) + second.Month -
                        first.Month);
    if (unit == u"D") return Saturate(days);
    if (unit == u"H") return Saturate(24 * days + second.Hour - first.Hour);
    if (unit == u"N")
        return Saturate(1440 * days + (60LL * second.Hour + second.Minute) -
                        (60LL * first.Hour + first.Minute));
    if (unit == u"S") return Saturate(86400 * days + SecondsOfDay(second) - SecondsOfDay(first));
    return 0;
}

String TDateTime::Get_String(const TDateTime& date, const String& pattern) {
    String text;
    std::size_t start = 0;
    while (start < pattern.size()) {
        std::size_t end = start + 1;
        while (end < pattern.size() && pattern[end] == pattern[start]) ++end;
        // Each run of one repeated character is handled as a unit, so "YYYY-MM" is taken as
        // "YYYY", "-" and "MM". The position passed is the one after the run, counted from 1.
        text += Get_String_Parser(pattern, String(1, pattern[start]), static_cast<int>(end) + 1,
                                  static_cast<int>(end - start), date);
        start = end;
    }
    return text;
}

String TDateTime::Get_String_Parser(const String& pattern, const String& runChar, int after,
                                    int length, const TDateTime& date) {
    const char16_t c = runChar.empty() ? u'\0' : runChar[0];
    auto number = [length](int value) {
        if (length == 1) return platform::FromInt(value);
        if (length == 2) return Get_String_Parser_Formater(value, 2);
        return String();
    };
    // The letters are matched in capitals only. A run length with no meaning, such as "YYY",
    // yields nothing, so these six letters cannot appear in a pattern as plain text.
    switch (c) {
        case u'Y':
            if (length == 2) return Get_String_Parser_Formater(date.Year, 2);
            if (length == 4) return Get_String_Parser_Formater(date.Year, 4);
            return String();
        case u'M':
            if (length == 3) return Name(txtMonth_Abbrv, date.Month - 1);
            if (length == 4) return Name(txtMonth_Full, date.Month - 1);
            return number(date.Month);
        case u'D':
            if (length == 3) return Name(txtDay_Abbrv, WeekDay(date));
            if (length == 4) return Name(txtDay_Full, WeekDay(date));
            return number(date.Day);
        case u'H':
            return number(date.Hour);
        case u'N':
            return number(date.Minute);
        case u'S':
            return number(date.Second);
        default:
            // Other characters are copied from the pattern. For the "-" of "YYYY-MM", after is 6
            // and length 1, so ccMid starts at its fifth character.
            return ccMid(pattern, after - length, length);
    }
}

String TDateTime::Get_String_Parser_Formater(int value, int width) {
    const String digits = platform::FromInt(value);
    if (width < 0) width = 0;
    const auto w = static_cast<std::size_t>(width);
    // Too many digits lose the leading ones: 2024 at width 2 gives "24", and 7 gives "07".
    if (digits.size() >= w) return digits.substr(digits.size() - w);
    return String(w - digits.size(), u'0') + digits;
}

int TDateTime::Conv_Date2Julian(const TDateTime& date) {
    const long long year = date.Year;
    // (month - 9) / 7 truncates to -1 for January and February and to 0 for the other months, so a
    // leap day counts only from March on. For 1 January 2000 the result is 2451558.
    // Conv_Julian2Date undoes exactly this sum, so the two have to change together.
    const long long month = date.Month;
    return Saturate(367 * year - (7 * (year + 5001 + (month - 9) / 7)) / 4 + (275 * month) / 9 +
                    date.Day + 1729777);
}

int TDateTime::Conv_Julian2Date(int dayNumber, TDateTime& date) {
    const long long j = static_cast<long long>(dayNumber) + 1402;
    // k counts four-year cycles of 1461 days and l is the day within the cycle, from 1.
    // Subtracting l / 1461 from n keeps the cycle's last day in its fourth year instead of opening
    // a fifth.
    const long long k = (j - 1) / 1461;
    const long long l = j - 1461 * k;
    const long long n = (l - 1) / 365 - l / 1461;
    const long long i = l - 365 * n + 30;
    const long long m = (80 * i) / 2447;
    date.Day = Saturate(i - (2447 * m) / 80);
    // Months are counted here from March, so m values 11 and 12 are January and February, and t
    // moves them into the next calendar year. Day number 2451558 gives m = 11 and t = 1, hence
    // month 1 of 2000.
    const long long t = m / 11;
    date.Month = Saturate(m + 2 - 12 * t);
    date.Year = Saturate(4 * k + n + t - 4716);
    return 0;
}

int TDateTime::WeekDay(const TDateTime& date) {
    long long m = date.Month;
    long long y = date.Year;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // last. 1 January 2000 becomes month 13 of 1999; the sum is 2512, and 2512 % 7 = 6 is
    // Saturday.
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    return static_cast<int>((date.Day + (13 * m - 27) / 5 + y + y / 4 - y / 100 + y / 400) % 7);
}

// An existing target is overwritten in place, so everyone sharing that object sees the new date; a
// null one gets a fresh object.
int TDateTime::Copy(std::shared_ptr<TDateTime>& target) const {
    if (!target) target = Create();
    target->Set_DateTimeSerial(Year, Month, Day, Hour, Minute, Second);
    return 0;
}

// Negative when this date is earlier. The size is in days when the days differ and in seconds
// otherwise, so only the sign and zero can be relied on.
int TDateTime::compare(const TDateTime& other) const {
    const long long days = static_cast<long long>(Conv_Date2Julian(*this)) - Conv_Date2Julian(other);
    if (days != 0) return Saturate(days);
    return Saturate(SecondsOfDay(*this) - SecondsOfDay(other));
}

int TDateTime::Set_DateSerial(int year, int month, int day) {
    Year = year;
    Month = month;
    Day = day;
    return 0;
}

int TDateTime::Set_TimeSerial(int hour, int minute, int second) {
    Hour = hour;
    Minute = minute;
    Second = second;
    return 0;
}

int TDateTime::Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second) {
    Set_TimeSerial(hour, minute, second);
    return Set_DateSerial(year, month, day);
}

// Expects a layout like "05 Mar 2024": the day in the first two characters, the month name from
// the fourth and the year in the last four.
int TDateTime::SetDateFromText(const String& date) {
    Day = ccStringToInt(ccMid(date, 1, 2));
    const std::size_t found = MonthList.find(ccUpper(ccMid(date, 4, 3)));
    // "MAR" is found at 6, so position is 7 and 7 / 3 + 1 gives month 3. An unknown name counts as
    // position 0 and gives January.
    const int position = found == String::npos ? 0 : static_cast<int>(found) + 1;
    Month = position / 3 + 1;
    const int size = static_cast<int>(date.size());
    Year = ccStringToInt(ccMid(date, size - 3, 4));
    return 0;
}

int TDateTime::SetTimeFromText(const String& time) {
    Hour = ccStringToInt(ccMid(time, 1, 2));
    Minute = ccStringToInt(ccMid(time, 4, 2));
    // The count is larger than what remains and ccMid cuts it, so the seconds are read from the
    // seventh character up to the first one that is no digit.
    Second = ccStringToInt(ccMid(time, 7, static_cast<int>(time.size())));
    return 0;
}

int TDateTime::Set_DateCurrent() { return SetDateFromText(platform::CurrentDate()); }

int TDateTime::Set_TimeCurrent() { return SetTimeFromText(platform::CurrentTime()); }

int TDateTime::Set_DateTimeCurrent() {
    Set_DateCurrent();
    return Set_TimeCurrent();
}

int TDateTime::Debug_PrintDate() const {
    using platform::FromInt;
    platform::Print(FromInt(Year) + u"/" + FromInt(Month) + u"/" + FromInt(Day) + u"  " +
                    FromInt(Hour) + u":" + FromInt(Minute) + u":" + FromInt(Second));
    return 0;
}
