/*
 * Gives fixed empty or zero answers to desktop queries, prints the display's modes and works on
 * the shared key tables. The key helpers act on Keys and KeyStates directly, so a flush is seen at
 * once by whatever reads those tables next.
 */
#include "graphics/SystemHelpers.h"

#include <algorithm>
#include <string>

#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/System.h"

int ccEnableMaximize(int enable) {
    (void)enable;
    return 0;
}

String ccGetDirectXVersion() { return String(); }

String ccGetEnvVar(const String& name) {
    (void)name;
    return String();
}

String ccGetLinuxSharedUserDataFolder() { return String(); }

String ccGetSpecialFolder(int folder) {
    (void)folder;
    return String();
}

int ccVWait() { return 0; }

int ccPrintGraphicsModes() {
    // GetDisplay is reached only when a display is set; otherwise nothing is printed.
    if (!platform::Get().display) return 0;
    const auto modes = platform::GetDisplay().Modes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const platform::DisplayMode& mode = modes[i];
        const std::string line = std::to_string(i) + " Width: " + std::to_string(mode.width) +
                                 " Height: " + std::to_string(mode.height) + " Depth: " +
                                 std::to_string(mode.depth) + " Hertz: " + std::to_string(mode.hz);
        platform::Print(platform::FromUtf8(line));
    }
    return 0;
}

// Looks for the value 1 itself: counters 0, 2, 0 give 0, while 0, 1, 2 give 1.
int AnyKeyPressed() { return std::find(Keys.begin(), Keys.end(), 1) != Keys.end() ? 1 : 0; }

int FlushKey(int key) {
    // Negative keys are refused before the cast, which would turn them into huge indexes. The one
    // check serves both tables, so KeyStates must be at least as long as Keys.
    if (key < 0 || key >= static_cast<int>(Keys.size())) return 0;
    Keys[static_cast<std::size_t>(key)] = 0;
    KeyStates[static_cast<std::size_t>(key)] = 0;
    return 0;
}
