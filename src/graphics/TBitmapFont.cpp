/*
 * Loads glyph metrics from a text descriptor and uses them to draw, measure and cut strings.
 * Create fills the tables through ReadDescriptor; afterwards SlotOf turns a character code into an
 * index that is valid in all the parallel tables. Slot 0 is the fallback for high codes without a
 * glyph and keeps zero metrics, because the reader skips codes below 1. Measurements include
 * ScaleFactor but not the drawing layer's scale, which Draw multiplies in itself.
 */
#include "graphics/TBitmapFont.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/DrawingLayer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "resources/FileHelpers.h"

int TBitmapFont::UseBuggedStringHeight = 1;

namespace {

// Must equal the starting value of ArraySize (406), since ReadDescriptor decides when to grow by
// ArraySize and not by the vectors' real size.
constexpr int initialSlots = 256 + 150;

bool StartsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}

// The number at the start of the fixed-width slice that follows the first
// occurrence of the key: blanks before it skipped, an optional sign, digits
// and an optional fraction. A missing key or an unreadable slice reads 0,
// and so does "inf" or "nan", which no glyph metric can be.
double KeyValue(const std::string& line, const std::string& key, std::size_t sliceWidth) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return 0.0;
    // With the key "width=" and a slice of 3, "width=12 height=9" gives "12 " and so 12. Digits
    // beyond the slice are cut off.
    const std::string slice = line.substr(at + key.size(), sliceWidth);
    std::size_t i = 0;
    while (i < slice.size() && (slice[i] == ' ' || slice[i] == '\t')) ++i;
    bool negative = false;
    if (i < slice.size() && (slice[i] == '-' || slice[i] == '+')) {
        negative = slice[i] == '-';
        ++i;
    }
    double value = 0.0;
    const char* first = slice.data() + i;
    const char* last = slice.data() + slice.size();
    // from_chars accepts no leading plus, hence the sign handled by hand above. It stops at the
    // first character that is not part of the number, so trailing blanks do no harm.
    if (std::from_chars(first, last, value, std::chars_format::fixed).ec != std::errc()) return 0.0;
    if (!std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

// Rounds half up, as the glyph snapping to whole pixels needs.
double RoundHalfUp(double v) {
    // 2.5 gives 3 and -2.5 gives -2, where std::round would give -3; halves move the same way on
    // both sides of zero.
    return std::floor(v + 0.5);
}

}  // namespace

TBitmapFont::TBitmapFont()
    : ID(initialSlots, 0),
      width(initialSlots, 0.0),
      height(initialSlots, 0.0),
      xAdvance(initialSlots, 0.0),
      xOffset(initialSlots, 0.0),
      yOffset(initialSlots, 0.0),
      xPos(initialSlots, 0.0),
      yPos(initialSlots, 0.0) {}

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const String& path, int flags, int unused,
                                                 int adjust, const String& extension) {
    (void)unused;
    auto font = std::make_shared<TBitmapFont>();
    // Only provisional: ReadDescriptor starts again from 1.
    font->ScaleFactor = 0.0;
    // The glyph rectangles are measured from the page's corner, so the page
    // must not be centred; the setting stays off for later images too.
    platform::AutoMidHandle(false);
    font->Image = ccLoadBitmap(path + extension, flags);
    font->NumChars = 0;
    font->NumExtraChars = 0;
    auto stream = ccLoadFile(u"littleendian::" + path + u".fnt");
    font->ReadDescriptor(*stream, adjust);
    return font;
}

// Reads strictly forward: first line, info, the line with the page size, page, chars, then one
// glyph a line up to "kerning" or the end. Running out of lines leaves the remaining values as
// they were.
int TBitmapFont::ReadDescriptor(platform::Stream& stream, int adjust) {
    auto next = [&stream]() -> std::optional<std::string> {
        if (stream.Eof()) return std::nullopt;
        return stream.ReadLine();
    };

    // An optional scale line comes first; otherwise the first line is the
    // "info" line and is passed over.
    ScaleFactor = 1.0;
    std::optional<std::string> line = next();
    if (line && line->size() >= 6) {
        std::string head = line->substr(0, 6);
        for (auto& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The line is recognised in any letter case, but its value is found only under the two
        // spellings below; with another one the scale stays 1.
        if (head == "SCALEF") {
            const std::string key = line->find("scaleF=") != std::string::npos ? "scaleF=" : "ScaleF=";
            const double scale = KeyValue(*line, key, 4);
            // A scale line without a usable value would draw every glyph at
            // size 0; such a font is read at its natural size.
            if (scale > 0.0) ScaleFactor = scale;
        }
    }

    // After a scale line this is the info line and one more is read; without one it is already the
    // page size line.
    line = next();
    if (line && StartsWith(*line, "info")) line = next();
    if (line) {
        TextureW = KeyValue(*line, "scaleW=", 4);
        TextureH = KeyValue(*line, "scaleH=", 4);
    }

    line = next();
    if (line && StartsWith(*line, "page")) line = next();
    if (line && StartsWith(*line, "chars")) line = next();

    for (; line && !StartsWith(*line, "kerning"); line = next()) {
        // Characters are 16-bit codes: an id beyond them names no glyph.
        const double code = KeyValue(*line, "id=", 5);
        // The range is tested before the cast, as converting an oversized double to int is
        // undefined. A line without an id reads 0 and is skipped here too.
        if (code < 1.0 || code > 0xFFFF) continue;
        const int id = static_cast<int>(code);
        int slot = id;
        if (id > 255) {
            slot = 256 + NumExtraChars;
            ++NumExtraChars;
            // Slots 256 to 405 hold the first 150 extra glyphs; the 151st gets slot 406 and grows
            // the tables to 506 before anything is written.
            if (slot >= ArraySize) ExpandArrays();
        }
        ID[slot] = id;
        xPos[slot] = KeyValue(*line, "x=", 4);
        yPos[slot] = KeyValue(*line, "y=", 4);
        width[slot] = KeyValue(*line, "width=", 3);
        height[slot] = KeyValue(*line, "height=", 3);
        xOffset[slot] = KeyValue(*line, "xoffset=", 3);
        // The adjustment is stored unscaled with the offset, so Draw scales both together.
        yOffset[slot] = KeyValue(*line, "yoffset=", 3) + adjust;
        xAdvance[slot] = KeyValue(*line, "xadvance=", 3);
        // Counts glyph lines, so a repeated code below 256 counts twice although it overwrites its
        // slot.
        ++NumChars;
    }
    return 0;
}

int TBitmapFont::CalcVRAM() const {
    if (!Image) return 0;
    return ccPow2Size(Image->Width()) * ccPow2Size(Image->Height()) * 4;
}

int TBitmapFont::SearchExtra(int code) const {
    // For a code listed twice the first entry wins. Returning 0 is unambiguous, since extra glyphs
    // start at 256.
    for (int slot = 256; slot < 256 + NumExtraChars && slot < ArraySize; ++slot) {
        if (ID[slot] == code) return slot;
    }
    return 0;
}

int TBitmapFont::SlotOf(char16_t code) const {
    // Low codes are not checked for a glyph; an unfilled slot has zero metrics and draws nothing.
    return code < 256 ? code : SearchExtra(code);
}

int TBitmapFont::Draw(const String& text, double x, double y, int centre, int right, int roundX,
                      int roundY, int shadow, int centreY) {
    if (text.empty() || !Image) return 0;
    auto& gfx = ccRenderer();

    int r = 0, g = 0, b = 0;
    if (shadow != 0) {
        // Only the colour is saved. The alpha is set to ccTextAlpha at the end, whatever it was
        // before the call.
        gfx.GetColor(r, g, b);
        gfx.SetColor(0, 0, 0);
        gfx.SetAlpha(ccShadowTextAlpha * ccTextAlpha);
        x += ccShadowTextDepthX;
        y += ccShadowTextDepthY;
    }

    float sx = 1.0f, sy = 1.0f;
    gfx.GetScale(sx, sy);

    // In handle mode x and y stay fixed and the handle moves instead. HandleX and HandleY are
    // members, so their changes outlast the call.
    if (ChangeHandle != 0) {
        if (centre != 0) HandleX += StringWidth(text) / 2.0;
        if (right != 0) HandleX += sx * StringWidth(text);
        if (centreY != 0) HandleY += StringHeight(TestString) / 2.0;
    } else {
        if (centre != 0) x -= sx * StringWidth(text) / 2.0;
        if (right != 0) x -= sx * StringWidth(text);
        // The height of TestString is used rather than that of the text, so the vertical position
        // does not depend on which letters are drawn.
        if (centreY != 0) y -= sy * StringHeight(TestString) / 2.0;
        Image->SetHandle(0.0f, 0.0f);
    }

    // Must follow the alignment above: StringWidth already contains ScaleFactor, and folding it
    // into sx earlier would apply it twice.
    sx = static_cast<float>(sx * ScaleFactor);
    sy = static_cast<float>(sy * ScaleFactor);

    for (char16_t code : text) {
        const int slot = SlotOf(code);
        // These sizes carry ScaleFactor only, not the layer's scale.
        double w = width[slot] * ScaleFactor;
        double h = height[slot] * ScaleFactor;
        const auto srcX = static_cast<float>(xPos[slot]);
        const auto srcY = static_cast<float>(yPos[slot]);
        const auto srcW = static_cast<float>(width[slot]);
        const auto srcH = static_cast<float>(height[slot]);
        if (ChangeHandle != 0) {
            Image->SetHandle(static_cast<float>(HandleX - xOffset[slot] * ScaleFactor),
                             static_cast<float>(HandleY - yOffset[slot] * ScaleFactor));
            if (srcW > 0.0f && srcH > 0.0f) {
                gfx.DrawSubImageRect(*Image, static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(w), static_cast<float>(h), srcX, srcY,
                                     srcW, srcH, 0);
            }
            // Lowering the handle takes the place of moving the pen to the right.
            HandleX -= (xAdvance[slot] + CharGap) * ScaleFactor;
            continue;
        }
        double left = x + sx * xOffset[slot];
        double top = y + sy * yOffset[slot];
        // Snapping applies only at a combined scale of exactly 1. It changes the glyph's position
        // but not the pen, so rounding errors do not add up: from 10.4 with advances of 5.3 the
        // pen stands at 10.4, 15.7 and 21.0, and the glyphs at 10, 16 and 21.
        if (roundX != 0 && sx == 1.0f) {
            left = RoundHalfUp(left);
            w = RoundHalfUp(w);
        }
        if (roundY != 0 && sy == 1.0f) {
            top = RoundHalfUp(top);
            h = RoundHalfUp(h);
        }
        // Blanks and characters without a glyph only move the pen.
        if (srcW > 0.0f && srcH > 0.0f) {
            gfx.DrawSubImageRect(*Image, static_cast<float>(left), static_cast<float>(top),
                                 static_cast<float>(w), static_cast<float>(h), srcX, srcY, srcW,
                                 srcH, 0);
        }
        x += sx * (xAdvance[slot] + CharGap);
    }

    if (shadow != 0) {
        gfx.SetColor(r, g, b);
        gfx.SetAlpha(ccTextAlpha);
    }
    return 0;
}

int TBitmapFont::DrawAligned(const String& text, double x, double y, int alignment, int roundX,
                             int roundY, int shadow) {
    switch (alignment) {
        case 0: return Draw(text, x, y, 0, 0, roundX, roundY, shadow, 0);
        case 1: return Draw(text, x, y, 1, 0, roundX, roundY, shadow, 0);
        case 2: return Draw(text, x, y, 0, 1, roundX, roundY, shadow, 0);
        case 3: return Draw(text, x, y, 1, 0, roundX, roundY, shadow, 1);
        default: return 0;
    }
}

int TBitmapFont::DrawAlignedWithShadow(const String& text, double x, double y, int alignment,
                                       int roundX, int roundY) {
    // The shadow goes first so that the text covers it.
    DrawAligned(text, x, y, alignment, roundX, roundY, 1);
    return DrawAligned(text, x, y, alignment, roundX, roundY, 0);
}

int TBitmapFont::DrawStringArray(const std::vector<String>& lines, double x, double y, int centre,
                                 int right, int roundX, int roundY, int shadow, int lineHeight,
                                 int centreVertically) {
    if (lineHeight == 0) lineHeight = static_cast<int>(StringHeight(TestString));
    auto lineY = static_cast<float>(y);
    if (centreVertically != 0) {
        // Moves up by half the block: three lines of 24 at y 100 start at 64.
        lineY = static_cast<float>(
            y - ccRound(static_cast<float>(lines.size()) / 2.0f * static_cast<float>(lineHeight)));
    }
    for (const auto& line : lines) {
        if (shadow != 0) Draw(line, x, lineY, centre, right, roundX, roundY, 1, 0);
        Draw(line, x, lineY, centre, right, roundX, roundY, 0, 0);
        lineY += static_cast<float>(lineHeight);
    }
    return 0;
}

int TBitmapFont::ExpandArrays() {
    // ArraySize and all eight tables have to grow together, because one slot number indexes them
    // all. New entries are zero, which means no glyph.
    ArraySize += 100;
    const auto size = static_cast<std::size_t>(ArraySize);
    ID.resize(size, 0);
    for (auto* table : {&width, &height, &xAdvance, &xOffset, &yOffset, &xPos, &yPos}) {
        table->resize(size, 0.0);
    }
    return 0;
}

int TBitmapFont::FindChar(const String& character) const {
    if (character.empty()) return 0;
    // Looks at the first character only, and only in the extra slots, so codes below 256 give 0 as
    // well.
    return SearchExtra(character[0]);
}

int TBitmapFont::Kill() {
    // The metrics stay, so measuring still works, while Draw returns early without a page.
    Image.reset();
    return 0;
}

int TBitmapFont::Precache() {
    if (Image) ccCreateFrames(*Image);
    return 0;
}

int TBitmapFont::ResetHandle() {
    // Also leaves handle mode, so the next Draw places glyphs by x and y again.
    ChangeHandle = 0;
    HandleX = 0.0;
    HandleY = 0.0;
    if (Image) Image->SetHandle(0.0f, 0.0f);
    return 0;
}

double TBitmapFont::StringHeight(const String& text) const {
    double sum = 0.0;
    int measured = 0;
    for (char16_t code : text) {
        const double h = height[SlotOf(code)];
        if (h > 0.0) {
            sum += h;
            ++measured;
        }
    }
    // Six glyphs 20 high give 120 / 5 = 24 with the switch on and 20 with it off. Glyphs of no
    // height count in neither the sum nor the divisor.
    const int divisor = UseBuggedStringHeight != 0 ? measured - 1 : measured;
    // One measurable glyph would divide by zero: such a text has no height.
    if (divisor <= 0) return 0.0;
    return sum / divisor * ScaleFactor;
}

double TBitmapFont::StringWidth(const String& text) const {
    double sum = 0.0;
    for (char16_t code : text) sum += xAdvance[SlotOf(code)] + CharGap;
    // The gap after the last glyph is not part of the width: two advances of 10 with a gap of 2
    // make 22. An empty text stays 0.
    if (sum > 0.0) sum -= CharGap;
    return sum * ScaleFactor;
}

String TBitmapFont::TruncateString(const String& text, int limit) const {
    String result;
    for (char16_t code : text) {
        String candidate = result + code;
        // Both sides carry ScaleFactor, so the limit is in unscaled units. With advances of 10, no
        // gap and a limit of 25, two characters fit.
        if (StringWidth(candidate) > limit * ScaleFactor) break;
        result = std::move(candidate);
    }
    return result;
}
