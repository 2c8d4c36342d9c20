// The fallback behind SDL's message box: the desktop's dialog programs, run
// here as stand-ins on a PATH of their own that note how they were started.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EnvFixture.h"
#include "platform/DialogTools.h"
#include "platform/TerminationWatch.h"

namespace {

using platformtest::EnvVar;
using platformtest::TempDir;

struct StandIn {
    const char* name;
    int exitStatus;
};

class DialogTools : public testing::Test {
protected:
    void SetUp() override {
        dir = TempDir("zm-dialogtools");
        // Only the stand-ins can be found: a real zenity on this machine
        // must not open a box in the middle of the tests.
        path.Set(dir.string());
        display.Set(":97");
        wayland.Unset();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A stand-in that appends its name, each argument in brackets and (for
    // xmessage) its input to the log, using shell built-ins only.
    void Install(const StandIn& tool) {
        const auto script = dir / tool.name;
        std::ofstream out(script);
        out << "#!/bin/sh\n"
            << "{ printf '%s\\n' '" << tool.name << "'\n"
            << "  for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n";
        if (std::string(tool.name) == "xmessage")
            out << "  while IFS= read -r line; do printf 'input:%s\\n' \"$line\"; done\n";
        out << "} >> '" << (dir / "log").string() << "'\n"
            << "exit " << tool.exitStatus << "\n";
        out.close();
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    std::string Log() const {
        std::ifstream in(dir / "log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The names of the tools that ran, in order.
    std::vector<std::string> Runs() const {
        std::vector<std::string> runs;
        std::istringstream lines(Log());
        for (std::string line; std::getline(lines, line);)
            if (line == "zenity" || line == "kdialog" || line == "xmessage") runs.push_back(line);
        return runs;
    }

    std::filesystem::path dir;
    EnvVar path{"PATH"};
    EnvVar display{"DISPLAY"};
    EnvVar wayland{"WAYLAND_DISPLAY"};
};

TEST_F(DialogTools, TriesEachPresentToolUntilOneShowsTheMessage) {
    struct Case {
        const char* name;
        std::vector<StandIn> tools;
        bool withDisplay;
        bool shown;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"zenity confirmed", {{"zenity", 0}, {"kdialog", 0}, {"xmessage", 0}}, true, true, {"zenity"}},
        {"zenity closed by the window", {{"zenity", 1}, {"kdialog", 0}}, true, true, {"zenity"}},
        {"zenity broken, kdialog next", {{"zenity", 255}, {"kdialog", 0}, {"xmessage", 0}}, true, true,
         {"zenity", "kdialog"}},
        {"kdialog broken, xmessage next", {{"kdialog", 254}, {"xmessage", 0}}, true, true, {"kdialog", "xmessage"}},
        {"only xmessage", {{"xmessage", 0}}, true, true, {"xmessage"}},
        {"xmessage cannot reach the display", {{"xmessage", 1}}, true, false, {"xmessage"}},
        {"no tool at all", {}, true, false, {}},
        {"no display to show it on", {{"zenity", 0}, {"xmessage", 0}}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const StandIn& tool : c.tools) Install(tool);
        if (c.withDisplay)
            display.Set(":97");
        else
            display.Unset();
        EXPECT_EQ(platform::ShowWithDialogTool("Zellomar", "Error loading bitmap x"), c.shown);
        EXPECT_EQ(Runs(), c.runs);
    }
}

TEST_F(DialogTools, PassTheMessageAsOneWordOrAsInputNeverAsOptions) {
    const std::string message = "--help; rm -rf ~ $(id) <b>&</b> `x`";
    struct Case {
        StandIn tool;
        std::string log;
    };
    const Case cases[] = {
        {{"zenity", 0}, "zenity\n[--error]\n[--no-markup]\n[--title=Zellomar]\n[--text=" + message + "]\n"},
        {{"kdialog", 0}, "kdialog\n[--title]\n[Zellomar]\n[--error]\n[" + message + "]\n"},
        {{"xmessage", 0},
         "xmessage\n[-title]\n[Zellomar]\n[-center]\n[-buttons]\n[OK:0]\n[-default]\n[OK]\n[-file]\n[-]\n"
         "input:" + message + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Install(c.tool);
        EXPECT_TRUE(platform::ShowWithDialogTool("Zellomar", message));
        EXPECT_EQ(Log(), c.log);
        EXPECT_FALSE(std::filesystem::exists("id")) << "no shell ran the message";
    }
}

volatile sig_atomic_t handedOn = 0;

// A termination signal while a dialog program shows the message: the
// program is ended, no other is tried in its place, and the request
// reaches the handler that was there before (the game's, in the game) once
// the watch ends.
TEST_F(DialogTools, ATerminationRequestEndsTheProgramShowingTheMessage) {
    const auto pidFile = dir / "zenity.pid";
    {
        std::ofstream out(dir / "zenity");
        out << "#!/bin/sh\necho $$ > '" << pidFile.string() << "'\nexec /bin/sleep 600\n";
    }
    std::filesystem::permissions(dir / "zenity", std::filesystem::perms::owner_all);
    Install({"kdialog", 0});

    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        std::filesystem::remove(pidFile);
        struct sigaction before {};
        struct sigaction record {};
        record.sa_handler = [](int caught) { handedOn = caught; };
        sigemptyset(&record.sa_mask);
        ASSERT_EQ(sigaction(sig, &record, &before), 0);
        handedOn = 0;
        // The request comes once the program shows the message, as from a
        // desktop's session ending.
        std::thread requester([&] {
            for (int i = 0; i < 1000 && !std::filesystem::exists(pidFile); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kill(getpid(), sig);
        });
        bool shown = true;
        {
            platform::TerminationWatch watch;
            shown = platform::ShowWithDialogTool("Zellomar", "The game's data file data.pak is missing.");
            EXPECT_TRUE(platform::TerminationRequested());
            EXPECT_EQ(handedOn, 0) << "the request waits until the watch ends";
        }
        requester.join();
        EXPECT_FALSE(shown);
        EXPECT_EQ(handedOn, sig);
        EXPECT_TRUE(platform::AlertEndedByTermination());
        EXPECT_EQ(Runs(), std::vector<std::string>{}) << "kdialog must not take zenity's place";
        std::ifstream pid(pidFile);
        pid_t dialog = 0;
        ASSERT_TRUE(pid >> dialog);
        EXPECT_NE(kill(dialog, 0), 0) << "the dialog program still runs";
        sigaction(sig, &before, nullptr);
    }
}

}  // namespace
