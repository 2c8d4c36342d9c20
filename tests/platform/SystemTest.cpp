/*
 * Checks the system services: date and time text, alerts, printing and opening web addresses. The
 * formatting tests use fixed times, and one more runs under a foreign locale to show that the date
 * stays English. Alerts and addresses are first caught by hooks; once these are cleared, later
 * tests exercise the real paths, with standard error captured or a script standing in for the
 * launcher. Locale, environment and hooks belong to the whole process, so the order of setting and
 * resetting them matters.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "EnvFixture.h"
#include "platform/System.h"

using namespace platform;
using platformtest::EnvVar;
using platformtest::TempDir;

namespace {

const char* const kEnglishMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Takes the calendar's own numbers and shifts them to what std::tm counts: 2024 becomes year 124,
// and January becomes month 0.
std::tm Tm(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

}  // namespace

TEST(SystemDateTime, FormatsEveryMonthInEnglishWithFixedWidths) {
    for (int m = 1; m <= 12; ++m) {
        // Day 7 must come out as "07", so month 7 gives "07 Jul 2031".
        const std::string expected = std::string("07 ") + kEnglishMonths[m - 1] + " 2031";
        EXPECT_EQ(ToUtf8(FormatDate(Tm(2031, m, 7, 0, 0, 0))), expected);
    }
    struct Case { std::tm t; const char* date; const char* time; };
    const Case cases[] = {
        {Tm(2024, 1, 5, 9, 4, 7), "05 Jan 2024", "09:04:07"},
        {Tm(1999, 12, 31, 23, 59, 59), "31 Dec 1999", "23:59:59"},
        {Tm(2000, 2, 29, 0, 0, 0), "29 Feb 2000", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(FormatDate(c.t)), c.date);
        EXPECT_EQ(ToUtf8(FormatTime(c.t)), c.time);
    }
}

// The date-value code parses the month back by its English abbreviation, so
// a user's own locale must not change the text.
TEST(SystemDateTime, CurrentDateStaysInTheCLocaleUnderAnotherLocale) {
    EnvVar lcAll("LC_ALL");
    EnvVar locPath("LOCPATH");
    const char* const candidates[] = {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8"};
    bool active = false;
    for (const char* name : candidates) {
        lcAll.Set(name);
        // An empty name makes setlocale take the locale from the environment, where LC_ALL
        // overrides the other settings. It returns null if that locale isn't installed, and the
        // next candidate gets its turn.
        if (std::setlocale(LC_ALL, "")) { active = true; break; }
    }
    if (!active && std::system("command -v localedef >/dev/null 2>&1") == 0) {
        // No other locale is installed: build French into a private folder.
        const auto dir = TempDir("zm-locale");
        const std::string cmd = "localedef -i fr_FR -f UTF-8 " + (dir / "fr_FR.UTF-8").string() + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            // glibc looks for compiled locales in LOCPATH, so this has to be set before setlocale
            // is called again.
            locPath.Set(dir.string());
            lcAll.Set("fr_FR.UTF-8");
            active = std::setlocale(LC_ALL, "") != nullptr;
        }
    }
    if (!active) {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale other than C can be made active here";
    }

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char localMonth[64];
    // strftime follows the active locale, which makes this the control: if it gave the English
    // name, the checks on CurrentDate would prove nothing.
    std::strftime(localMonth, sizeof localMonth, "%b", &local);

    const std::string date = ToUtf8(CurrentDate());
    const std::string time = ToUtf8(CurrentTime());
    // Goes back to C only after both texts are taken, and before the checks, so that a failed one
    // can't leave the foreign locale to later tests.
    std::setlocale(LC_ALL, "C");

    EXPECT_STRNE(localMonth, kEnglishMonths[local.tm_mon]) << "the locale did not change the month names";
    EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d\d [A-Z][a-z][a-z] \d{4})"))) << date;
    // In "05 Jan 2024" the month is the three characters from index 3.
    EXPECT_EQ(date.substr(3, 3), kEnglishMonths[local.tm_mon]);
    EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d\d:\d\d:\d\d)"))) << time;
}

namespace {
// The hooks are plain functions with no object to write to, so what they receive is kept in these
// variables.
std::string lastURL;
bool RecordURL(const std::string& url) {
    lastURL = url;
    return true;
}
String lastAlertTitle, lastAlertText;
void RecordAlert(const String& title, const String& text) {
    lastAlertTitle = title;
    lastAlertText = text;
}
}  // namespace

TEST(SystemHooks, RouteAlertsAndBrowserOpeningsToTheTest) {
    SetOpenURLHook(&RecordURL);
    SetAlertHook(&RecordAlert);
    EXPECT_TRUE(OpenURL("https://example.com/start?a=1&b=2"));
    EXPECT_EQ(lastURL, "https://example.com/start?a=1&b=2");
    Alert(u"Zellomar", u"Default ini file restored!");
    EXPECT_EQ(lastAlertTitle, u"Zellomar");
    EXPECT_EQ(lastAlertText, u"Default ini file restored!");
    // Without this reset, the later tests of Alert and OpenURL would still end up in the
    // recorders.
    SetOpenURLHook(nullptr);
    SetAlertHook(nullptr);
}

TEST(SystemAlert, WithoutAnyDisplayFallsBackToStandardError) {
    EnvVar display("DISPLAY");
    EnvVar wayland("WAYLAND_DISPLAY");
    // Both variables have to go, since either an X or a Wayland display could still be found
    // through the other.
    display.Unset();
    wayland.Unset();
    testing::internal::CaptureStderr();
    Alert(u"Zellomar", u"Caf\u00e9 closed");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Zellomar: Caf\xc3\xa9 closed"), std::string::npos) << err;
}

TEST(SystemPrint, WritesOneUtf8Line) {
    testing::internal::CaptureStdout();
    Print(u"Gr\u00fc\u00dfe");
    // The literal is split because a hex escape takes in every hex digit that follows, and "e" is
    // one.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gr\xc3\xbc\xc3\x9f" "e\n");
}

// The real launcher, with a stand-in xdg-open first on the PATH that notes
// its arguments and where its output goes.
class OpenURLSpawn : public testing::Test {
protected:
    void SetUp() override {
        dir = TempDir("zm-openurl");
        const auto script = dir / "xdg-open";
        // $$ stays the script's own process number inside $(...), so readlink sees the script's
        // outputs and not the pipe of the substitution. The notes go to args.tmp and are then
        // renamed, so that once "args" exists it is complete.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "echo noise\n"
                                 "echo noise >&2\n"
                                 "out=$(readlink /proc/$$/fd/1); err=$(readlink /proc/$$/fd/2)\n"
                                 "printf '%s\\n' \"$#\" \"$1\" \"$out\" \"$err\" > \""
                              << (dir / "args.tmp").string() << "\"\n"
                              << "mv \"" << (dir / "args.tmp").string() << "\" \"" << (dir / "args").string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The script's folder comes first, ahead of an installed xdg-open; the system folders stay
        // because the script needs readlink and mv.
        path.Set(dir.string() + ":/usr/bin:/bin");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Waits (bounded) for the child to finish and be reaped.
    bool WaitFor(const std::function<bool()>& done) {
        // 500 rounds of 10 ms, so about five seconds before giving up.
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::filesystem::path dir;
    EnvVar path{"PATH"};
};

TEST_F(OpenURLSpawn, PassesTheAddressAsOneArgumentWithoutAShellAndReapsTheChild) {
    // A shell would split this at the semicolon and run the substitutions. Passed directly, it
    // arrives as one argument, and no file "pwned" appears in the working folder.
    const std::string url = "https://example.com/a b;touch $(echo pwned)&x=`id`";
    ASSERT_TRUE(OpenURL(url));
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir / "args"); }));
    std::ifstream in(dir / "args");
    std::string count, arg, out, err;
    std::getline(in, count);
    std::getline(in, arg);
    std::getline(in, out);
    std::getline(in, err);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_EQ(out, "/dev/null");
    EXPECT_EQ(err, "/dev/null");
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // Reaped: no child of ours is left waiting, finished or not. WNOWAIT
    // looks without taking the child away from the launcher.
    EXPECT_TRUE(WaitFor([] {
        // While a child is running or waiting to be reaped, waitid returns 0 here, and WNOHANG
        // keeps it from blocking. ECHILD comes once there are no children left.
        siginfo_t info{};
        return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
    }));
}

TEST_F(OpenURLSpawn, ReportsALauncherThatCannotBeStarted) {
    // Replaces the PATH from SetUp with a folder that doesn't exist, so no xdg-open can be found
    // and the failure has to reach the caller.
    path.Set(dir.string() + "/nowhere");
    EXPECT_FALSE(OpenURL("https://example.com/"));
}
