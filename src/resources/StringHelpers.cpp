/*
 * Splits, trims, pads, converts and wraps text, with some number and list helpers alongside. The
 * upper-casing functions all go through ccUpperCode, so a key built by one matches a comparison
 * made by another. ccFirstStringToSub and ccLastStringToSub work as a pair, head and remainder,
 * and the word wrap walks a line with them. The one buffer kept between calls is ccUpperKey's, and
 * ccSecondsToGameUnits depends on the global Game.
 */
#include "resources/StringHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Globals.h"
#include "core/TGame.h"

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; }

// Empty pieces between separators are kept, but a separator at the very end adds none: "a,,b"
// gives "a", "", "b", while "a," gives just "a". An empty text gives no pieces.
std::vector<String> SplitAt(const String& text, char16_t separator) {
    std::vector<String> pieces;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = text.find(separator, pos);
        if (next == String::npos) {
            pieces.push_back(text.substr(pos));
            break;
        }
        pieces.push_back(text.substr(pos, next - pos));
        pos = next + 1;
    }
    return pieces;
}

// Decimal digits grouped by threes from the right, a leading minus kept
// out of the grouping.
String GroupThousands(const String& digits) {
    String sign;
    String body = digits;
    if (!body.empty() && body[0] == u'-') {
        sign = u"-";
        body.erase(0, 1);
    }
    String out;
    int count = 0;
    for (auto it = body.rbegin(); it != body.rend(); ++it) {
        // The comma goes in before the fourth, seventh and later digits counted from the right, so
        // "1234567" becomes "1,234,567" and "123" stays as it is.
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), u',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return sign + out;
}

}  // namespace

String ccFirstStringToSub(const String& text, const String& separator) {
    if (separator.empty()) return text;
    std::size_t pos = text.find(separator);
    if (pos == String::npos) return text;
    return text.substr(0, pos);
}

// Cuts at the first separator, not the last: "a,b,c" gives "b,c". A missing separator gives the
// empty text, where ccFirstStringToSub gives the whole one, so a loop peeling off pieces ends when
// the remainder is empty.
String ccLastStringToSub(const String& text, const String& separator) {
    if (separator.empty()) return String();
    std::size_t pos = text.find(separator);
    if (pos == String::npos) return String();
    return text.substr(pos + separator.size());
}

String ccFirstString(const String& text) { return ccFirstStringToSub(text, u","); }

String ccFirstStringToSubChop(String& text, const String& separator) {
    std::size_t pos = separator.empty() ? String::npos : text.find(separator);
    // Without a separator the whole text is handed over and the caller's copy emptied, so repeated
    // calls use it up.
    if (pos == String::npos) {
        String whole = text;
        text.clear();
        return whole;
    }
    String first = text.substr(0, pos);
    text = text.substr(pos + 1);
    return first;
}

std::vector<String> vqSplitCommaSeperatedStringIntoLines(const String& text) { return SplitAt(text, u','); }
std::vector<String> vqSplitEqualSeperatedStringIntoLines(const String& text) { return SplitAt(text, u'='); }
std::vector<String> vqSplitMinusSeperatedStringIntoLines(const String& text) { return SplitAt(text, u'-'); }

std::vector<String> ccSplitStringIntoLines(const String& text) {
    std::vector<String> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find(u'\n', pos);
        if (lf == String::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        std::size_t end = lf;
        // The test against pos keeps the look back inside this line; for an LF at position 0, end
        // - 1 would wrap round. A CR on a last line without LF stays: "a\r\nb\r" gives "a" and
        // "b\r".
        if (end > pos && text[end - 1] == u'\r') --end;
        lines.push_back(text.substr(pos, end - pos));
        pos = lf + 1;
    }
    return lines;
}

// The padding is added whole, so a longer one can overshoot the length: "ab" padded to 5 with "xy"
// becomes "abxyxy". Empty padding returns at once, since the loop could not end with it.
String ccPadWithChar(const String& text, int length, const String& padding) {
    String out = text;
    if (padding.empty()) return out;
    while (static_cast<int>(out.size()) < length) out += padding;
    return out;
}

// The padding goes in front, which moves the text to the right: "7" to length 3 with "0" gives
// "007".
String ccPadRightWithChar(const String& text, int length, const String& padding) {
    String out = text;
    if (padding.empty()) return out;
    while (static_cast<int>(out.size()) < length) out = padding + out;
    return out;
}

String ccAddQuotes(const String& text) { return u"\"" + text + u"\""; }

// Line breaks are removed everywhere, not just at the ends, and nothing takes their place:
// "a\r\nb" becomes "ab". After that every code up to 32 is trimmed from both ends.
String vqTrimNewline(const String& text) {
    String out;
    for (char16_t c : text)
        if (c != u'\n' && c != u'\r') out += c;
    std::size_t begin = 0;
    while (begin < out.size() && out[begin] <= 32) ++begin;
    std::size_t end = out.size();
    while (end > begin && out[end - 1] <= 32) --end;
    return out.substr(begin, end - begin);
}

// A text of zeros alone comes back empty, with no digit kept.
String vqTrimLeadingZeros(const String& text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == u'0') ++pos;
    return text.substr(pos);
}

// Positions count from 1. The part of the range before the text uses up count, so start -1 with
// count 4 on "abcdef" gives "ab". A count past the end is cut by substr.
String ccMid(const String& text, int start, int count) {
    if (start < 1) {
        count -= 1 - start;
        start = 1;
    }
    if (count < 0 || start > static_cast<int>(text.size())) return String();
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

const String& ccComposeInto(String& buffer, std::initializer_list<std::u16string_view> parts) {
    buffer.clear();
    for (std::u16string_view part : parts) buffer += part;
    return buffer;
}

String ccUpper(const String& text) {
    String out = text;
    ccUpperInPlace(out);
    return out;
}

char16_t ccUpperCode(char16_t c) {
    // The Latin-1 letters lie 0x20 apart in the two cases, except that 0xF7 is the division sign.
    // 0xFF is left alone because its capital is outside Latin-1.
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 0x20);
    return c;
}

void ccUpperInPlace(String& text) {
    for (char16_t& c : text) c = ccUpperCode(c);
}

// Only text is converted, so a small letter in upper can never match.
bool ccEqualsUpper(std::u16string_view text, std::u16string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ccUpperCode(text[i]) != upper[i]) return false;
    return true;
}

const String& ccUpperKey(std::u16string_view text) {
    // Each thread has its own buffer, but two keys taken in one expression refer to the same
    // string and both show the later text.
    static thread_local String key;
    key.assign(text);
    ccUpperInPlace(key);
    return key;
}

String ccLower(const String& text) {
    String out = text;
    for (char16_t& c : out) {
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<char16_t>(c + 0x20);
    }
    return out;
}

int ccStringToInt(const String& text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    long long value = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos] - u'0');
        // Holding the value at INT_MAX + 1 on each digit keeps the long long from overflowing on
        // any number of digits, and still lets "-2147483648" come out exactly.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
        ++pos;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

String ccIntToString(int value) { return platform::FromInt(value); }

String ccIntToStringWithSign(int value) {
    return value > 0 ? u"+" + platform::FromInt(value) : platform::FromInt(value);
}

String ccRoundFloatToString(float value, int places) {
    int factor = static_cast<int>(std::pow(10.0, places));
    // Adding a half before floor sends halves upward: 2.5 gives 3 and -2.5 gives -2 at no places.
    // The clamp below keeps the cast to int within range.
    double scaledReal = std::floor(static_cast<double>(value) * factor + 0.5);
    scaledReal = std::clamp(scaledReal, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    int scaled = static_cast<int>(scaledReal);
    // Widened before the negation because -INT_MIN does not fit an int. The zeros then added leave
    // a digit before the point: 0.05 at two places scales to 5, becomes "005" and splits into
    // "0.05".
    String digits = platform::FromInt(scaled < 0 ? -static_cast<long long>(scaled) : scaled);
    while (static_cast<int>(digits.size()) <= places) digits.insert(digits.begin(), u'0');
    String sign = scaled < 0 ? u"-" : u"";
    if (places <= 0) return sign + digits;
    std::size_t split = digits.size() - static_cast<std::size_t>(places);
    return sign + digits.substr(0, split) + u"." + digits.substr(split);
}

// The minus ends up behind the dollar sign: -1234 gives "$-1,234".
String vqGetMoneyString(int amount) { return u"$" + GroupThousands(platform::FromInt(amount)); }

int vqIsAlphaNum(int code) {
    return (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ? 1 : 0;
}

int ccListStringIndex(const std::vector<String>& list, const String& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == text) return static_cast<int>(i);
    return -1;
}

int ccListStringIndex(const std::vector<std::shared_ptr<String>>& list, const String& text) {
    int index = 0;
    for (const auto& entry : list) {
        if (!entry) continue;
        if (*entry == text) return index;
        ++index;
    }
    return -1;
}

// Slots keep their numbers: the result has last + 1 entries, and those before first or past the
// source are empty. A last of -1 means the source's final slot, so {a, b, c} from 1 gives {"", b,
// c}. The separate copy lets source and destination be the same array.
int ccCopyStringArray(const std::vector<String>& source, std::vector<String>& destination, int first,
                      int last) {
    if (last == -1) last = static_cast<int>(source.size()) - 1;
    if (first > last || last < 0) {
        destination.clear();
        return 0;
    }
    std::vector<String> copy(static_cast<std::size_t>(last) + 1);
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(source.size()); ++i)
        copy[static_cast<std::size_t>(i)] = source[static_cast<std::size_t>(i)];
    destination = std::move(copy);
    return 0;
}

// Both ends are included in the removal. Bounds outside the array are harmless, and first above
// last removes nothing.
std::vector<String> ccRemoveStringArraySlots(const std::vector<String>& array, int first, int last) {
    std::vector<String> out;
    for (int i = 0; i < static_cast<int>(array.size()); ++i)
        if (i < first || i > last) out.push_back(array[static_cast<std::size_t>(i)]);
    return out;
}

int ccSortIntArray(std::vector<int>& array, int ascending) {
    if (ascending != 0)
        std::sort(array.begin(), array.end());
    else
        std::sort(array.begin(), array.end(), std::greater<int>());
    return 0;
}

int vqGetPercentageValue(float percentage, float value) {
    return static_cast<int>(value * percentage / 100.0f);
}

int vqGetPercentageOfValueInValue(float whole, float part) {
    if (whole == 0.0f) return 0;
    return static_cast<int>(part / whole * 100.0f);
}

// The ratio doubles every 12 semitones; 0 gives 1 and negative values give less than 1.
double ccGetMusicalNote(int semitones) { return std::pow(2.0, semitones / 12.0); }

double ccGetMusicalNoteInScaleC(int degree) {
    // Each threshold reached adds a semitone, turning single steps into the whole tones of a major
    // scale. Degree 4 passes 1, 2 and 4 and becomes 7 semitones; degree 7 passes five and becomes
    // 12, the octave. The table reaches degree 13.
    static const int thresholds[] = {1, 2, 4, 5, 6, 8, 9, 11, 12, 13};
    int semitones = degree;
    for (int t : thresholds)
        if (degree >= t) ++semitones;
    return ccGetMusicalNote(semitones);
}

int ccSecondsToGameUnits(int seconds) {
    // Before a game object exists a second counts as 200 units; afterwards the game converts the
    // milliseconds.
    if (!Game) return seconds * 200;
    return static_cast<int>(Game->CalcAnimLength(seconds * 1000));
}

std::vector<String> ccWordWrapMeasured(const std::vector<String>& lines, int width, int laterWidth,
                                       int switchLine,
                                       const std::function<double(const String&)>& measure) {
    std::vector<String> result;
    int currentWidth = width;
    auto output = [&](const String& line) {
        result.push_back(line);
        // Output lines are counted across all source lines. With switchLine 3, the second line
        // written switches the width, so the third is the first to use laterWidth.
        if (static_cast<int>(result.size()) == switchLine - 1) currentWidth = laterWidth;
    };
    for (const String& source : lines) {
        if (source.empty()) {
            output(String());
            continue;
        }
        // A run of blanks, however long, is one separator: no word after
        // it may be lost.
        String text;
        for (char16_t c : source)
            if (c != u' ' || text.empty() || text.back() != u' ') text += c;
        String current = ccFirstStringToSub(text, u" ");
        String rest = ccLastStringToSub(text, u" ");
        while (!rest.empty()) {
            String word = ccFirstStringToSub(rest, u" ");
            rest = ccLastStringToSub(rest, u" ");
            if (word.empty()) continue;  // a blank at the end of the line
            String candidate = current + u" " + word;
            if (measure(candidate) <= currentWidth) {
                current = candidate;
            } else {
                output(current);
                // The word starts the next line unmeasured, so one wider than the width stands
                // whole on its own line instead of being split.
                current = word;
            }
        }
        output(current);
    }
    return result;
}

String ccStorableByteName(const String& name, char16_t unstorable) {
    String result;
    result.reserve(name.size());
    for (char16_t c : name) {
        if (c == 0 || c == unstorable) continue;
        result.push_back(c > 255 ? u'?' : c);
    }
    return result;
}
