#include "core/ErrorReport.h"

#include <cstdlib>
#include <string>

#include "core/Globals.h"
#include "core/Input.h"
#include "core/OwnFiles.h"
#include "platform/Display.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/System.h"

namespace {

bool DisplayOpen() {
    auto& services = platform::Get();
    return services.display && services.display->IsOpen();
}

std::string LowBytes(const String& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t c : text) bytes += static_cast<char>(c & 0xFF);
    return bytes;
}

// Every line of the log ends in CR LF, also the lines of a message that
// carries its own breaks (a damaged file's path after the reader's text).
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

ErrorBoxHook errorBox = nullptr;

}  // namespace

void ccSetErrorBoxHook(ErrorBoxHook hook) { errorBox = hook; }

void ccEndProcess(int status) { std::exit(status); }

int ccRunTimeError(const String& message, int end) {
    int polled = ccPolledInputState;
    if (ccGraphicalErrors == 1) {
        // The box needs a display to draw on; without one the player still
        // has to see the message, so it goes to a native message box.
        if (DisplayOpen() && errorBox) {
            ccEnablePolledInput();
            errorBox(message, 600, 100);
        } else {
            platform::Alert(GAMENAME, message);
        }
    } else {
        platform::Alert(GAMENAME, message);
        throw TRuntimeException(message);
    }
    if (ccWriteErrors == 1) ccErrorLog(message);
    if (end != 0) ccEndProcess(1);
    if (polled == 1)
        ccEnablePolledInput();
    else
        ccDisablePolledInput();
    return 0;
}

int ccErrorLog(const String& message) {
    // No data folder chosen (or none to be had): nothing is written.
    if (ccErrorPath.empty()) return 0;
    std::string text = "Date: " + LowBytes(platform::CurrentDate()) + "\r\n" + "Time: " +
                       LowBytes(platform::CurrentTime()) + "\r\n" + WithCrLf(LowBytes(message)) + "\r\n";
    platform::WriteFileAtomic(platform::ToUtf8(ccErrorPath + errorLogFileName), text);
    return 0;
}
