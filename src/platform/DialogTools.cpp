#include "platform/DialogTools.h"

#include <cstdlib>
#include <vector>

#include "platform/Process.h"
#include "platform/TerminationWatch.h"

namespace platform {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

struct Tool {
    std::vector<std::string> argv;
    std::string input;
    // Exit statuses that mean the player saw the box: zenity and kdialog
    // answer 1 when it was closed rather than confirmed.
    int lastShownStatus;
};

}  // namespace

bool ShowWithDialogTool(const std::string& title, const std::string& text) {
    // Every tool needs a display; without one they would only fail slowly.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    // The message always travels as one word of its own (or as input), so
    // no text of it is ever read as an option; zenity's --text= form keeps
    // a message that starts with "-" a value, and --no-markup keeps "<" and
    // "&" as they are.
    const Tool tools[] = {
        {{"zenity", "--error", "--no-markup", "--title=" + title, "--text=" + text}, "", 1},
        {{"kdialog", "--title", title, "--error", text}, "", 1},
        // xmessage would take words of the message for its own options, so
        // it reads the message from its input instead.
        {{"xmessage", "-title", title, "-center", "-buttons", "OK:0", "-default", "OK", "-file", "-"}, text + "\n", 0},
    };
    for (const Tool& tool : tools) {
        // A termination request ended the tool that showed the message; the
        // next one must not take its place.
        if (TerminationRequested()) return false;
        const int status = RunProgramAndWait(tool.argv, tool.input);
        if (status >= 0 && status <= tool.lastShownStatus) return true;
    }
    return false;
}

}  // namespace platform
