/*
 * Turns numbers into display text, rounds floats and draws quick random integers. Formatting edits
 * the digits of a printed string and does no arithmetic on them, which is why decimals are cut.
 * The two random functions share only the C library's rand state, so a seed fixes the numbers that
 * follow.
 */
#include "graphics/NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

String ccFormatNumber(double value, int decimals, int groupSize, int width) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.17g", value);
    std::string s = buffer;
    std::size_t point = s.find('.');
    if (point == std::string::npos) point = s.size();   // inf and nan have no point
    // The -1 cancels the + 1 for the point, both here and in the field size below, so without
    // decimals the field is exactly width characters.
    if (decimals == 0) decimals = -1;                    // no point either
    const long long keep = static_cast<long long>(point) + decimals + 1;
    const std::size_t length = keep > 0 ? static_cast<std::size_t>(keep) : 0;
    // Places the text does not hold are filled with spaces.
    s.resize(length, ' ');
    if (groupSize > 0) {
        // Groups are counted among the digits only: a minus sign never
        // gets a separator after it.
        const std::size_t first = !s.empty() && s[0] == '-' ? 1 : 0;
        std::size_t p = std::min(point, s.size());
        const auto group = static_cast<std::size_t>(groupSize);
        // Works from the point leftwards, as 1234567.89 in groups of 3 becomes 1234,567.89 and
        // then 1,234,567.89.
        while (p > first + group) {
            s.insert(p - group, 1, ',');
            p -= group;
        }
    }
    if (width != 0) {
        const long long field = static_cast<long long>(width) + decimals + 1;
        const std::size_t w = field > 0 ? static_cast<std::size_t>(field) : 0;
        if (s.size() > w) s = "Error";
        if (s.size() < w) {
            s.insert(0, w - s.size(), ' ');
        } else {
            // Shortens only "Error", when the field has under five places: a field of 3 keeps
            // "ror".
            s = s.substr(s.size() - w);
        }
    }
    return String(s.begin(), s.end());
}

// 2.75 to 1 place gives 27.5 + 0.5 = 28, so 2.8; -2.75 gives -2.8, because the half takes the
// value's sign.
float ccRoundFloat(float value, int places) {
    const float m = static_cast<float>(static_cast<long long>(std::pow(10.0, places)));
    const float sign = value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
    const float scaled = value * m + 0.5f * sign;
    return std::trunc(scaled) / m;
}

int ccFastRand(int min, int max) {
    // Counted in 64 bits, since max - min + 1 can exceed an int.
    const long long range = static_cast<long long>(max) - min + 1;
    if (range <= 0) return min;
    return static_cast<int>(std::rand() % range + min);
}

int ccFastRandSeed(int seed) {
    std::srand(static_cast<unsigned>(seed));
    return 0;
}
