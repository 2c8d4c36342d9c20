// Date texts in other languages, the 12-hour clock and minutes of a
// millisecond count.
#include <gtest/gtest.h>

#include <string>

#include "platform/String.h"
#include "resources/DateHelpers.h"

namespace {

using platform::FromUtf8;
using platform::ToUtf8;

TEST(DateHelpersTest, MonthsAndDatesInOtherLanguages) {
    struct Case {
        // Holding the converters as function pointers lets one table serve three languages. The
        // month and date checks of a row are independent, so the abbreviation need not be the
        // month in the date text.
        String (*month)(const String&);
        String (*date)(const String&);
        const char* abbreviation;
        const char* name;
        const char* dateText;
        const char* expectedDate;
    };
    // Months are found whatever their case, as feb, DEC and Mar show. Sep becomes the French Sept,
    // but Sept itself is not a known input and gives an empty text. An unknown month in a date
    // leaves both blanks around it, so 09 Xyz 2027 becomes 09, two blanks and 2027.
    const Case cases[] = {
        {ccMonthToFrench, ccCurrentDateToFrench, "feb", "F vr", "07 Feb 2026", "07 F vr 2026"},
        {ccMonthToFrench, ccCurrentDateToFrench, "DEC", "D c", "31 Dec 1999", "31 D c 1999"},
        {ccMonthToGerman, ccCurrentDateToGerman, "Mar", "M rz", "07 Mar 2026", "07 M rz 2026"},
        {ccMonthToGerman, ccCurrentDateToGerman, "oct", "Okt", "01 Oct 2030", "01 Okt 2030"},
        {ccMonthToSpanish, ccCurrentDateToSpanish, "Jan", "Ene", "15 Jan 2026", "15 Ene 2026"},
        {ccMonthToSpanish, ccCurrentDateToSpanish, "AUG", "Ago", "09 Aug 2027", "09 Ago 2027"},
        {ccMonthToFrench, ccCurrentDateToFrench, "Sept", "", "09 Sep 2027", "09 Sept 2027"},
        {ccMonthToGerman, ccCurrentDateToGerman, "", "", "09 Xyz 2027", "09  2027"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(c.month(FromUtf8(c.abbreviation))), c.name) << c.abbreviation;
        EXPECT_EQ(ToUtf8(c.date(FromUtf8(c.dateText))), c.expectedDate) << c.dateText;
    }
}

TEST(DateHelpersTest, TwelveHourClock) {
    struct Case {
        const char* time;
        const char* expected;
    };
    // Hour 0 is 12am and hour 12 stays 12 but turns to pm; from 13 on, 12 is taken off. The hour
    // loses its leading zero, while minutes and seconds keep theirs.
    const Case cases[] = {
        {"00:05:09", "12:05:09am"}, {"09:15:00", "9:15:00am"}, {"11:59:59", "11:59:59am"},
        {"12:30:00", "12:30:00pm"}, {"13:45:00", "1:45:00pm"}, {"23:00:01", "11:00:01pm"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToUtf8(ccTimeTo12Hour(FromUtf8(c.time))), c.expected);
}

TEST(DateHelpersTest, MillisecondsAsMinutesAndSeconds) {
    struct Case {
        float milliseconds;
        int minutes, seconds;
    };
    // Parts of a second are dropped towards zero, so -90500 ms is -90 seconds, giving -1 and -30.
    // Minutes do not carry into hours: 3723 seconds are 62 minutes and 3 seconds.
    const Case cases[] = {
        {59999.0f, 0, 59}, {60000.0f, 1, 0}, {0.0f, 0, 0}, {-90500.0f, -1, -30}, {3723400.0f, 62, 3},
    };
    for (const Case& c : cases) {
        // Starting from 99 shows that both outputs are really written, even where the expected
        // result is 0.
        int minutes = 99, seconds = 99;
        EXPECT_EQ(ccMillisecsToMinutes(c.milliseconds, minutes, seconds), 0);
        EXPECT_EQ(minutes, c.minutes) << c.milliseconds;
        EXPECT_EQ(seconds, c.seconds) << c.milliseconds;
    }
}

}  // namespace
