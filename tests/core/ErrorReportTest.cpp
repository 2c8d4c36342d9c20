/*
 * Checks how an error reaches the player and the log: the log's format, the text shown for each
 * kind of exception, and the ways ccRunTimeError reports. The tests steer it through globals:
 * ccErrorPath places the log, DebugInt supplies the progress number, and ccGraphicalErrors,
 * FontCalibri16 and the state of the display decide between raising, a native box and a box drawn
 * on the display. The outcome is read back from Alerts(), the renderer's recorded calls and the
 * log on disk.
 */
#include "CoreFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "app/Startup.h"
#include "core/ErrorReport.h"
#include "platform/Exceptions.h"
#include "platform/ImageFont.h"

namespace {

using coretest::Alerts;
using coretest::CoreTest;
using coretest::ReadText;

class ErrorLogTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ccErrorPath = platform::FromUtf8(root + "/");
    }
    std::string Log() const { return ReadText(root + "/ErrorLog.txt"); }
};

TEST_F(ErrorLogTest, LogHoldsDateTimeAndMessage) {
    struct Case {
        String message;
        std::string logged;
    };
    // A lone LF gains a CR while a CR LF already there stays as it is: the fourth text has three
    // lone LFs and one CR LF, and its log has four CR LFs.
    const Case cases[] = {
        {u"Error loading bitmap data/x.png", "Error loading bitmap data/x.png"},
        {u"two\r\nlines", "two\r\nlines"},
        // A reader's text with the damaged file's path on the line after it:
        // every line of the log ends in CR LF.
        {u"TPakFile::Invalid pak file\n/data/data.pak", "TPakFile::Invalid pak file\r\n/data/data.pak"},
        {u"\na\n\nb\r\n", "\r\na\r\n\r\nb\r\n"},
        {u"wide \u0141\u2713", "wide \x41\x13"},  // the low byte of each code
    };
    // The group [^]* takes in line breaks, and regex_match must cover the whole file. A log that
    // kept the entry of the case before would put a second header into the group and fail the
    // comparison.
    const std::regex format("Date: \\d\\d [A-Z][a-z][a-z] \\d{4}\r\nTime: \\d\\d:\\d\\d:\\d\\d\r\n([^]*)\r\n");
    for (const Case& c : cases) {
        ccErrorLog(c.message);
        std::smatch match;
        const std::string log = Log();
        ASSERT_TRUE(std::regex_match(log, match, format)) << log;
        EXPECT_EQ(match[1].str(), c.logged);
    }
}

TEST_F(ErrorLogTest, UnwritableLogIsNoError) {
    // The log cannot be opened in a folder that does not exist; the call must still return 0 and
    // throw nothing.
    ccErrorPath = platform::FromUtf8(root + "/no/such/folder/");
    EXPECT_EQ(ccErrorLog(u"x"), 0);
}

TEST_F(ErrorLogTest, TopLevelHandlerPrefixesOnlyRunTimeErrors) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        int progress;
        std::string shown;
    };
    // A TRuntimeException or a standard library exception gets DebugInt in brackets in front,
    // unless it is 0. A plain TException is shown as it is, even with a number set, so a text that
    // already carries its own "(5007)" does not get it twice.
    const Case cases[] = {
        {"run-time error with a progress number", std::make_exception_ptr(TRuntimeException(u"No pak")), 139,
         "(139) No pak"},
        {"run-time error before any step", std::make_exception_ptr(TRuntimeException(u"No pak")), 0, "No pak"},
        {"stream failure", std::make_exception_ptr(TException(u"Error reading from stream")), 5010,
         "Error reading from stream"},
        {"settings save text", std::make_exception_ptr(TException(u"(5007) Failed to save the file: a")), 5007,
         "(5007) Failed to save the file: a"},
        {"library failure", std::make_exception_ptr(std::out_of_range("index")), 9, "(9) index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Alerts().clear();
        DebugInt = c.progress;
        HandleGeneralError(c.error);
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(Alerts()[0], c.shown);
        // With CR LF on both sides the text must fill a whole line, so a wrong prefix in the log
        // fails as well as a missing message.
        EXPECT_NE(Log().find("\r\n" + c.shown + "\r\n"), std::string::npos) << Log();
    }
}

TEST_F(ErrorLogTest, AlertModeShowsAndRaises) {
    ccGraphicalErrors = 0;
    try {
        ccRunTimeError(u"Error loading file x", 0);
        FAIL() << "should raise";
    } catch (const TRuntimeException& e) {
        EXPECT_EQ(platform::ToUtf8(e.Message()), "Error loading file x");
    }
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Error loading file x"});
    // Logging is the top-level handler's job in this mode.
    EXPECT_EQ(Log(), "(missing)");
}

TEST_F(ErrorLogTest, BoxModeWithoutDisplayUsesANativeBoxAndLogs) {
    ccPolledInputState = 0;
    EXPECT_EQ(ccRunTimeError(u"Cannot create shared profiles folder p/", 0), 0);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Cannot create shared profiles folder p/"});
    EXPECT_NE(Log().find("\r\nCannot create shared profiles folder p/\r\n"), std::string::npos);
    // The report waits for no polled input here, and a caller that had it off must find it off
    // afterwards.
    EXPECT_EQ(ccPolledInputState, 0);
}

TEST_F(ErrorLogTest, BoxModeOnTheDisplayBeforeTheFontsUsesANativeBox) {
    services.display->Open(800, 600, 0, 60);
    // An open display is not enough for the drawn box: without the font the report has to fall
    // back to the native one.
    FontCalibri16 = nullptr;
    EXPECT_EQ(ccRunTimeError(u"Error loading file gametext.txt", 0), 0);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Error loading file gametext.txt"});
    EXPECT_EQ(services.display->renderer.Flips(), 0) << "no box without words";
    EXPECT_NE(Log().find("Error loading file gametext.txt"), std::string::npos);
}

TEST_F(ErrorLogTest, BoxModeOnTheDisplayWaitsForAKey) {
    services.display->Open(800, 600, 0, 60);
    // The font is read from the system's font folder and must be installed there. Without it the
    // report would take the native box, so the assertion below stops the test first.
    std::ifstream in("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf", std::ios::binary);
    FontCalibri16 = platform::ImageFont::Load(
        std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), 16);
    ASSERT_TRUE(FontCalibri16);
    ccPolledInputState = 0;
    // A key held when the box opens is flushed; a key pressed once the box
    // has been shown closes it.
    auto& renderer = services.display->renderer;
    auto* pump = services.pump;
    platform::Events().AddHook(
        [&renderer, pump](const platform::Event& event) {
            if (event.id != platform::EVENT_MOUSEMOVE) return;
            if (renderer.Flips() >= 2)
                pump->KeyPress(13);
            else
                pump->Push({platform::EVENT_MOUSEMOVE});
        },
        0);
    pump->Push({platform::EVENT_KEYDOWN, 65});
    // This first move starts the chain: the hook answers each move with another until two flips
    // are counted, then presses the key. Without it the hook would ignore the queued key 65 and
    // nothing would ever close the box.
    pump->Push({platform::EVENT_MOUSEMOVE});
    EXPECT_EQ(ccRunTimeError(u"Box message", 0), 0);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(renderer.Flips(), 2);
    // The box is grey with the shadow under it, drawn over what was there.
    const auto& frame = renderer.LastFrame();
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0].kind, platform::DrawCall::Rect);
    // The shadow is drawn first and so lies under the box, its left edge 4 to the right of the
    // box's 100.
    EXPECT_EQ(frame[0].x, 104.0f);
    EXPECT_EQ(frame[1].state.r, 150);
    EXPECT_EQ(frame[1].x, 100.0f);
    EXPECT_EQ(frame[1].y, 250.0f);
    // The message and the prompt under it are written in the game's font.
    std::vector<std::string> texts;
    for (const auto& call : frame)
        if (call.kind == platform::DrawCall::Text) texts.push_back(platform::ToUtf8(call.text));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Box message"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "<press any key>"), texts.end());
    FontCalibri16 = nullptr;
    EXPECT_EQ(ccPolledInputState, 0);
    EXPECT_NE(Log().find("Box message"), std::string::npos);
}

TEST_F(ErrorLogTest, FatalReportInBoxModeEndsWithAFailureStatus) {
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test program. The
    // log is a file, so what the child wrote can be read here, which would not hold for anything
    // it kept in memory.
    EXPECT_EXIT(ccRunTimeError(u"Cannot create shared data folder /x/", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_NE(Log().find("Cannot create shared data folder /x/"), std::string::npos);
}

}  // namespace
