// The date value: day numbers across month ends and leap years, moving and
// measuring by unit, the weekday, ordering, and the pattern formatter in
// English and French.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/String.h"
#include "resources/TDateTime.h"

namespace {

using platform::FromUtf8;
using platform::ToUtf8;

// Aggregate for writing dates inline in the tables: an omitted time is midnight, so {2026, 3, 31,
// 23} means 23:00:00 on 31 March.
struct Date {
    int y, m, d, h = 0, n = 0, s = 0;
};

// Goes through Set_DateTimeSerial without checking the fields. Some tests rely on that: month 13
// and 29 February 2100 must reach the value as written.
TDateTime Make(const Date& date) {
    TDateTime value;
    value.Set_DateTimeSerial(date.y, date.m, date.d, date.h, date.n, date.s);
    return value;
}

// Prints the raw fields without padding or normalising, so a date such as 2027-2-31 stays visible
// in a failure and in the expected texts.
std::string Text(const TDateTime& value) {
    return std::to_string(value.Year) + "-" + std::to_string(value.Month) + "-" +
           std::to_string(value.Day) + " " + std::to_string(value.Hour) + ":" +
           std::to_string(value.Minute) + ":" + std::to_string(value.Second);
}

class TDateTimeTest : public ::testing::Test {
protected:
    // Both the name tables and Language are static, shared by every TDateTime. They are set before
    // each test, so no test depends on which one ran earlier.
    void SetUp() override {
        TDateTime::FillNameTables();
        TDateTime::Language = TDateTime::lngEnglish;
    }
    void TearDown() override { TDateTime::Language = TDateTime::lngEnglish; }
};

TEST_F(TDateTimeTest, DayNumbersRunOnAcrossMonthEndsAndLeapDays) {
    const TDateTime reference = Make({2000, 1, 1});
    // The astronomical day number of 1 January 2000 in the Gregorian calendar is 2451545. The
    // value here is 13 higher, which is what the Julian calendar gives for the same date, and it
    // fits the leap day every fourth year below.
    EXPECT_EQ(TDateTime::Conv_Date2Julian(reference), 2451558);

    // Each pair is a last day and the day after it.
    struct Case {
        const char* name;
        Date last, next;
    };
    const Case cases[] = {
        {"31-day month", {2026, 1, 31}, {2026, 2, 1}},
        {"30-day month", {2026, 4, 30}, {2026, 5, 1}},
        {"February of a common year", {2025, 2, 28}, {2025, 3, 1}},
        {"February of a leap year", {2024, 2, 29}, {2024, 3, 1}},
        {"year end", {2025, 12, 31}, {2026, 1, 1}},
        {"century leap day, counted every fourth year", {2100, 2, 29}, {2100, 3, 1}},
    };
    for (const Case& c : cases) {
        const int last = TDateTime::Conv_Date2Julian(Make(c.last));
        EXPECT_EQ(TDateTime::Conv_Date2Julian(Make(c.next)), last + 1) << c.name;
        // The target starts with another date and the time 7:08:09, so the check shows that
        // Conv_Julian2Date replaces year, month and day and leaves the time alone.
        TDateTime back = Make({1, 1, 1, 7, 8, 9});
        TDateTime::Conv_Julian2Date(last, back);
        EXPECT_EQ(Text(back), Text(Make({c.last.y, c.last.m, c.last.d, 7, 8, 9})))
            << c.name << ": the day number converts back, the time of day stays";
    }
    // 28 February 2100 is followed by 29 February in day arithmetic.
    TDateTime after = Make({2100, 2, 28});
    // The same object is source and target. That works because the day number is computed as an
    // int before Conv_Julian2Date starts to write.
    TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(after) + 1, after);
    EXPECT_EQ(Text(after), "2100-2-29 0:0:0");
}

// Weekdays run from 0 for Sunday to 6 for Saturday. They can't be taken from Conv_Date2Julian with
// the usual (n + 1) % 7: for 1 January 2000 that gives 2451559 % 7 = 5, a Friday, while the day
// was a Saturday, 6.
TEST_F(TDateTimeTest, WeekDayFollowsTheGregorianCalendar) {
    struct Case {
        Date date;
        int weekday;
    };
    const Case cases[] = {
        {{2000, 1, 1}, 6}, {{2026, 12, 17}, 4}, {{2024, 2, 29}, 4},
        {{2024, 3, 3}, 0}, {{1999, 12, 31}, 5}, {{2026, 1, 5}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDateTime::WeekDay(Make(c.date)), c.weekday) << Text(Make(c.date));
}

// Months and years change only their own fields and keep the day, so 31 January plus one month is
// 31 February. Smaller units carry into the date: 23:00 plus 25 hours is 48 hours, which is two
// days and hour 0, so 31 March becomes 2 April.
TEST_F(TDateTimeTest, AddMovesACopyByTheUnit) {
    struct Case {
        const char* name;
        const char16_t* unit;
        int amount;
        Date from;
        const char* expected;
    };
    const Case cases[] = {
        {"month into the next year", u"M", 1, {2026, 12, 15}, "2027-1-15 0:0:0"},
        {"month end is not normalised", u"M", 1, {2027, 1, 31}, "2027-2-31 0:0:0"},
        {"more than a year of months", u"M", 15, {2026, 11, 1}, "2028-2-1 0:0:0"},
        {"months back borrow a year", u"M", -3, {2026, 2, 10}, "2025-11-10 0:0:0"},
        {"leap day a year on", u"Y", 1, {2024, 2, 29}, "2025-2-29 0:0:0"},
        {"years back", u"Y", -26, {2026, 6, 1}, "2000-6-1 0:0:0"},
        {"days back over a leap day", u"D", -1, {2024, 3, 1}, "2024-2-29 0:0:0"},
        {"days forward over a year end", u"D", 40, {2025, 12, 1}, "2026-1-10 0:0:0"},
        {"hours past midnight twice", u"H", 25, {2026, 3, 31, 23}, "2026-4-2 0:0:0"},
        {"hours back over midnight", u"H", -2, {2026, 3, 1, 1}, "2026-2-28 23:0:0"},
        {"minutes over the hour", u"N", 75, {2026, 1, 1, 10, 50}, "2026-1-1 12:5:0"},
        {"minutes back", u"N", -15, {2026, 1, 1, 0, 10}, "2025-12-31 23:55:0"},
        {"seconds to the new year", u"S", 5, {2025, 12, 31, 23, 59, 58}, "2026-1-1 0:0:3"},
        {"seconds back over a minute", u"S", -10, {2026, 1, 1, 0, 0, 5}, "2025-12-31 23:59:55"},
        {"a lower-case unit is unknown", u"d", 3, {2026, 1, 1}, "2026-1-1 0:0:0"},
        {"an unknown unit", u"W", 3, {2026, 1, 1}, "2026-1-1 0:0:0"},
    };
    for (const Case& c : cases) {
        const TDateTime from = Make(c.from);
        auto moved = TDateTime::Add(c.unit, c.amount, from);
        // An unknown unit must still give a value, an unchanged copy, so the result is checked
        // before it is dereferenced.
        ASSERT_TRUE(moved) << c.name;
        EXPECT_EQ(Text(*moved), c.expected) << c.name;
        EXPECT_EQ(Text(from), Text(Make(c.from))) << c.name << ": the argument stays";
    }
    // 31 February 2027 has the day number of 3 March 2027.
    auto unnormalised = TDateTime::Add(u"M", 1, Make({2027, 1, 31}));
    // 2027 is a common year, so 31 February lies three days after 28 February, which is 3 March.
    // Code that needs a real calendar date after adding months can get it through the day number.
    EXPECT_EQ(TDateTime::Conv_Date2Julian(*unnormalised), TDateTime::Conv_Date2Julian(Make({2027, 3, 3})));
}

// The result is second minus first, negative when they are swapped. Years and months compare the
// calendar fields, not elapsed time: one day across New Year counts as 1 year and 1 month, and May
// 2020 to February 2026 is 6 * 12 + (2 - 5) = 69 months. An unknown unit gives 0.
TEST_F(TDateTimeTest, DiffCountsWholeUnitsFromFirstToSecond) {
    struct Case {
        const char16_t* unit;
        Date first, second;
        int expected;
    };
    const Case cases[] = {
        {u"Y", {2025, 12, 31}, {2026, 1, 1}, 1},
        {u"M", {2025, 12, 31}, {2026, 1, 1}, 1},
        {u"D", {2025, 12, 31}, {2026, 1, 1}, 1},
        {u"S", {2025, 12, 31, 8, 0, 0}, {2026, 1, 1, 8, 0, 0}, 86400},
        {u"D", {2024, 2, 1}, {2024, 3, 1}, 29},
        {u"D", {2024, 3, 1}, {2024, 2, 1}, -29},
        {u"H", {2026, 1, 1, 22}, {2026, 1, 2, 1}, 3},
        {u"N", {2026, 1, 1, 23, 59}, {2026, 1, 2, 0, 1}, 2},
        {u"M", {2020, 5, 1}, {2026, 2, 1}, 69},
        {u"Q", {2020, 5, 1}, {2026, 2, 1}, 0},
        // Seconds across a century do not fit 32 bits; they stop at the end.
        {u"S", {1900, 1, 1}, {2026, 1, 1}, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDateTime::Diff(c.unit, Make(c.first), Make(c.second)), c.expected)
            << ToUtf8(c.unit) << " " << Text(Make(c.first)) << " to " << Text(Make(c.second));
}

// Only the sign of compare is fixed here, not its size. 21:30 against 0:00 of the next day shows
// that the day decides before the time does.
TEST_F(TDateTimeTest, CompareOrdersByDayThenByTimeOfDay) {
    const TDateTime morning = Make({2026, 5, 4, 9, 0, 0});
    const TDateTime evening = Make({2026, 5, 4, 21, 30, 0});
    const TDateTime nextDay = Make({2026, 5, 5, 0, 0, 0});
    EXPECT_LT(morning.compare(evening), 0);
    EXPECT_GT(evening.compare(morning), 0);
    EXPECT_LT(evening.compare(nextDay), 0);
    EXPECT_EQ(morning.compare(Make({2026, 5, 4, 9, 0, 0})), 0);
}

TEST_F(TDateTimeTest, CopyMakesTheTargetWhenNull) {
    const TDateTime source = Make({2026, 12, 17, 9, 30, 5});
    std::shared_ptr<TDateTime> target;
    source.Copy(target);
    ASSERT_TRUE(target);
    EXPECT_EQ(Text(*target), Text(source));
    auto existing = TDateTime::Create();
    // The raw pointer records which object was there. Copy has to fill that object in place, so
    // that others sharing it see the new date; only a null target gets a new object.
    TDateTime* const kept = existing.get();
    source.Copy(existing);
    EXPECT_EQ(existing.get(), kept);
    EXPECT_EQ(Text(*existing), Text(source));
}

// A run of one capital letter is one field and its length picks the form: D is 17, DDD is Thu,
// DDDD is Thursday. Neighbouring runs need no separator, so HHNNSS gives 093005. A run of
// unsupported length, such as YYY, yields nothing, while lower-case letters and other characters
// are copied. Language 2 has no names, so only the blanks and the number remain.
TEST_F(TDateTimeTest, PatternsInBothLanguages) {
    const TDateTime date = Make({2026, 12, 17, 9, 30, 5});
    struct Case {
        int language;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {0, "YYYY-MM-DD HHNNSS screenshot.png", "2026-12-17 093005 screenshot.png"},
        {0, "DDDD, D MMMM YY", "Thursday, 17 December 26"},
        {1, "DDDD, D MMMM YY", "Jeudi, 17 D cembre 26"},
        {0, "DDD MMM", "Thu Dec"},
        {1, "DDD MMM", "Jeu D c"},
        {0, "H:N:S", "9:30:5"},
        {0, "M/D", "12/17"},
        {0, "YYY|MMMMM|HHH|y", "|||y"},
        {0, "YYYYY", ""},
        {0, "", ""},
        {0, "at 7 o'clock!!", "at 7 o'clock!!"},
        {2, "MMMM DDD MM", "  12"},
    };
    for (const Case& c : cases) {
        TDateTime::Language = c.language;
        EXPECT_EQ(ToUtf8(TDateTime::Get_String(date, FromUtf8(c.pattern))), c.expected)
            << c.pattern << " in language " << c.language;
    }
}

TEST_F(TDateTimeTest, EveryMonthAndWeekdayHasItsName) {
    const char* const english[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};
    const char* const french[] = {"Janv", "F vr", "Mars", "Avr", "Mai", "Juin",
                                  "Juil", "Ao t", "Sept", "Oct", "Nov", "D c"};
    for (int month = 1; month <= 12; ++month) {
        const TDateTime date = Make({2026, month, 1});
        TDateTime::Language = TDateTime::lngEnglish;
        EXPECT_EQ(ToUtf8(TDateTime::Get_String(date, u"MMMM")), english[month - 1]);
        TDateTime::Language = TDateTime::lngFrench;
        EXPECT_EQ(ToUtf8(TDateTime::Get_String(date, u"MMM")), french[month - 1]);
    }
    // The loop above leaves Language at French, and the weekday checks below depend on that.
    const char* const days[] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
    for (int day = 0; day < 7; ++day) {
        // 3 May 2026 is a Sunday.
        EXPECT_EQ(ToUtf8(TDateTime::Get_String(Make({2026, 5, 3 + day}), u"DDDD")), days[day]);
    }
    // A value outside the calendar has no names to give.
    TDateTime::Language = TDateTime::lngEnglish;
    EXPECT_EQ(ToUtf8(TDateTime::Get_String(TDateTime(), u"MMM|MMMM|DD")), "||00");
    // Month 13 has to stay as given. Were it carried over into 2027, the text would be January.
    EXPECT_EQ(ToUtf8(TDateTime::Get_String(Make({2026, 13, 1}), u"MMMM")), "");
}

// Width is exact: short numbers get leading zeros, long ones lose their leading digits, so 2026 at
// width 2 is 26. Width 0 leaves no digits.
TEST_F(TDateTimeTest, FormatterPadsOrKeepsTheLastDigits) {
    struct Case {
        int value, width;
        const char* expected;
    };
    const Case cases[] = {{5, 2, "05"}, {2026, 2, "26"}, {2026, 4, "2026"}, {7, 4, "0007"}, {123, 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(TDateTime::Get_String_Parser_Formater(c.value, c.width)), c.expected);
}

// Month names are matched in any case, and an unknown one such as Xyz is read as month 1 without
// an error.
TEST_F(TDateTimeTest, ThePlatformsDateAndTimeTextsAreRead) {
    struct Case {
        const char* date;
        const char* time;
        const char* expected;
    };
    const Case cases[] = {
        {"07 Mar 2026", "13:45:09", "2026-3-7 13:45:9"},
        {"31 Dec 1999", "23:59:59", "1999-12-31 23:59:59"},
        {"01 jan 2030", "00:00:00", "2030-1-1 0:0:0"},
        {"15 Xyz 2026", "08:05:07", "2026-1-15 8:5:7"},
    };
    for (const Case& c : cases) {
        TDateTime value;
        value.SetDateFromText(FromUtf8(c.date));
        value.SetTimeFromText(FromUtf8(c.time));
        EXPECT_EQ(Text(value), c.expected) << c.date;
    }
    TDateTime now;
    now.Set_DateTimeCurrent();
    // The clock decides these values, so only loose bounds can be tested. A machine set to a year
    // before 2024 fails here.
    EXPECT_GE(now.Year, 2024);
    EXPECT_GE(now.Month, 1);
    EXPECT_LE(now.Month, 12);
}

}  // namespace
