/*
 * Draws text through the shared renderer and breaks it into lines. The single-line functions first
 * work out a left edge and a y, then pass through ccDrawText, which either draws plainly or hands
 * over to ccShadowText. Shadowed text reads the renderer's current colour and the shadow globals,
 * and puts the blend mode back afterwards. The multi-line functions run over their text twice,
 * once to count the lines for the starting y and once to draw them, while the wrapping functions
 * only measure and return the new lines.
 */
#include "graphics/TextDrawing.h"

#include <cmath>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "resources/StringHelpers.h"

namespace {

constexpr int multiLineGap = 25;

float RoundHalfUp(float v) {
    // Halves go up for negative values as well: -2.5 becomes -2, where std::round would give -3.
    return std::floor(v + 0.5f);
}

// Shadow and text of one line at (x, y); the caller has chosen the blend
// mode and read the text's colour.
void DrawShadowedLine(platform::Renderer& gfx, const String& text, float x, float y, int r, int g,
                      int b) {
    // The shadow goes first so that the text covers it where they overlap. On return the renderer
    // holds the text's colour again, with its alpha left at ccTextAlpha.
    gfx.SetColor(0, 0, 0);
    gfx.SetAlpha(ccShadowTextAlpha * ccTextAlpha);
    gfx.DrawText(text, x + ccShadowTextDepthX, y + ccShadowTextDepthY);
    gfx.SetColor(r, g, b);
    gfx.SetAlpha(ccTextAlpha);
    gfx.DrawText(text, x, y);
}

// Width of the text centred by ccDrawTextCentred and ccDrawTextCentre, and
// the y that keeps a scaled line centred on its unscaled box.
float ScaledWidthAndCentredY(const String& text, float& y) {
    // Reads the scale from the renderer, so it must be set before the call. The width is returned
    // scaled, and y is changed in place.
    auto& gfx = ccRenderer();
    float sx = 1.0f, sy = 1.0f;
    gfx.GetScale(sx, sy);
    auto w = static_cast<float>(gfx.TextWidth(text));
    if (sx != 1.0f) w *= sx;
    if (sy != 1.0f) {
        const auto h = static_cast<float>(gfx.TextHeight(text));
        y -= (h * sy - h) / 2.0f;
    }
    return w;
}

// Every run of blanks becomes a single blank, so that no empty word can
// arise between two blanks and cut the rest of the line off.
String CollapseBlanks(const String& line) {
    String collapsed;
    collapsed.reserve(line.size());
    for (char16_t c : line) {
        // A blank is skipped only after another blank, so a leading or trailing run still leaves
        // one.
        if (c == u' ' && !collapsed.empty() && collapsed.back() == u' ') continue;
        collapsed += c;
    }
    return collapsed;
}

// Calls draw with each line of the text, split at LF with a CR before it
// dropped, as ccSplitStringIntoLines splits; the number of lines. The
// lines pass through one buffer kept from call to call, since texts are
// drawn every frame and a list of lines would be made anew each time.
template <typename Draw>
int ForEachLine(const String& text, Draw draw) {
    // Each callback type has its own buffer, and its content lasts only until the next line. A
    // callback that needs the text longer must copy it.
    static thread_local String line;
    int count = 0;
    std::size_t pos = 0;
    // An LF at the very end starts no further line: "a" followed by LF counts as one line, while
    // two LFs between "a" and "b" count as three, the middle one empty. Empty text gives 0.
    while (pos < text.size()) {
        const std::size_t lf = text.find(u'\n', pos);
        std::size_t end = lf == String::npos ? text.size() : lf;
        // The check end > pos keeps an empty line from looking at the character before its own
        // start.
        if (lf != String::npos && end > pos && text[end - 1] == u'\r') --end;
        line.assign(text, pos, end - pos);
        draw(line);
        ++count;
        if (lf == String::npos) break;
        pos = lf + 1;
    }
    return count;
}

}  // namespace

int ccShadowTextSet(float x, float y, float alpha) {
    ccShadowTextDepthX = x;
    ccShadowTextDepthY = y;
    ccShadowTextAlpha = alpha;
    return 0;
}

int ccDrawText(const String& text, float x, float y, int shadow, int round) {
    // Rounding comes before the shadow is placed, so the shadow keeps its exact offset from the
    // snapped text.
    if (round != 0) {
        x = RoundHalfUp(x);
        y = RoundHalfUp(y);
    }
    // Centre is 0 because x is already the left edge here.
    if (shadow != 0) return ccShadowText(x, y, text, 0);
    ccRenderer().DrawText(text, x, y);
    return 0;
}

int ccDrawTextAligned(const String& text, float x, float y, int shadow, int alignment, int round) {
    switch (alignment) {
        case 0: return ccDrawText(text, x, y, shadow, round);
        case 1: return ccDrawTextCentred(text, x, y, shadow, round);
        case 2: return ccDrawTextRight(text, x, y, shadow, round);
        default: return 0;
    }
}

int ccDrawTextCentre(const String& text, float y, int shadow, int round) {
    const float w = ScaledWidthAndCentredY(text, y);
    // Rounding in ccDrawText then acts on the left edge: 101 wide on a screen 800 wide gives
    // 349.5, which snaps to 350.
    const float x = (static_cast<float>(ScreenWidth) - w) / 2.0f;
    return ccDrawText(text, x, y, shadow, round);
}

int ccDrawTextCentred(const String& text, float x, float y, int shadow, int round) {
    const float w = ScaledWidthAndCentredY(text, y);
    return ccDrawText(text, x - w / 2.0f, y, shadow, round);
}

int ccDrawTextCentreAll(const String& text, int shadow, int round) {
    auto& gfx = ccRenderer();
    // Integer halves keep the position on whole pixels even with round 0; 101 spare pixels put the
    // text at 50.
    const int x = (ScreenWidth - gfx.TextWidth(text)) / 2;
    const int y = (ScreenHeight - gfx.TextHeight(text)) / 2;
    return ccDrawText(text, static_cast<float>(x), static_cast<float>(y), shadow, round);
}

int ccDrawTextCentredRoundX(const String& text, float x, float y, int shadow) {
    const float w = ScaledWidthAndCentredY(text, y);
    // Passes round 0 because ccDrawText would otherwise snap y too.
    return ccDrawText(text, RoundHalfUp(x - w / 2.0f), y, shadow, 0);
}

int ccDrawTextRight(const String& text, float x, float y, int shadow, int round) {
    // Snaps the right edge before the width comes off, and passes round 0 below so that the left
    // edge is not snapped again: x 100.5 becomes 101, and text 40 wide starts at 61.
    if (round != 0) {
        x = RoundHalfUp(x);
        y = RoundHalfUp(y);
    }
    const auto w = static_cast<float>(ccRenderer().TextWidth(text));
    return ccDrawText(text, x - w, y, shadow, 0);
}

int ccShadowText(float x, float y, const String& text, int centre) {
    auto& gfx = ccRenderer();
    if (centre != 0) x -= static_cast<float>(gfx.TextWidth(text)) / 2.0f;
    const int blend = gfx.GetBlend();
    gfx.SetBlend(blendAlpha);
    int r = 0, g = 0, b = 0;
    // The colour has to be read before DrawShadowedLine sets black for the shadow.
    gfx.GetColor(r, g, b);
    DrawShadowedLine(gfx, text, x, y, r, g, b);
    gfx.SetBlend(blend);
    return 0;
}

int ccShadowTextWrapped(float x, float y, const std::vector<String>& lines, int centre,
                        int lineHeight) {
    auto& gfx = ccRenderer();
    if (lineHeight == 0) lineHeight = gfx.TextHeight(String());
    const int blend = gfx.GetBlend();
    gfx.SetBlend(blendAlpha);
    int r = 0, g = 0, b = 0;
    // One read serves all lines, since DrawShadowedLine restores this colour after each shadow.
    gfx.GetColor(r, g, b);
    for (const auto& line : lines) {
        // Starts again from x for each line, so that every line is centred by its own width.
        float lineX = x;
        if (centre != 0) lineX -= static_cast<float>(gfx.TextWidth(line)) / 2.0f;
        DrawShadowedLine(gfx, line, lineX, y, r, g, b);
        y += static_cast<float>(lineHeight);
    }
    gfx.SetBlend(blend);
    return 0;
}

std::vector<String> ccWordWrapArray(const std::vector<String>& lines, int wrapWidth,
                                    const std::shared_ptr<TBitmapFont>& font, float scale) {
    auto measure = [&font](const String& text) -> double {
        if (font) return font->StringWidth(text);
        return ccRenderer().TextWidth(text);
    };
    const String blank = u" ";
    std::vector<String> wrapped;
    for (const auto& source : lines) {
        // An empty source line stays as an empty output line, which keeps the gaps between
        // paragraphs.
        if (source.empty()) {
            wrapped.emplace_back();
            continue;
        }
        const String line = CollapseBlanks(source);
        // The first word is taken without measuring: a word never splits.
        String current = ccFirstStringToSub(line, blank);
        String rest = ccLastStringToSub(line, blank);
        while (!rest.empty()) {
            const String word = ccFirstStringToSub(rest, blank);
            rest = ccLastStringToSub(rest, blank);
            if (word.empty()) continue;
            String candidate = current + blank + word;
            // Greedy fill: words join the line while the scaled width fits, a width equal to the
            // limit included. With a limit of 100 and scale 0.5, a candidate measuring 190 fits as
            // 95, and one of 210 breaks as 105.
            if (measure(candidate) * scale <= wrapWidth) {
                current = std::move(candidate);
            } else {
                wrapped.push_back(current);
                current = word;
            }
        }
        // The line still being filled is pushed here, so each source line yields at least one
        // output line.
        wrapped.push_back(current);
    }
    return wrapped;
}

int vqDrawMultiLineText(const String& text, float x, float y,
                        const std::shared_ptr<platform::ImageFont>& font, int white,
                        int bottomAnchored, int round, int alignment) {
    if (text.empty()) return 0;
    auto& gfx = ccRenderer();
    if (white != 0) gfx.SetColor(255, 255, 255);
    gfx.SetImageFont(font);
    // This pass only counts, because a bottom-anchored block needs the number of lines before the
    // first is drawn.
    const int count = ForEachLine(text, [](const String&) {});
    // When bottom-anchored, y belongs to the last line: three lines at y 200 start at 150 and end
    // at 200.
    int lineY = bottomAnchored != 0 ? static_cast<int>(y - static_cast<float>((count - 1) * multiLineGap))
                                    : static_cast<int>(y);
    ForEachLine(text, [&](const String& line) {
        // With x at -1 the alignment argument plays no part.
        if (x == -1.0f) {
            ccDrawTextCentre(line, static_cast<float>(lineY), 1, round);
        } else {
            ccDrawTextAligned(line, x, static_cast<float>(lineY), 1, alignment, round);
        }
        lineY += multiLineGap;
    });
    return 0;
}

int vqDrawMultiLineTextBitmapFont(const String& text, float x, float y,
                                  const std::shared_ptr<TBitmapFont>& font, int unused,
                                  int bottomAnchored, int halfWidth, int shadow, int gap) {
    (void)unused;
    if (text.empty() || !font) return 0;
    const int count = ForEachLine(text, [](const String&) {});
    int lineY = static_cast<int>(y);
    // Bottom anchoring wins over gap. With a gap of 25, three lines at y 100 start at 75, which
    // puts the middle line on y.
    if (bottomAnchored != 0) {
        lineY = static_cast<int>(y - static_cast<float>((count - 1) * multiLineGap));
    } else if (gap != 0) {
        lineY = static_cast<int>(y - static_cast<float>(((count - 1) * gap) / 2));
    }
    ForEachLine(text, [&](const String& line) {
        if (x == -1.0f) {
            // Here the font's centre flag does the centring and halfWidth is passed as 0, so the
            // width is not taken off twice.
            vqDrawBitmapText(line, static_cast<float>(ScreenWidth / 2), static_cast<float>(lineY),
                             font, 1, 0, shadow, 0);
        } else {
            vqDrawBitmapText(line, x, static_cast<float>(lineY), font, 0, 0, shadow, halfWidth);
        }
        lineY += multiLineGap;
    });
    return 0;
}

int vqDrawBitmapText(const String& text, float x, float y,
                     const std::shared_ptr<TBitmapFont>& font, int centre, int right, int shadow,
                     int halfWidth) {
    if (!font) return 0;
    const double offset = halfWidth != 0 ? font->StringWidth(text) / 2.0 : 0.0;
    const double left = x - offset;
    // The shadow is drawn first so that the text lies over it; the two calls differ only in the
    // eighth argument.
    if (shadow != 0) font->Draw(text, left, y, centre, right, 1, 1, 1, 0);
    font->Draw(text, left, y, centre, right, 1, 1, 0, 0);
    return 0;
}

std::vector<String> ccWordWrapArraySpecial(const std::vector<String>& lines, int width, int laterWidth,
                                           int switchLine, const TBitmapFont* font, float scale) {
    // The scale is applied inside the measuring function, so the wrapper compares widths that are
    // already scaled with both limits.
    return ccWordWrapMeasured(lines, width, laterWidth, switchLine, [font, scale](const String& text) {
        const double measured = font ? font->StringWidth(text) : ccRenderer().TextWidth(text);
        return measured * scale;
    });
}
