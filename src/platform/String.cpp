/*
 * Converts the game's 16-bit text to and from UTF-8 and Latin-1. The two UTF-8 functions work unit
 * by unit and rejoin or split surrogate pairs, so a lone surrogate survives the trip out and back
 * as three bytes. Decoding never fails: a byte that starts no complete sequence becomes the
 * character of the same code. FromAscii and FromInt both go through FromLatin1, and no state is
 * kept between calls.
 */
#include "platform/String.h"

namespace platform {

std::string ToUtf8(const String& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // Join surrogate pairs; a lone surrogate is kept as its own code.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

String FromUtf8(std::string_view bytes) {
    String out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        uint32_t c = b;
        int extra = 0;
        if (b >= 0xF0 && b < 0xF8) { c = b & 0x07; extra = 3; }
        else if (b >= 0xE0) { c = b & 0x0F; extra = 2; }
        else if (b >= 0xC0) { c = b & 0x1F; extra = 1; }
        else if (b >= 0x80) { extra = -1; }  // stray continuation byte
        // A lead byte needs its last continuation byte inside the input; for plain ASCII, extra is
        // 0 and the test cannot hold.
        if (extra < 0 || i + extra >= bytes.size() + (extra == 0 ? 1 : 0)) {
            // Invalid or truncated sequence: take the byte as Latin-1.
            if (extra != 0) { out += static_cast<char16_t>(b); ++i; continue; }
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        // Only the lead byte is consumed, so what follows is decoded afresh: C3 41 gives U+00C3
        // and then 'A'.
        if (!ok) { out += static_cast<char16_t>(b); ++i; continue; }
        i += extra + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string ToLatin1(const String& text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) out += c < 256 ? static_cast<char>(c) : '?';
    return out;
}

String FromLatin1(std::string_view bytes) {
    String out;
    out.reserve(bytes.size());
    // Where char is signed, a direct cast would extend the sign and turn byte E9 into FFE9 instead
    // of 00E9.
    for (char b : bytes) out += static_cast<char16_t>(static_cast<unsigned char>(b));
    return out;
}

// A null pointer gives an empty string.
String FromAscii(const char* text) { return FromLatin1(text ? std::string_view(text) : std::string_view()); }

String FromInt(long long value) { return FromLatin1(std::to_string(value)); }

}  // namespace platform
