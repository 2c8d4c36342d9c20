#pragma once
// What the X server shows of a test's window, read back as a screenshot
// would take it, and ways to compare such pictures.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Pixmap.h"

namespace windowpixels {

inline uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// The window's area of the screen, at the window's size (less what lies
// beyond the screen), kept under the given name in the test output.
inline platform::Pixmap WindowArea(SDL_Window* window, const std::string& name) {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    const std::string file = std::string(ZM_TEST_OUTPUT) + "/" + name;
    std::filesystem::create_directories(ZM_TEST_OUTPUT);
    const std::string command = "import -window root -crop " + std::to_string(w) + "x" + std::to_string(h) + "+" +
                                std::to_string(x) + "+" + std::to_string(y) + " +repage '" + file + "'";
    if (std::system(command.c_str()) != 0) return platform::Pixmap();
    return platform::LoadPixmapFile(file);
}

// Pixels that differ; every one when the sizes do.
inline int Differing(const platform::Pixmap& a, const platform::Pixmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.ReadPixel(x, y) != b.ReadPixel(x, y);
    return n;
}

}  // namespace windowpixels
