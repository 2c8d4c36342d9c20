// The fallback behind SDL's message box: the desktop's dialog programs, run
// here as stand-ins on a PATH of their own that note how they were started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EnvFixture.h"
#include "platform/DialogTools.h"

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

}  // namespace
