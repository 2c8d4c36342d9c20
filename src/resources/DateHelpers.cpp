/*
 * Rewrites fixed-position date and time texts and splits millisecond counts. The month and date
 * functions share one lookup by position: the English abbreviation's place in TDateTime::MonthList
 * picks the entry in a language's table, so each table must run from January to December.
 */
#include "resources/DateHelpers.h"

#include <array>
#include <cmath>

#include "resources/StringHelpers.h"
#include "resources/TDateTime.h"

namespace {

using MonthNames = std::array<const char16_t*, 12>;

String Translate(const String& month, const MonthNames& names) {
    const String key = ccUpper(month);
    // MonthList packs its names three letters apiece without separators, so index 2 compares the
    // letters at offsets 6 to 8.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (key == TDateTime::MonthList.substr(3 * i, 3)) return names[i];
    return String();
}

String TranslateDate(const String& date, const MonthNames& names) {
    // Positions count from 1: "07 Mar 2026" splits into "07 ", "Mar" and " 2026". An unknown month
    // leaves its place empty.
    return ccMid(date, 1, 3) + Translate(ccMid(date, 4, 3), names) + ccMid(date, 7, 5);
}

// Accented letters are blanks here, as in the date value's French names.
const MonthNames kFrench = {u"Janv", u"F vr", u"Mars", u"Avr", u"Mai", u"Juin",
                            u"Juil", u"Ao t", u"Sept", u"Oct", u"Nov", u"D c"};
const MonthNames kGerman = {u"Jan", u"Feb", u"M rz", u"April", u"Mai", u"Juni",
                            u"Juli", u"Aug", u"Sept", u"Okt", u"Nov", u"Dez"};
const MonthNames kSpanish = {u"Ene", u"Feb", u"Mar", u"Abr", u"May", u"Jun",
                             u"Jul", u"Ago", u"Sep", u"Oct", u"Nov", u"Dic"};

}  // namespace

String ccMonthToFrench(const String& month) { return Translate(month, kFrench); }
String ccMonthToGerman(const String& month) { return Translate(month, kGerman); }
String ccMonthToSpanish(const String& month) { return Translate(month, kSpanish); }

String ccCurrentDateToFrench(const String& date) { return TranslateDate(date, kFrench); }
String ccCurrentDateToGerman(const String& date) { return TranslateDate(date, kGerman); }
String ccCurrentDateToSpanish(const String& date) { return TranslateDate(date, kSpanish); }

String ccTimeTo12Hour(const String& time) {
    const int h = ccStringToInt(ccMid(time, 1, 2));
    int shown = h < 12 ? h : h - 12;
    // Hours 0 and 12 both arrive here as 0 and are shown as 12; 13 arrives as 1.
    if (shown == 0) shown = 12;
    return platform::FromInt(shown) + ccMid(time, 3, static_cast<int>(time.size())) +
           (h < 12 ? u"am" : u"pm");
}

int ccMillisecsToMinutes(float milliseconds, int& minutes, int& seconds) {
    double s = static_cast<double>(milliseconds) / 1000.0;
    bool negative = false;
    // Written as a negated test so that a NaN also enters; the range check below then turns it
    // into 0.
    if (!(s >= 0.0)) {
        s = -s;
        negative = true;
    }
    // A count that is not a number, or too large for an int of minutes,
    // has no clock reading; it reads as nothing rather than as garbage.
    if (!(s < 60.0 * 2147483647.0)) s = 0.0;
    minutes = static_cast<int>(std::floor(s / 60.0));
    // For -90500 the size 90.5 s gives 1 minute and 30 seconds; the signs are put back afterwards,
    // so the flooring cuts towards zero.
    seconds = static_cast<int>(std::floor(s - minutes * 60.0));
    if (negative) {
        minutes = -minutes;
        seconds = -seconds;
    }
    return 0;
}
